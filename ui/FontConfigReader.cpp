// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/FontConfigReader.h"

#include <fontconfig/fontconfig.h>

// Starts FcInit on its own thread at construction; Wait joins it once, and later calls return at
// once.
TFontConfigReader::TFontConfigReader() : thread_([] { FcInit(); }) {}

TFontConfigReader::~TFontConfigReader() { Wait(); }

void TFontConfigReader::Wait() {
  if (thread_.joinable()) thread_.join();
}
