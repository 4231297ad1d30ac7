// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The board, its cell codes and its four line directions.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace tavrin {

inline constexpr int BoardSize = 20;

// What a cell holds. Code 1 is always black and code 2 always white,
// whoever moves first.
using CellCode = std::uint8_t;
inline constexpr CellCode CellEmpty = 0;
inline constexpr CellCode CellHuman = 1;     // black stone
inline constexpr CellCode CellComputer = 2;  // white stone
// The same codes named by colour, where a side is not a person: the
// searcher, outside engines, the engine's own protocol, self-play.
inline constexpr CellCode CellBlack = CellHuman;
inline constexpr CellCode CellWhite = CellComputer;

// The other side's stones: white for black, black for white.
constexpr CellCode Opponent(CellCode side) { return side == CellBlack ? CellWhite : CellBlack; }

// A line is its first cell plus repeated steps in one of these directions.
using Direction = std::uint8_t;
inline constexpr Direction DirNone = 0;  // also marks a free run-list slot
inline constexpr Direction DirEast = 1;
inline constexpr Direction DirSouthEast = 2;
inline constexpr Direction DirSouth = 3;
inline constexpr Direction DirSouthWest = 4;

// The four directions in code order.
inline constexpr std::array<Direction, 4> AllDirections = {DirEast, DirSouthEast, DirSouth,
                                                           DirSouthWest};

struct Point {
  std::int32_t X = 0;  // column, counted from the left
  std::int32_t Y = 0;  // row, counted from the top
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Step {
  int dx;
  int dy;
};

constexpr Step StepOf(Direction d) {
  switch (d) {
    case DirEast: return {1, 0};
    case DirSouthEast: return {1, 1};
    case DirSouth: return {0, 1};
    case DirSouthWest: return {-1, 1};
    default: return {0, 0};
  }
}

// The cell k steps from `from` along direction d (k may be negative).
constexpr Point Along(Point from, Direction d, int k) {
  const Step s = StepOf(d);
  return {from.X + k * s.dx, from.Y + k * s.dy};
}

constexpr bool OnBoard(int x, int y) {
  return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize;
}
constexpr bool OnBoard(Point p) { return OnBoard(p.X, p.Y); }

// Board[x][y]: x is the column, y the row.
using BoardGrid = std::array<std::array<CellCode, BoardSize>, BoardSize>;

// Visits every cell in the one scan order the rules share: column by column,
// x from 0 to 19 outside and y from 0 to 19 inside. A visitor that returns
// bool stops the scan by returning true; ForEachCell then returns true too.
template <typename Visit>
constexpr bool ForEachCell(Visit&& visit) {
  for (int x = 0; x < BoardSize; ++x) {
    for (int y = 0; y < BoardSize; ++y) {
      if constexpr (std::is_same_v<decltype(visit(x, y)), bool>) {
        if (visit(x, y)) return true;
      } else {
        visit(x, y);
      }
    }
  }
  return false;
}

// Whether any cell of the board is still empty.
constexpr bool HasEmptyCell(const BoardGrid& board) {
  return ForEachCell([&](int x, int y) { return board[x][y] == CellEmpty; });
}

}  // namespace tavrin
