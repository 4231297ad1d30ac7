// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "rule_chain_player.h"

#include <optional>

#include "computer_move.h"
#include "game_view.h"

namespace tavrin {

namespace {

// The opening stone lands on a cell with both coordinates in 5..14.
constexpr int OpeningLow = 5;
constexpr int OpeningSpan = 10;

bool IsEmptyBoard(const BoardGrid& board) {
  return !ForEachCell([&](int x, int y) { return board[x][y] != CellEmpty; });
}

// The chain only plays CellComputer stones; black moves on a board whose
// two codes are exchanged.
BoardGrid AsWhite(const BoardGrid& board, CellCode side) {
  if (side == CellComputer) return board;
  BoardGrid swapped = board;
  ForEachCell([&](int x, int y) {
    CellCode& cell = swapped[x][y];
    if (cell == CellHuman)
      cell = CellComputer;
    else if (cell == CellComputer)
      cell = CellHuman;
  });
  return swapped;
}

}  // namespace

void TRuleChainPlayer::RequestMove(int requestId, const BoardGrid& board, CellCode side) {
  std::optional<Point> move;
  if (IsEmptyBoard(board)) {
    const int y = OpeningLow + random_.Draw(OpeningSpan);
    const int x = OpeningLow + random_.Draw(OpeningSpan);
    move = Point{x, y};
  } else {
    TSilentView silent;
    TGameState scratch(silent);
    scratch.Board = AsWhite(board, side);
    move = ComputerMove(scratch, random_);
  }
  // The match never asks on a full board; the chain then has no move.
  if (move && listener_) listener_->MoveChosen(requestId, *move);
}

TPlayers MakeRuleChainPlayers(TRandom& random) {
  return {std::make_unique<TRuleChainPlayer>(random), std::make_unique<TRuleChainPlayer>(random)};
}

}  // namespace tavrin
