// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "levels/rule_chain_player.h"

#include <optional>

#include "levels/levels.h"

namespace tavrin {

namespace {

bool IsEmptyBoard(const BoardGrid& board) {
  return !ForEachCell([&](int x, int y) { return board[x][y] != CellEmpty; });
}

}  // namespace

void TRuleChainPlayer::RequestMove(int requestId, const BoardGrid& board, CellCode side) {
  std::optional<Point> move;
  if (IsEmptyBoard(board)) {
    const int y = OpeningLow(rules_.Size) + random_.Draw(OpeningSpan(rules_.Size));
    const int x = OpeningLow(rules_.Size) + random_.Draw(OpeningSpan(rules_.Size));
    move = Point{x, y};
  } else {
    TLevelMover mover(LowestLevel, random_, 0);
    mover.SetRules(rules_);
    move = mover.Choose(board, side, {}).Move;
  }
  // The match never asks on a full board; the chain then has no move.
  if (move && listener_) listener_->MoveChosen(requestId, *move);
}

TPlayers MakeRuleChainPlayers(TRandom& random, const TGameRules& rules) {
  return {std::make_unique<TRuleChainPlayer>(random, rules), std::make_unique<TRuleChainPlayer>(random, rules)};
}

}  // namespace tavrin
