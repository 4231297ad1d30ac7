# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# One manual page from its template: the version and release date, and the
# levels' figures that tavrin-level-figures wrote from the level table.
# Needs: IN, OUT, FIGURES, PROJECT_VERSION, TAVRIN_RELEASE_DATE.
include("${FIGURES}")
configure_file("${IN}" "${OUT}" @ONLY)
