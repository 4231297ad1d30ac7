// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// What the game keeps for its next start: the view options, the level and
// the rule chosen in the menu. They live in ~/.config/tavrin/tavrin.conf
// (under $XDG_CONFIG_HOME).
#pragma once

#include "game/rules.h"
#include "levels/levels.h"

namespace tavrin {

inline constexpr int BoardColourCount = 3;

struct TSettings {
  bool LastMoveMarks = false;  // the marks on the last stones (M)
  bool Coordinates = false;    // the coordinates in the margins (C)
  bool MoveNumbers = false;    // each stone's move number on it (N)
  bool StatusLine = false;     // the status line under the board (S)
  // The board colour of the 棋盘颜色 menu, in its order: 正常色, 保护色, 灰色.
  int BoardColour = 0;
  int Level = LowestLevel;
  TRule Rule = TRule::Freestyle;
};

// The settings kept. Each one missing, or with a value that is not one of
// its values, is its default; all are when the file cannot be read or
// parsed.
TSettings LoadSettings();

// Keeps exactly `settings`, and nothing left of a file that was not ours. A
// file that cannot be read is left as it is, and one that cannot be written
// keeps nothing: the settings then hold for this run only.
void SaveSettings(const TSettings& settings);

}  // namespace tavrin
