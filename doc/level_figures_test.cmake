# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The levels' figures wherever a reader meets them are the level table's
# (levels/levels.cpp), as tavrin-level-figures wrote them to FIGURES: the
# README's table of the levels row by row, the manual pages, and the help of
# pbrain-tavrin and of tavrin. The README's count of the self-play runner's
# openings is the runner's own.
# Needs: FIGURES, README, PAGES, ENGINE, SELFPLAY; TAVRIN when the game is built.
include("${FIGURES}")

# Whether `text` holds `phrase`, with every run of blanks and line breaks
# in either taken as one space, a manual page's non-breaking one too: a
# figure wrapped over two lines counts.
function(expect where text phrase)
  string(REPLACE "\\ " " " text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" " " phrase "${phrase}")
  string(FIND "${text}" "${phrase}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${where} does not say \"${phrase}\"")
  endif()
endfunction()

file(STRINGS "${README}" readme_lines ENCODING UTF-8)
foreach(level IN LISTS SEARCHING_LEVELS)
  set(row "")
  foreach(line IN LISTS readme_lines)
    if(line MATCHES "^\\| ${level} \\|")
      set(row "${line}")
    endif()
  endforeach()
  expect("README.md's row of level ${level}" "${row}"
         "searches ${LEVEL_${level}_NODES} positions a move, about ${LEVEL_${level}_TYPICAL_TIME}, never more than ${LEVEL_${level}_TIME_CAP} |")
endforeach()

foreach(page IN LISTS PAGES)
  file(READ "${page}" text)
  get_filename_component(name "${page}" NAME)
  if(name STREQUAL "tavrin.6")
    expect("${name}" "${text}" "about ${LEVEL_TYPICAL_TIMES} a move here and never more than ${LEVEL_TIME_CAPS}:")
  else()
    expect("${name}" "${text}" "(${LEVEL_NODES}), about ${LEVEL_TYPICAL_TIMES} a move")
  endif()
endforeach()

execute_process(COMMAND "${ENGINE}" --help OUTPUT_VARIABLE text)
expect("pbrain-tavrin --help" "${text}" "about ${LEVEL_TYPICAL_TIMES} a move")
if(DEFINED TAVRIN)
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY "${TAVRIN}" --help OUTPUT_VARIABLE text)
  expect("tavrin --help" "${text}" "at most ${LEVEL_TIME_CAPS} a move")
endif()

execute_process(COMMAND "${SELFPLAY}" --help ERROR_VARIABLE text)
if(NOT text MATCHES "games default ([0-9]+) \\(each of its ([0-9]+) openings")
  message(SEND_ERROR "tavrin-selfplay --help names no count of openings: ${text}")
endif()
set(openings "${CMAKE_MATCH_2}")
file(READ "${README}" readme)
expect("README.md" "${readme}" "every opening of its list (${openings})")
