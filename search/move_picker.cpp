// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search/move_picker.h"

#include <algorithm>

namespace tavrin {

namespace {

// Moves searched at a node that faces no threat, by rank; more when all of
// them lose.
constexpr int Branching = 14;
constexpr int RootBranching = 40;
// Added to the rank of the moves that may stop the opponent's VCF.
constexpr int Focus = 1 << 28;
// Above every rank: the table's move.
constexpr int TableMoveRank = 1 << 30;

}  // namespace

void TMovePicker::Reseed(std::uint64_t seed) {
  for (int cell = 0; cell < PaddedCells; ++cell) tie_[cell] = static_cast<std::int32_t>(SeedDraw(seed, cell) & 63);
}

void TMovePicker::ThreatenedMoves(CellCode side, TMoveList& moves) {
  TDefenceList defences;
  OpenFourDefences(position_, Opponent(side), budget_, defences);
  for (int i = 0; i < defences.Size; ++i) moves.Add(defences.Cells[i], Rank(side, defences.Cells[i]));
  for (int cell : TPosition::BoardCells())
    if (position_.IsEmpty(cell) && IsFour(position_.ShapeAt(side, cell)) && !moves.Contains(cell) &&
        position_.Playable(cell, side))
      moves.Add(cell, Rank(side, cell));
}

void TMovePicker::QuietMoves(CellCode side, TMoveList& moves) const {
  if (position_.Restricted(side)) {
    for (int cell : TPosition::BoardCells())
      if (position_.IsEmpty(cell) && position_.IsNear(cell) && !position_.IsForbidden(cell))
        moves.Add(cell, Rank(side, cell));
    return;
  }
  for (int cell : TPosition::BoardCells())
    if (position_.IsEmpty(cell) && position_.IsNear(cell)) moves.Add(cell, Rank(side, cell));
}

void TMovePicker::RootMoves(CellCode side, bool threatened, TMoveList& moves) {
  moves.Size = 0;
  if (threatened)
    ThreatenedMoves(side, moves);
  else
    QuietMoves(side, moves);
  moves.Sort();
  if (moves.Size == 0) {
    // No move defends an open three: any move near the stones.
    QuietMoves(side, moves);
    moves.Sort();
  }
  if (!threatened) moves.Size = std::min(moves.Size, RootBranching);
}

int TMovePicker::NodeMoves(CellCode side, bool threatened, int depth, int tableMove, TThreatSearch& threats,
                           TMoveList& moves) {
  const CellCode other = Opponent(side);
  int limit = 0;
  bool focused = false;
  if (threatened) {
    ThreatenedMoves(side, moves);
    if (moves.Size == 0) return 0;
    limit = moves.Size;
  } else {
    QuietMoves(side, moves);
    if (moves.Size == 0) return 0;
    limit = std::min(moves.Size, Branching);
    // The opponent wins by fours if we let it: its fours and blocks, and
    // our own fours, are where a defence can be.
    const int theirFours = position_.ShapeCount(other, TShape::Four) + position_.ShapeCount(other, TShape::FourThree);
    TDefenceList path;
    if (depth >= 2 && theirFours > 0 && threats.Vcf(other, NodeVcfDepth, nullptr, &path)) {
      focused = true;
      for (int i = 0; i < moves.Size; ++i) {
        const int cell = moves.Cells[i];
        if (path.Contains(cell) || IsFour(position_.ShapeAt(side, cell))) moves.Ranks[i] += Focus;
      }
    }
  }
  if (tableMove != NoCell)
    for (int i = 0; i < moves.Size; ++i)
      if (moves.Cells[i] == tableMove) moves.Ranks[i] = TableMoveRank;
  moves.Sort();
  if (focused) {
    limit = 0;
    while (limit < moves.Size && moves.Ranks[limit] >= Focus) ++limit;
    limit = std::max(limit, 1);
  }
  return limit;
}

void TMovePicker::BringToFront(TMoveList& moves, int index) {
  const std::int16_t cell = moves.Cells[index];
  const std::int32_t rank = moves.Ranks[index];
  for (int i = index; i > 0; --i) {
    moves.Cells[i] = moves.Cells[i - 1];
    moves.Ranks[i] = moves.Ranks[i - 1];
  }
  moves.Cells[0] = cell;
  moves.Ranks[0] = rank;
}

}  // namespace tavrin
