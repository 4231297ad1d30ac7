// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The moves of one game in the order they were played, for taking moves back
// and putting them back again. A move is a cell and the code placed on it;
// the human's moves are those of the human's code.
#pragma once

#include <cstddef>
#include <vector>

#include "game/board.h"
#include "game/game_state.h"

namespace tavrin {

struct TMove {
  Point Cell;
  CellCode Code = CellEmpty;
  friend bool operator==(const TMove&, const TMove&) = default;
};

class TMoveHistory {
 public:
  // A fresh history for a new game in which the human plays `human` (black
  // unless told). A locked history still records the moves (for telling the
  // position) but never takes one back or puts one back.
  void Start(bool locked = false, CellCode human = CellHuman);

  // A stone was placed. Moves that were taken back can no longer be put back.
  void Record(Point cell, CellCode code);

  // Takes back the human's last stone and every stone played after it, so
  // that the human is to move again. Rebuilds the board from the moves that
  // stay, reopens a finished game and leaves the blink phase shown. Returns
  // false, changing nothing, when the history is locked or holds no human
  // stone on the board. The caller stops the blink timer.
  bool Undo(TGameState& game);

  // Puts back what the last Undo took: the next human stone and the replies
  // recorded after it. When that restores a five, the game is over again
  // (the caller restarts the blink; no message is shown). Returns false,
  // changing nothing, when there is nothing to put back or the history is
  // locked.
  bool Redo(TGameState& game);

  bool CanUndo() const;
  bool CanRedo() const;
  bool Locked() const { return locked_; }

  // Every recorded move, also those taken back; the first Played() of them
  // are on the board.
  const std::vector<TMove>& Moves() const { return moves_; }
  std::size_t Played() const { return played_; }

 private:
  void Rebuild(TGameState& game) const;

  std::vector<TMove> moves_;
  std::size_t played_ = 0;
  bool locked_ = false;
  CellCode human_ = CellHuman;
};

}  // namespace tavrin
