# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# tavrin_fuzz_target(NAME SOURCE LIBRARIES library...): a libFuzzer target
# that compiles the libraries' sources once more with the fuzzer's coverage
# (and the sanitizers), so that the libraries the tests link stay as they
# are. The libraries come in the order they are built.
function(tavrin_fuzz_target name source)
  cmake_parse_arguments(PARSE_ARGV 2 fuzz "" "" "LIBRARIES")
  set(fuzzed_sources)
  foreach(library IN LISTS fuzz_LIBRARIES)
    get_target_property(folder ${library} SOURCE_DIR)
    get_target_property(sources ${library} SOURCES)
    list(TRANSFORM sources PREPEND ${folder}/)
    list(APPEND fuzzed_sources ${sources})
  endforeach()
  add_executable(${name} ${source} ${fuzzed_sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
                                         -fno-omit-frame-pointer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()
