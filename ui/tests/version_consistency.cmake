# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The version is set once, in project(): the top entry of debian/changelog and
# the newest release of the generated metainfo must carry it, and the two
# release dates must be the same day.
# Needs: VERSION, RELEASE_DATE, CHANGELOG, METAINFO.
file(STRINGS "${CHANGELOG}" changelog)
list(GET changelog 0 top)
if(NOT top MATCHES "^tavrin \\(([^)]+)\\) ")
  message(FATAL_ERROR "debian/changelog starts with '${top}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog's top version is ${CMAKE_MATCH_1}, CMake's is ${VERSION}")
endif()
# The trailer line of the top entry: " -- Name <mail>  Wed, 16 Dec 2026 06:00:00 +0000".
foreach(line IN LISTS changelog)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(year ${CMAKE_MATCH_3})
    break()
  endif()
endforeach()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${month}" month_index)
if(NOT DEFINED day OR month_index EQUAL -1)
  message(FATAL_ERROR "no dated trailer line in debian/changelog's top entry")
endif()
math(EXPR month_number "${month_index} + 1")
string(LENGTH "${day}" day_length)
if(day_length EQUAL 1)
  set(day "0${day}")
endif()
if(month_number LESS 10)
  set(month_number "0${month_number}")
endif()
if(NOT "${year}-${month_number}-${day}" STREQUAL RELEASE_DATE)
  message(FATAL_ERROR "debian/changelog dates ${VERSION} ${year}-${month_number}-${day}, CMake ${RELEASE_DATE}")
endif()

# The newest release is the first <release> element.
file(READ "${METAINFO}" metainfo)
if(NOT metainfo MATCHES "<release [^>]*version=\"([^\"]+)\"[^>]*date=\"([^\"]+)\"")
  message(FATAL_ERROR "no <release version=... date=...> in ${METAINFO}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION OR NOT CMAKE_MATCH_2 STREQUAL RELEASE_DATE)
  message(FATAL_ERROR "metainfo's newest release is ${CMAKE_MATCH_1} of ${CMAKE_MATCH_2}, "
                      "expected ${VERSION} of ${RELEASE_DATE}")
endif()
message(STATUS "version ${VERSION} of ${RELEASE_DATE} everywhere")
