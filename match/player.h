// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// One interface for everyone who chooses moves for a side: the chain of
// rules and the searching levels (levels/), an outside engine (client/). The
// match knows its players through this header alone.
//
// A player is asked for a move with a request id and answers through its
// listener with the same id, at once (inside RequestMove) or later. The
// match drops every answer whose id is not the one it waits for, so a reply
// to a game given up since can never land on the board.
#pragma once

#include <memory>
#include <string>

#include "game/board.h"
#include "game/rules.h"

namespace tavrin {

class TPlayerListener {
 public:
  // The move chosen for request `requestId`.
  virtual void MoveChosen(int requestId, Point cell) = 0;
  // The player cannot go on: `text` says why, in the words shown to the
  // user. `requestId` is the request it was working on, or 0 when it was
  // asked nothing (an engine that died between moves).
  virtual void PlayerFailed(int requestId, const std::string& text) = 0;

 protected:
  ~TPlayerListener() = default;
};

class TPlayer {
 public:
  virtual ~TPlayer() = default;

  void SetListener(TPlayerListener* listener) { listener_ = listener; }

  // Gets ready to be asked, once the window shows: an outside engine starts
  // its process. Asking works without it.
  virtual void Prepare() {}
  // The rule and the board's size of the games from now on. The match
  // tells it between games, never while it waits for this player's move.
  virtual void SetRules(const TGameRules& rules) = 0;
  // A new game begins. A move asked for before is never answered.
  virtual void StartGame() = 0;
  // Chooses a move for `side` on `board`, which has an empty cell and no
  // five. The answer carries `requestId` (never 0).
  virtual void RequestMove(int requestId, const BoardGrid& board, CellCode side) = 0;
  // The move asked for last is no longer wanted; its answer, should it come,
  // is dropped.
  virtual void Cancel() = 0;
  // The game is over (a five, a full board); an outside engine is ended.
  virtual void EndGame() {}
  // The name the player goes by, once it is known (an outside engine's, from
  // its ABOUT reply); empty otherwise.
  virtual std::string Name() const { return {}; }

 protected:
  TPlayerListener* listener_ = nullptr;
};

// Who plays each side. White answers the human in the usual game; in
// automatic play white and black play each other. One object may play both.
struct TPlayers {
  std::unique_ptr<TPlayer> White;
  std::unique_ptr<TPlayer> Black;
};

}  // namespace tavrin
