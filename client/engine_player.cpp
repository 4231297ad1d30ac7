// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "client/engine_player.h"

#include <QTimer>
#include <string>
#include <utility>

namespace tavrin {

TEnginePlayer::TEnginePlayer(const TEngineSettings& settings, QObject* parent)
    : QObject(parent), client_(settings, this), program_(settings.Program) {
  // Direct, so that each answer is stamped with the request it answers at
  // the moment it arrives; delivered through the event loop, so that the
  // match (and the message boxes it opens) never runs inside the client's
  // reading of the engine's output.
  connect(&client_, &TEngineClient::MoveReady, this, &TEnginePlayer::Moved);
  connect(&client_, &TEngineClient::Failed, this, &TEnginePlayer::Failed);
}

void TEnginePlayer::Prepare() {
  if (!client_.Running()) NewEngineGame();
}

void TEnginePlayer::SetRules(const TGameRules& rules) { client_.SetRules(rules); }

void TEnginePlayer::StartGame() {
  request_ = 0;
  NewEngineGame();
}

void TEnginePlayer::NewEngineGame() {
  ++game_;
  client_.NewGame();
}

void TEnginePlayer::RequestMove(int requestId, const BoardGrid& board, CellCode side) {
  // An engine ended with the last game, or by a fault, starts afresh; one
  // still busy with a request given up is replaced.
  if (!client_.Running() || client_.Pending()) NewEngineGame();
  request_ = requestId;
  if (client_.RequestMove(board, side)) return;
  request_ = 0;
  Failed(EngineFault::EngineError, QStringLiteral("?"));
}

void TEnginePlayer::Cancel() { request_ = 0; }

void TEnginePlayer::EndGame() {
  request_ = 0;
  client_.Stop();
}

void TEnginePlayer::Moved(Point cell) {
  const int id = std::exchange(request_, 0);
  QTimer::singleShot(0, this, [this, id, cell] {
    if (listener_) listener_->MoveChosen(id, cell);
  });
}

void TEnginePlayer::Failed(EngineFault kind, const QString& words) {
  const int id = std::exchange(request_, 0);
  const QString said = words.trimmed().isEmpty() ? program_ : words;
  const std::string text = FaultText(kind, said).toStdString();
  // A fault between requests belongs to the engine's game it happened in:
  // dropped when the engine has begun another before it is delivered.
  const int game = game_;
  QTimer::singleShot(0, this, [this, id, game, text] {
    if (id == 0 && game != game_) return;
    if (listener_) listener_->PlayerFailed(id, text);
  });
}

TPlayers MakeEnginePlayers(const TEngineSettings& settings) {
  return {std::make_unique<TEnginePlayer>(settings), std::make_unique<TEnginePlayer>(settings)};
}

}  // namespace tavrin
