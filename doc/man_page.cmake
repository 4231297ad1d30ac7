# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# One manual page from its template: the version and release date, and the
# levels' figures that tavrin-level-figures wrote from the level table, each
# number bound to its unit by a non-breaking space.
# Needs: IN, OUT, FIGURES, PROJECT_VERSION, TAVRIN_RELEASE_DATE.
include("${FIGURES}")
foreach(figures LEVEL_TYPICAL_TIMES LEVEL_TIME_CAPS)
  string(REGEX REPLACE "([0-9]) (m?s)" "\\1\\\\ \\2" ${figures} "${${figures}}")
endforeach()
configure_file("${IN}" "${OUT}" @ONLY)
