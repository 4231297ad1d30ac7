# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Installs the game's component into a scratch prefix and checks what landed
# where: the program, the desktop entry with its keys (its texts in English
# and Chinese), the metainfo and the manual page, all named after the application ID where desktops look them up,
# and each icon size as a PNG of exactly that size.
# The desktop entry starts the program by its full path where the build
# installs it (FULL_BINDIR), since launchers and root's PATH may lack it.
# Needs: BUILD_DIR, PREFIX, BINDIR, FULL_BINDIR, DATADIR, MANDIR, APP_ID, SIZES
# (a ;-list).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --component tavrin
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/${BINDIR}/tavrin")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  message(FATAL_ERROR "missing program ${program}")
endif()

set(entry "${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "missing desktop entry ${entry}")
endif()
file(STRINGS "${entry}" lines REGEX "^[^#]" ENCODING UTF-8)  # comment lines (the licence) left out
list(GET lines 0 first)
if(NOT first STREQUAL "[Desktop Entry]")
  message(FATAL_ERROR "desktop entry starts with '${first}'")
endif()
foreach(key "Type=Application" "Name=Tavrin" "Exec=${FULL_BINDIR}/tavrin %f" "Icon=${APP_ID}" "Categories=Game;BoardGame;"
            "MimeType=application/x-go-sgf;application/x-piskvork-psq;"
            "StartupNotify=true" "GenericName[zh_CN]=五子棋")
  list(FIND lines "${key}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks '${key}'")
  endif()
endforeach()

# Every text of the entry, its actions' names among them, in English with
# the Chinese beside it: "KEY=" in plain ASCII and "KEY[zh_CN]=" after it.
set(texts 0)
list(LENGTH lines count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET lines ${i} line)
  if(NOT line MATCHES "^(Name|GenericName|Comment|Keywords)=(.*)$")
    continue()
  endif()
  set(key "${CMAKE_MATCH_1}")
  if(CMAKE_MATCH_2 MATCHES "[^ -~]")
    message(FATAL_ERROR "desktop entry: '${line}' is not English")
  endif()
  math(EXPR next "${i} + 1")
  set(chinese "")
  if(next LESS count)
    list(GET lines ${next} chinese)
  endif()
  if(NOT chinese MATCHES "^${key}\\[zh_CN\\]=.*[^ -~]")
    message(FATAL_ERROR "desktop entry: '${line}' is not followed by its Chinese, ${key}[zh_CN]=...")
  endif()
  math(EXPR texts "${texts} + 1")
endforeach()
if(texts LESS 8)  # Name, GenericName, Comment, Keywords and the four levels' names
  message(FATAL_ERROR "desktop entry: ${texts} texts in English and Chinese, expected 8")
endif()

foreach(file "${DATADIR}/metainfo/${APP_ID}.metainfo.xml" "${DATADIR}/mime/packages/${APP_ID}.xml" "${MANDIR}/man6/tavrin.6")
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "missing ${PREFIX}/${file}")
  endif()
endforeach()
file(STRINGS "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml" ids REGEX "<id>")
if(NOT ids MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "metainfo names '${ids}', not ${APP_ID}")
endif()
# The metainfo's name and summary in English, and in Chinese.
file(READ "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml" metainfo)
foreach(tag name summary)
  if(NOT metainfo MATCHES "<${tag}>[ -~]+</${tag}>" OR NOT metainfo MATCHES "<${tag} xml:lang=\"zh_CN\">")
    message(FATAL_ERROR "metainfo lacks its ${tag} in English or in Chinese (zh_CN)")
  endif()
endforeach()

foreach(size IN LISTS SIZES)
  set(icon "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "missing icon ${icon}")
  endif()
  # PNG: 8-byte signature, IHDR chunk header, then width and height big-endian.
  file(READ "${icon}" signature LIMIT 8 HEX)
  file(READ "${icon}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width_hex)
  string(SUBSTRING "${header}" 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon}: signature ${signature}, ${width} x ${height}, expected ${size} x ${size}")
  endif()
endforeach()
message(STATUS "installed layout under ${PREFIX} is complete")
