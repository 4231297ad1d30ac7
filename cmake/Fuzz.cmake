# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# tavrin_fuzz_target(NAME SOURCE LIBRARY...): a libFuzzer target made of
# SOURCE and the sources of the libraries it exercises, compiled once more
# with the fuzzer's coverage (and the sanitizers), so that the libraries the
# tests link stay as they are. The caller links what else it needs.
function(tavrin_fuzz_target name source)
  set(fuzzed_sources)
  foreach(library IN LISTS ARGN)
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
