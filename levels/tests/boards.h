// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Boards the levels' tests share.
#pragma once

#include "game/board.h"

namespace tavrin::testing {

// Black's four from (5,10) to (8,10), closed by white at (4,10): (9,10) is
// black's five, and white's one block. White has one stone of its own.
inline BoardGrid FourOfBlack() {
  BoardGrid board{};
  for (int x = 5; x < 9; ++x) board[x][10] = CellBlack;
  board[4][10] = CellWhite;
  board[12][3] = CellWhite;
  return board;
}

}  // namespace tavrin::testing
