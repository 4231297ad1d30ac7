// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "game/move_history.h"

namespace tavrin {

void TMoveHistory::Start(bool locked, CellCode human) {
  moves_.clear();
  played_ = 0;
  locked_ = locked;
  human_ = human;
}

void TMoveHistory::Record(Point cell, CellCode code) {
  moves_.resize(played_);
  moves_.push_back({cell, code});
  played_ = moves_.size();
}

bool TMoveHistory::CanUndo() const {
  if (locked_) return false;
  for (std::size_t i = played_; i > 0; --i)
    if (moves_[i - 1].Code == human_) return true;
  return false;
}

bool TMoveHistory::CanRedo() const { return !locked_ && played_ < moves_.size(); }

bool TMoveHistory::Undo(TGameState& game) {
  if (!CanUndo()) return false;
  while (moves_[played_ - 1].Code != human_) --played_;
  --played_;
  Rebuild(game);
  game.GameOver = false;
  return true;
}

bool TMoveHistory::Redo(TGameState& game) {
  if (!CanRedo()) return false;
  // One step forward is the next stone and every following stone up to the
  // next human one: exactly what one Undo took.
  ++played_;
  while (played_ < moves_.size() && moves_[played_].Code != human_) ++played_;
  Rebuild(game);
  if (game.CheckFive(false)) game.GameOver = true;
  return true;
}

void TMoveHistory::Rebuild(TGameState& game) const {
  // The board may hold a hidden five of the blink; it is built again from the
  // moves alone.
  ForEachCell([&](int x, int y) { game.Board[x][y] = CellEmpty; });
  for (std::size_t i = 0; i < played_; ++i) game.Board[moves_[i].Cell.X][moves_[i].Cell.Y] = moves_[i].Code;
  game.BlinkHidden = false;
}

}  // namespace tavrin
