// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The searcher's board: stones on a padded grid, and for every empty cell,
// side and line direction the pattern a stone there would make, kept up to
// date by Make and Unmake. From the patterns come each cell's value for
// both sides and the running totals the evaluation reads, so nothing is
// rescanned while searching.
#pragma once

#include <array>
#include <cstdint>

#include "game/board.h"
#include "game/rules.h"
#include "search/pattern.h"

namespace tavrin {

// Cells are numbered on a grid with four cells of wall around the board, so
// that stepping up to four cells along a line never leaves the arrays.
inline constexpr int Padding = 4;
inline constexpr int Stride = BoardSize + 2 * Padding;
inline constexpr int PaddedCells = Stride * Stride;
inline constexpr int NoCell = -1;

constexpr int CellOf(int x, int y) { return (y + Padding) * Stride + x + Padding; }
constexpr int CellOf(Point p) { return CellOf(p.X, p.Y); }
constexpr Point PointOf(int cell) { return {cell % Stride - Padding, cell / Stride - Padding}; }

// The step between neighbouring cells along each line: east, south-east,
// south, south-west.
inline constexpr std::array<int, 4> LineStep = {1, Stride + 1, Stride, Stride - 1};

// 0 for black, 1 for white.
constexpr int SideIndex(CellCode side) { return side == CellBlack ? 0 : 1; }

// What a cell is worth to a side, from its four line patterns and its shape.
int CellValue(const std::array<TLine, 4>& lines, TShape shape);

// A cell's two strongest line patterns for a side, as one number: the
// stronger a, the other b, numbered a * (a + 1) / 2 + b.
inline constexpr int PairKinds = LineKinds * (LineKinds + 1) / 2;
constexpr int PairOf(int a, int b) { return a < b ? PairOf(b, a) : a * (a + 1) / 2 + b; }

class TPosition {
 public:
  TPosition();

  // Sets the stones of `board` and works everything out afresh, under
  // `rules`: the cells past the board's size are its edge, and where only
  // exactly five wins (standard; black under renju) six or more in a row is
  // no five, nor a four or three that could only become six.
  void SetBoard(const BoardGrid& board, const TGameRules& rules = {});
  const TGameRules& Rules() const { return rules_; }

  // Puts a stone of `side` on the empty board cell `cell`; Unmake takes the
  // last stone put back.
  void Make(int cell, CellCode side);
  void Unmake();

  // Whether `side` may not play on some cells: black under renju.
  bool Restricted(CellCode side) const { return renju_ && side == CellBlack; }
  // Whether black may not play on the empty cell under renju: a double
  // three, a double four or an overline, unless the stone makes five. Read
  // first from the cell's line patterns, which rule most cells out, and
  // only then checked by the rules themselves.
  bool IsForbidden(int cell) const;
  // Whether `side` may play on the empty cell.
  bool Playable(int cell, CellCode side) const { return !Restricted(side) || !IsForbidden(cell); }

  CellCode At(int cell) const { return cells_[cell]; }
  bool IsEmpty(int cell) const { return cells_[cell] == CellEmpty; }
  // Whether a stone lies within two cells (either way, in both directions).
  bool IsNear(int cell) const { return near_[cell] != 0; }
  TLine LineAt(CellCode side, int cell, int dir) const {
    const TLinePair pair = lines_[cell][dir];
    return side == CellBlack ? pair.Black : pair.White;
  }
  TShape ShapeAt(CellCode side, int cell) const { return shapes_[SideIndex(side)][cell]; }
  int ValueAt(CellCode side, int cell) const { return values_[SideIndex(side)][cell]; }
  // How many empty cells have `shape` for `side`.
  int ShapeCount(CellCode side, TShape shape) const {
    return shapeCounts_[SideIndex(side)][static_cast<int>(shape)];
  }
  // Sum of the values of the empty cells for `side`.
  std::int64_t Total(CellCode side) const { return totals_[SideIndex(side)]; }
  // How many lines through empty cells (four a cell) have `line` for `side`.
  int CountOfLines(CellCode side, TLine line) const { return lineKinds_[SideIndex(side)][static_cast<int>(line)]; }
  // How many empty cells have the pair of strongest lines `pair` for `side`.
  int CountOfPairs(CellCode side, int pair) const { return pairKinds_[SideIndex(side)][pair]; }

  std::uint64_t Hash() const { return hash_; }
  int Stones() const { return stoneCount_; }
  // The cell of the last stone put, `back` stones before it; NoCell if none.
  int LastCell(int back = 0) const {
    return back < stoneCount_ ? history_[stoneCount_ - 1 - back] : NoCell;
  }
  BoardGrid Grid() const;

  // The board's cells, column by column as ForEachCell visits them.
  static const std::array<std::int16_t, BoardSize * BoardSize>& BoardCells();

  // Works everything out from the stones alone and compares it with what
  // Make and Unmake kept: true when all agree. For tests.
  bool MatchesRescan() const;

 private:
  void RefreshLine(int cell, int dir);
  void RefreshCell(int cell);
  void Reshape(int s, int cell);
  // Works out the cell's pair of strongest lines for side index `s`.
  void UpdatePair(int s, int cell);
  void Count(int cell, int sign);
  void Toggle(int cell, CellCode side);
  // The patterns of the cell's line `dir` where only exactly five wins,
  // in place of the table's `pair`: from the key and the cells five steps
  // away.
  TLinePair ExactPair(int cell, int dir, TLinePair pair);

  std::array<CellCode, PaddedCells> cells_{};
  std::array<std::array<TLineKey, 4>, PaddedCells> keys_{};
  std::array<std::array<TLinePair, 4>, PaddedCells> lines_{};
  std::array<std::array<TShape, PaddedCells>, 2> shapes_{};
  // Per side and cell: the threat lines counted (see ShapeOfCounts) and the
  // sum of the line values.
  std::array<std::array<std::uint16_t, PaddedCells>, 2> lineCounts_{};
  std::array<std::array<std::int32_t, PaddedCells>, 2> lineValues_{};
  std::array<std::array<std::int32_t, PaddedCells>, 2> values_{};
  std::array<std::uint8_t, PaddedCells> near_{};
  std::array<std::array<int, ShapeKinds>, 2> shapeCounts_{};
  std::array<std::array<int, LineKinds>, 2> lineKinds_{};
  std::array<std::array<std::uint8_t, PaddedCells>, 2> pairs_{};
  std::array<std::array<int, PairKinds>, 2> pairKinds_{};
  std::array<std::int64_t, 2> totals_{};
  std::array<std::int16_t, BoardSize * BoardSize> history_{};
  int stoneCount_ = 0;
  std::uint64_t hash_ = 0;
  TGameRules rules_;
  // Per side: whether only exactly five wins.
  std::array<bool, 2> exact_{};
  bool anyExact_ = false;
  bool renju_ = false;
  // Under renju: per cell, the lines (a bit each) in which a black stone
  // would stand in six or more; and the stones as a grid, for the rules.
  std::array<std::uint8_t, PaddedCells> overlines_{};
  BoardGrid grid_{};
};

// The random numbers of the position hash: one for each side and cell.
std::uint64_t ZobristOf(CellCode side, int cell);

}  // namespace tavrin
