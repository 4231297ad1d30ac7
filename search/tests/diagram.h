// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Boards drawn as text for the searcher's tests: one string of 20
// characters per row, 'X' black, 'O' white, '.' empty.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "game/board.h"

namespace tavrin::testing {

// The rows given, from row `top` down; the other rows are empty.
inline BoardGrid Diagram(int top, std::initializer_list<const char*> rows) {
  BoardGrid board{};
  int y = top;
  for (const char* row : rows) {
    const std::string text(row);
    if (text.size() != BoardSize || y >= BoardSize) throw std::invalid_argument("bad diagram row: " + text);
    for (int x = 0; x < BoardSize; ++x) {
      const char c = text[x];
      if (c == 'X')
        board[x][y] = CellBlack;
      else if (c == 'O')
        board[x][y] = CellWhite;
      else if (c != '.')
        throw std::invalid_argument("bad diagram cell: " + text);
    }
    ++y;
  }
  return board;
}

}  // namespace tavrin::testing
