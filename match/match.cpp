// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "match/match.h"

#include <utility>

namespace tavrin {

namespace {

// Black's first stone in automatic play lands on a cell with both
// coordinates in 5..14, drawn column first, then row.
constexpr int OpeningLow = 5;
constexpr int OpeningSpan = 10;

}  // namespace

TMatch::TMatch(TMatchListener& listener, TRandom& random, TPlayer& white, TPlayer& black)
    : listener_(listener), random_(random), white_(&white), black_(&black), game_(listener) {
  white_->SetListener(this);
  black_->SetListener(this);
}

TMatch::~TMatch() {
  white_->SetListener(nullptr);
  black_->SetListener(nullptr);
  if (hints_) hints_->SetListener(nullptr);
}

void TMatch::SetPlayers(TPlayer& white, TPlayer& black) {
  // The move awaited from the old players is asked of the new ones.
  const bool wasAwaiting = pending_ != 0;
  const CellCode side = pendingSide_;
  DropRequest();
  white_->SetListener(nullptr);
  black_->SetListener(nullptr);
  white_ = &white;
  black_ = &black;
  white_->SetListener(this);
  black_->SetListener(this);
  white_->StartGame();
  if (black_ != white_ && mode_ == TMode::Automatic) black_->StartGame();
  if (game_.GameOver) return;
  if (wasAwaiting)
    Request(side);
  else
    white_->Prepare();  // while the game waits for the human
}

void TMatch::Begin() {
  mode_ = TMode::Human;
  history_.Start();
  game_.NewGame();
}

void TMatch::Prepare() {
  if (!game_.GameOver && !Thinking()) white_->Prepare();
}

// ---- New games ------------------------------------------------------------------

void TMatch::NewGame(TGameKind kind) {
  DropRequest();
  ClearHint();
  mode_ = kind == TGameKind::Automatic ? TMode::Automatic : TMode::Human;
  // The moves of an automatic game are recorded for telling the position,
  // never taken back.
  history_.Start(mode_ == TMode::Automatic);
  game_.NewGame();
  white_->StartGame();
  if (black_ != white_) {
    if (mode_ == TMode::Automatic)
      black_->StartGame();
    else
      black_->EndGame();  // an engine left from automatic play
  }

  switch (kind) {
    case TGameKind::HumanFirst:
      return;
    case TGameKind::ComputerFirst:
      Request(CellComputer);
      return;
    case TGameKind::Automatic: {
      const int x = OpeningLow + random_.Draw(OpeningSpan);
      const int y = OpeningLow + random_.Draw(OpeningSpan);
      Place({x, y}, CellHuman);
      if (const std::optional<CellCode> next = AfterAutomaticMove(CellHuman)) Request(*next);
      return;
    }
  }
}

// ---- The human's move and the reply ---------------------------------------------

TPress TMatch::HumanMove(Point cell) {
  if (game_.GameOver) return TPress::GameOver;
  if (Thinking()) return TPress::Awaiting;
  listener_.DrawBoard();
  if (!OnBoard(cell)) return TPress::OffBoard;
  if (game_.Board[cell.X][cell.Y] != CellEmpty) return TPress::Taken;

  Place(cell, CellHuman);
  listener_.DrawBoard();
  if (EndOnFive()) return TPress::Placed;
  // The human filled the last cell: white has no move; the board is
  // redrawn as after any reply.
  if (!HasEmptyCell(game_.Board)) {
    listener_.DrawBoard();
    return TPress::Placed;
  }
  Request(CellComputer);
  return TPress::Placed;
}

std::optional<CellCode> TMatch::AfterReply() {
  listener_.DrawBoard();
  EndOnFive();
  return std::nullopt;
}

bool TMatch::EndOnFive() {
  // The players hear of the end before the result's message box opens.
  if (FindFive(game_.Board)) EndPlayers();
  if (!game_.CheckFive(true)) return false;
  game_.GameOver = true;
  listener_.GameEnded(true);
  return true;
}

// ---- Automatic play ---------------------------------------------------------------

void TMatch::PlayAutomaticGame() {
  mode_ = TMode::Automatic;
  if (const std::optional<CellCode> next = AfterAutomaticMove(CellHuman)) Request(*next);
}

std::optional<CellCode> TMatch::AfterAutomaticMove(CellCode side) {
  // White's stone shows before the look for five; black's next stone is
  // looked for first and shows with the position before white's reply.
  if (side == CellComputer) {
    listener_.DrawBoard();
    if (game_.CheckFive(false)) {
      EndAutomaticGame(true);
      return std::nullopt;
    }
  } else {
    if (game_.CheckFive(false)) {
      EndAutomaticGame(true);
      return std::nullopt;
    }
    listener_.DrawBoard();
  }
  if (!HasEmptyCell(game_.Board)) {
    EndAutomaticGame(false);
    return std::nullopt;
  }
  return side == CellComputer ? CellHuman : CellComputer;
}

void TMatch::EndAutomaticGame(bool decided) {
  EndPlayers();
  game_.GameOver = true;
  listener_.GameEnded(decided);
}

// ---- Undo and redo ------------------------------------------------------------------

bool TMatch::Undo() {
  if (Thinking() || !history_.CanUndo()) return false;
  ClearHint();
  listener_.StopBlinkTimer();
  history_.Undo(game_);
  listener_.DrawBoard();
  return true;
}

bool TMatch::Redo() {
  if (Thinking() || !history_.CanRedo()) return false;
  ClearHint();
  history_.Redo(game_);
  // A restored five ends the game again, without a second message.
  if (game_.GameOver) {
    EndPlayers();
    listener_.GameEnded(true);
  }
  listener_.DrawBoard();
  return true;
}

// ---- Asking the players -------------------------------------------------------------

void TMatch::Request(CellCode side) {
  std::optional<CellCode> next = side;
  while (next) {
    const std::optional<Point> answer = Ask(*next);
    if (!answer) return;
    next = Play(*answer);
  }
}

std::optional<Point> TMatch::Ask(CellCode side) {
  const int id = ++lastRequest_;
  pending_ = id;
  pendingSide_ = side;
  answeredAtOnce_.reset();
  asking_ = true;
  PlayerFor(side).RequestMove(id, game_.Board, side);
  asking_ = false;
  if (pending_ != id) return std::nullopt;  // failed inside the call
  if (answeredAtOnce_) return std::exchange(answeredAtOnce_, std::nullopt);
  SetThinking(true);
  return std::nullopt;
}

void TMatch::MoveChosen(int requestId, Point cell) {
  if (requestId != 0 && requestId == hintRequest_) {
    hintRequest_ = 0;
    if (!OnBoard(cell) || game_.Board[cell.X][cell.Y] != CellEmpty) return;
    hint_ = cell;
    listener_.HintChanged();
    return;
  }
  if (requestId == 0 || requestId != pending_) return;
  if (asking_) {
    answeredAtOnce_ = cell;
    return;
  }
  if (const std::optional<CellCode> next = Play(cell)) Request(*next);
}

std::optional<CellCode> TMatch::Play(Point cell) {
  const CellCode side = pendingSide_;
  pending_ = 0;
  SetThinking(false);
  if (!OnBoard(cell) || game_.Board[cell.X][cell.Y] != CellEmpty) {
    PlayerFailed(0, "对手下了无效的一步");
    return std::nullopt;
  }
  Place(cell, side);
  return mode_ == TMode::Automatic ? AfterAutomaticMove(side) : AfterReply();
}

void TMatch::PlayerFailed(int requestId, const std::string& text) {
  if (requestId != 0 && requestId == hintRequest_) {
    hintRequest_ = 0;  // no hint, and no harm to the game
    return;
  }
  if (requestId != 0 && requestId != pending_) return;
  ClearHint();
  pending_ = 0;
  SetThinking(false);
  EndPlayers();
  game_.GameOver = true;
  listener_.DrawBoard();
  listener_.PlayerFault(text);
}

// ---- Hints ----------------------------------------------------------------------------

void TMatch::SetHintPlayer(TPlayer& hints) {
  hints_ = &hints;
  hints_->SetListener(this);
}

bool TMatch::AskHint() {
  if (!hints_ || game_.GameOver || Thinking() || mode_ == TMode::Automatic) return false;
  if (hintRequest_ != 0) return true;  // already on its way
  if (!HasEmptyCell(game_.Board)) return false;
  hintRequest_ = ++lastRequest_;
  hints_->RequestMove(hintRequest_, game_.Board, CellHuman);
  return true;
}

void TMatch::ClearHint() {
  if (hintRequest_ != 0) {
    hintRequest_ = 0;
    hints_->Cancel();
  }
  if (!hint_) return;
  hint_.reset();
  listener_.HintChanged();
}

// ---- Helpers ----------------------------------------------------------------------------

void TMatch::Place(Point cell, CellCode side) {
  ClearHint();
  game_.Board[cell.X][cell.Y] = side;
  history_.Record(cell, side);
  if (mode_ == TMode::Human) listener_.StonePlaced(cell, side);
}

void TMatch::EndPlayers() {
  white_->EndGame();
  if (mode_ == TMode::Automatic && black_ != white_) black_->EndGame();
}

void TMatch::DropRequest() {
  if (pending_ != 0) PlayerFor(pendingSide_).Cancel();
  pending_ = 0;
  answeredAtOnce_.reset();
  SetThinking(false);
}

void TMatch::SetThinking(bool thinking) {
  if (thinking_ == thinking) return;
  thinking_ = thinking;
  listener_.ThinkingChanged(thinking);
}

}  // namespace tavrin
