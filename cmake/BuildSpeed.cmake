# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# What makes the build quick: the compiler cache, and headers that many files
# include parsed once (precompiled headers).

# A second build of the same sources, in this build folder or another, and in
# this clone or another, comes from the compiler cache when ccache is
# installed: paths inside the clone count relative to it (base dir), and the
# folder a compiler runs in does not count (no hash of the directory; the
# debug information then names the folder of the build that filled the
# cache). Files that use a precompiled header are cached too: ccache needs
# the sloppiness below for them, g++ must mark the header in its
# preprocessed output rather than copy it there, and clang must leave the
# build time out of the header.
option(TAVRIN_CCACHE "Compile through ccache when it is installed" ON)
if(TAVRIN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TAVRIN_CCACHE_PROGRAM ccache)
  if(TAVRIN_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${TAVRIN_CCACHE_PROGRAM})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    else()
      add_compile_options(-fpch-preprocess)
    endif()
  endif()
endif()

# Test programs. Their own code needs no heavy optimisation (the code under
# test keeps the build's): -O1 compiles it in about half the time of -O3,
# and in a debug build (the sanitizers' build among them) it is not
# optimised at all, which under the sanitizers takes a third of the time.
# Each kind of test program shares one precompiled header of its framework:
# tavrin_test_headers() makes a target that does nothing but precompile
# HEADERS, linking LIBRARIES to see the include folders and definitions its
# programs see; tavrin_test_programs() gives programs those headers.
set(TAVRIN_TEST_OPTIMISATION $<IF:$<CONFIG:Debug>,-O0,-O1>)

function(tavrin_test_headers name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// Generated: the precompiled headers of ${name}.\n")
  add_library(${name} OBJECT ${stub})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_compile_options(${name} PRIVATE ${TAVRIN_TEST_OPTIMISATION})
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

function(tavrin_test_programs)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "HEADERS" "TARGETS")
  foreach(target IN LISTS arg_TARGETS)
    target_compile_options(${target} PRIVATE ${TAVRIN_TEST_OPTIMISATION})
    if(arg_HEADERS)
      target_precompile_headers(${target} REUSE_FROM ${arg_HEADERS})
    endif()
  endforeach()
endfunction()
