// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// An outside protocol engine as a player of the match: one engine process
// for one side, through TEngineClient.
#pragma once

#include <QObject>
#include <QString>

#include "client/engine_client.h"
#include "match/player.h"

namespace tavrin {

class TEnginePlayer final : public QObject, public TPlayer {
  Q_OBJECT

 public:
  explicit TEnginePlayer(const TEngineSettings& settings, QObject* parent = nullptr);

  // Starts the engine's process unless it runs.
  void Prepare() override;
  // The engine plays the games from the next one on under `rules`: told by
  // START and INFO rule, by a fresh process when it runs under other ones.
  void SetRules(const TGameRules& rules) override;
  // A new game for the engine: RESTART, or a fresh process.
  void StartGame() override;
  // The engine's move comes through the event loop, never inside the call.
  void RequestMove(int requestId, const BoardGrid& board, CellCode side) override;
  void Cancel() override;
  // END: the engine's process ends; the next request starts a fresh one.
  void EndGame() override;

  // The engine's name from its ABOUT reply; empty until it has answered.
  std::string Name() const override { return client_.EngineName().toStdString(); }

  // The client behind the player, for tests and tools.
  TEngineClient& Client() { return client_; }

 private:
  // Begins a game on the client (RESTART, or a fresh process).
  void NewEngineGame();
  void Moved(Point cell);
  void Failed(EngineFault kind, const QString& words);

  TEngineClient client_;
  QString program_;  // named in a fault that carries no words of the engine
  int request_ = 0;  // the request the client works on, 0 for none
  int game_ = 0;     // counts the games begun on the client
};

// White played by the engine that `settings` describe, and black, in
// automatic play, by a second process of the same engine: each side is told
// the other's moves as a manager tells them.
TPlayers MakeEnginePlayers(const TEngineSettings& settings);

}  // namespace tavrin
