// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The order in which the search tries its moves, and which moves it tries:
// cells near the stones ranked by the patterns they make for either side,
// the table's move first, ties broken by the seed; only the answers to an
// open four when one is on the board, and the cells of a defence first when
// the opponent threatens a win by fours.
#pragma once

#include <array>
#include <cstdint>

#include "search/position.h"
#include "search/ranked_cells.h"
#include "search/search_budget.h"
#include "search/threats.h"

namespace tavrin {

// Moves with their ranks: every cell fits.
using TMoveList = TRankedCells<BoardSize * BoardSize>;

// The number drawn for `cell` from a searcher's seed. Its lowest six bits
// break the move picker's ties; the bits above them choose the searcher's
// opening moves among those of nearly equal worth.
inline std::uint64_t SeedDraw(std::uint64_t seed, int cell) {
  std::uint64_t v = seed * 0x2545f4914f6cdd1dULL + static_cast<std::uint64_t>(cell);
  v ^= v >> 33;
  v *= 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  v *= 0xc4ceb9fe1a85ec53ULL;
  v ^= v >> 33;
  return v;
}

class TMovePicker {
 public:
  // Picks on `position` as it stands at each call; both must outlive the picker.
  TMovePicker(TPosition& position, TSearchBudget& budget) : position_(position), budget_(budget) {}

  // Breaks ties between cells of equal rank by `seed` from now on.
  void Reseed(std::uint64_t seed);

  // The first moves of a search, best first: the answers to an open four
  // of the opponent (`threatened`) or else the quiet moves, at most a
  // fixed number of them; the quiet moves when nothing answers the open
  // four. Empty only when `side` may play nowhere near the stones.
  void RootMoves(CellCode side, bool threatened, TMoveList& moves);

  // The moves of `side` at a node `depth` plies from the horizon, best
  // first, with `tableMove` (or NoCell) the first of all; returns how many
  // of them the search tries whatever happens (the others only while every
  // move so far loses). Empty when threatened and nothing answers, or on a
  // full board.
  int NodeMoves(CellCode side, bool threatened, int depth, int tableMove, TThreatSearch& threats,
                TMoveList& moves);

  // Puts the move at `index` first, the others after it in their order.
  static void BringToFront(TMoveList& moves, int index);

 private:
  int Rank(CellCode side, int cell) const {
    const int attack = position_.ValueAt(side, cell);
    const int defence = position_.ValueAt(Opponent(side), cell);
    return (attack + defence - defence / 8) * 64 + tie_[cell];
  }
  // The moves of `side` when the opponent has an open-four cell: those that
  // take it away, and fours.
  void ThreatenedMoves(CellCode side, TMoveList& moves);
  void QuietMoves(CellCode side, TMoveList& moves) const;

  TPosition& position_;
  TSearchBudget& budget_;
  std::array<std::int32_t, PaddedCells> tie_{};
};

}  // namespace tavrin
