// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Puts the program's version into a text that holds the tag "$V$".
#pragma once

#include <QString>

// Returns Text with every "$V$" replaced by Version, the tag matched without
// regard to letter case, left to right; the inserted version is not searched
// again. Never fails: should the replacement go wrong, Text comes back as it
// was.
QString ReplaceVersionTag(const QString& Text, const QString& Version);
