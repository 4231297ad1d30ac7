// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The fonts at start: the system's font configuration read early, and the
// program's own Chinese font, the glyphs of its texts cut at build time out of
// the font the system uses for Chinese.
#pragma once

#include <QString>
#include <thread>

// Reads the system's font configuration (fontconfig) on a thread of its own,
// the longest single step of the start, while the application object is set
// up and connects to the display. Wait() returns once it is read; the
// destructor waits too.
class TFontConfigReader final {
 public:
  TFontConfigReader();
  ~TFontConfigReader();
  TFontConfigReader(const TFontConfigReader&) = delete;
  TFontConfigReader& operator=(const TFontConfigReader&) = delete;
  void Wait();

 private:
  std::thread thread_;
};

// The family name of the built-in font.
QString HanFontFamily();

// Registers the built-in font and adds it to the application font's families,
// right after the default family: Latin text keeps the system's font, and the
// Chinese texts do without the system's large Chinese font file. Characters
// outside it still fall back to the system's fonts. Call once, after the application object exists and before any window
// is shown. Returns false, changing nothing, when the font is missing.
bool InstallHanFont();
