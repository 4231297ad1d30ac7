// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The program's own Chinese font: the glyphs of its texts, cut at build time
// out of the font the system uses for Chinese.
#pragma once

#include <QString>

// The family name of the built-in font.
QString HanFontFamily();

// Registers the built-in font and adds it to the application font's families, right after
// the default family: Latin text keeps the system's font, and the Chinese
// texts need neither the system's large Chinese font file nor a search of
// the system's fonts. Characters outside it still fall back to the system's
// fonts. Call once, after the application object exists and before any
// window is shown. Returns false, changing nothing, when the font is missing.
bool InstallHanFont();
