// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Small helpers for setting up positions in the computer player's tests.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/board.h"
#include "game/random.h"

namespace tavrin::testing {

struct Stone {
  int X;
  int Y;
  CellCode Code;
};
using Stones = std::vector<Stone>;

// Stones of one code on the listed cells.
inline Stones At(CellCode code, std::initializer_list<Point> cells) {
  Stones stones;
  for (Point p : cells) stones.push_back({p.X, p.Y, code});
  return stones;
}
inline Stones H(std::initializer_list<Point> cells) { return At(CellHuman, cells); }
inline Stones C(std::initializer_list<Point> cells) { return At(CellComputer, cells); }

inline Stones operator+(Stones a, const Stones& b) {
  for (const Stone& s : b) a.push_back(s);
  return a;
}

inline BoardGrid BoardOf(const Stones& stones) {
  BoardGrid board{};
  for (const Stone& s : stones) board[s.X][s.Y] = s.Code;
  return board;
}

inline int CountCells(const BoardGrid& board, CellCode code) {
  int n = 0;
  ForEachCell([&](int x, int y) { n += board[x][y] == code; });
  return n;
}

// Passes draws through to another source and remembers the range of each.
class TRangeLog final : public TRandom {
 public:
  explicit TRangeLog(TRandom& inner) : inner_(inner) {}
  int Draw(int n) override {
    Ranges.push_back(n);
    return inner_.Draw(n);
  }
  std::vector<int> Ranges;

 private:
  TRandom& inner_;
};

}  // namespace tavrin::testing
