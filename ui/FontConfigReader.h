// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The system's font configuration, read early at start.
#pragma once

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
