# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Installs the game's component into a scratch prefix and checks what landed
# where: the program, the desktop entry with its keys, the metainfo and the
# manual page, all named after the application ID where desktops look them up,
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
foreach(key "Type=Application" "Name=Tavrin" "Exec=${FULL_BINDIR}/tavrin" "Icon=${APP_ID}" "Categories=Game;BoardGame;"
            "StartupNotify=true" "GenericName[zh_CN]=五子棋")
  list(FIND lines "${key}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks '${key}'")
  endif()
endforeach()

foreach(file "${DATADIR}/metainfo/${APP_ID}.metainfo.xml" "${MANDIR}/man6/tavrin.6")
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "missing ${PREFIX}/${file}")
  endif()
endforeach()
file(STRINGS "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml" ids REGEX "<id>")
if(NOT ids MATCHES "<id>${APP_ID}</id>")
  message(FATAL_ERROR "metainfo names '${ids}', not ${APP_ID}")
endif()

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
