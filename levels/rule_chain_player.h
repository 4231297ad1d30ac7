// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The built-in computer as a player: the chain of rules, answering at once.
#pragma once

#include "game/random.h"
#include "game/rules.h"
#include "match/player.h"

namespace tavrin {

class TRuleChainPlayer final : public TPlayer {
 public:
  // Every chance decision is drawn from `random`, which must outlive it;
  // it plays by `rules`.
  explicit TRuleChainPlayer(TRandom& random, const TGameRules& rules = {}) : random_(random), rules_(rules) {}

  void SetRules(const TGameRules& rules) override { rules_ = rules; }
  void StartGame() override {}
  // Answers inside the call. On an empty board it opens on a cell drawn
  // from the middle of the board (OpeningLow), the row first, then the
  // column; otherwise the chain plays, for black on the board with the two
  // colours exchanged.
  void RequestMove(int requestId, const BoardGrid& board, CellCode side) override;
  void Cancel() override {}

 private:
  TRandom& random_;
  TGameRules rules_;
};

// The rule chain on both sides: one player for white and one for black,
// drawing from the same `random`, both by `rules`.
TPlayers MakeRuleChainPlayers(TRandom& random, const TGameRules& rules = {});

}  // namespace tavrin
