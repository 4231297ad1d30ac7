// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "match/match.h"

#include <cstddef>
#include <utility>

namespace tavrin {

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
  white_->SetRules(nextRules_);
  if (black_ != white_) black_->SetRules(nextRules_);
  white_->StartGame();
  if (black_ != white_ && mode_ == TMode::Automatic) black_->StartGame();
  if (game_.GameOver) return;
  if (wasAwaiting)
    Request(side);
  else
    white_->Prepare();  // while the game waits for the human
}

void TMatch::SetRules(const TGameRules& rules) {
  DropRequest();
  ClearHint();
  nextRules_ = rules;
  white_->SetRules(rules);
  if (black_ != white_) black_->SetRules(rules);
  if (hints_ && hints_ != white_ && hints_ != black_) hints_->SetRules(rules);
}

void TMatch::Begin() {
  mode_ = TMode::Human;
  game_.Rules = nextRules_;
  humanSide_ = firstSide_ = CellBlack;
  game_.HumanCode = humanSide_;
  lostByForbidden_ = TForbidden::None;
  history_.Start(false, humanSide_);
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
  game_.Rules = nextRules_;
  // Under standard and renju black moves first, so the computer that opens
  // plays black; under freestyle it opens with white.
  const bool blackOpens = game_.Rules.Rule != TRule::Freestyle;
  const bool computerOpens = kind == TGameKind::ComputerFirst;
  humanSide_ = computerOpens && blackOpens ? CellWhite : CellBlack;
  firstSide_ = computerOpens && !blackOpens ? CellWhite : CellBlack;
  game_.HumanCode = humanSide_;
  lostByForbidden_ = TForbidden::None;
  // The moves of an automatic game are recorded for telling the position,
  // never taken back.
  history_.Start(mode_ == TMode::Automatic, humanSide_);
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
      Request(firstSide_);
      return;
    case TGameKind::Automatic: {
      // Column first, then row.
      const int size = game_.Rules.Size;
      const int x = OpeningLow(size) + random_.Draw(OpeningSpan(size));
      const int y = OpeningLow(size) + random_.Draw(OpeningSpan(size));
      Place({x, y}, CellBlack);
      if (const std::optional<CellCode> next = AfterAutomaticMove(CellBlack)) Request(*next);
      return;
    }
  }
}

// ---- The human's move and the reply ---------------------------------------------

TPress TMatch::HumanMove(Point cell) {
  if (game_.GameOver) return TPress::GameOver;
  if (Thinking()) return TPress::Awaiting;
  listener_.DrawBoard();
  if (!OnBoardOfSize(cell, game_.Rules.Size)) return TPress::OffBoard;
  if (game_.Board[cell.X][cell.Y] != CellEmpty) return TPress::Taken;
  if (humanSide_ == CellBlack && ForbiddenAt(cell) != TForbidden::None) return TPress::Forbidden;

  Place(cell, humanSide_);
  listener_.DrawBoard();
  if (EndOnFive()) return TPress::Placed;
  // The human filled the last cell: the computer has no move; the board is
  // redrawn as after any reply.
  if (!HasRoom()) {
    listener_.DrawBoard();
    EndOnFullBoard();
    return TPress::Placed;
  }
  Request(Opponent(humanSide_));
  return TPress::Placed;
}

std::optional<CellCode> TMatch::AfterReply() {
  listener_.DrawBoard();
  if (!EndOnFive() && !HasRoom()) EndOnFullBoard();
  return std::nullopt;
}

bool TMatch::EndOnFive() {
  // The players hear of the end before the result's message box opens, and
  // so does the keeping of the game.
  if (const std::optional<FiveLine> win = FindWin(game_.Board, game_.Rules)) {
    EndPlayers();
    TellFinished(TGameEnd::Five, win->Code);
  }
  if (!game_.CheckFive(true)) return false;
  game_.GameOver = true;
  listener_.GameEnded(true);
  return true;
}

bool TMatch::EndOnFullBoard(bool tell) {
  // In the classic game a full board has always left the game open.
  if (IsClassic(game_.Rules)) return false;
  EndPlayers();
  game_.GameOver = true;
  listener_.GameEnded(false);
  if (tell) TellFinished(TGameEnd::FullBoard, CellEmpty);
  return true;
}

void TMatch::EndOnForbidden(TForbidden kind) {
  lostByForbidden_ = kind;
  game_.Winner = CellWhite;
  listener_.DrawBoard();
  EndPlayers();
  TellFinished(TGameEnd::Forbidden, CellWhite);
  // Against the human the result is told as for a five.
  if (mode_ == TMode::Human) listener_.ShowMessage(game_.ResultMessage(CellWhite));
  game_.GameOver = true;
  listener_.GameEnded(false);
}

// ---- Automatic play ---------------------------------------------------------------

void TMatch::PlayAutomaticGame() {
  mode_ = TMode::Automatic;
  if (const std::optional<CellCode> next = AfterAutomaticMove(CellBlack)) Request(*next);
}

std::optional<CellCode> TMatch::AfterAutomaticMove(CellCode side) {
  // White's stone shows before the look for five; black's next stone is
  // looked for first and shows with the position before white's reply.
  if (side == CellWhite) {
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
  if (!HasRoom()) {
    EndAutomaticGame(false);
    return std::nullopt;
  }
  return Opponent(side);
}

void TMatch::EndAutomaticGame(bool decided) {
  EndPlayers();
  game_.GameOver = true;
  listener_.GameEnded(decided);
  if (decided)
    TellFinished(TGameEnd::Five, game_.Winner);
  else
    TellFinished(TGameEnd::FullBoard, CellEmpty);
}

// ---- Undo and redo ------------------------------------------------------------------

bool TMatch::Undo() {
  if (Thinking() || !history_.CanUndo()) return false;
  ClearHint();
  listener_.StopBlinkTimer();
  history_.Undo(game_);
  lostByForbidden_ = TForbidden::None;
  listener_.DrawBoard();
  return true;
}

bool TMatch::Redo() {
  if (Thinking() || !history_.CanRedo()) return false;
  ClearHint();
  history_.Redo(game_);
  EndRestoredGame();
  listener_.DrawBoard();
  return true;
}

bool TMatch::UndoAll() {
  bool changed = false;
  while (Undo()) changed = true;
  return changed;
}

bool TMatch::RedoAll() {
  bool changed = false;
  while (Redo()) changed = true;
  return changed;
}

void TMatch::EndRestoredGame() {
  // A restored five ends the game again, without a second message; so do a
  // restored forbidden move of black and a full board.
  if (game_.GameOver) {
    EndPlayers();
    listener_.GameEnded(true);
  } else if (history_.Played() > 0) {
    const TMove& last = history_.Moves()[history_.Played() - 1];
    if (const TForbidden kind = LosingForbidden(last.Cell, last.Code); kind != TForbidden::None) {
      lostByForbidden_ = kind;
      game_.Winner = CellWhite;
      EndPlayers();
      game_.GameOver = true;
      listener_.GameEnded(false);
    }
  }
  if (!game_.GameOver && !HasRoom()) EndOnFullBoard(false);
}

// ---- A game from a record -----------------------------------------------------------

bool TMatch::LoadGame(const TGameRules& rules, const std::vector<Point>& moves, std::optional<CellCode> human,
                      CellCode first) {
  BoardGrid board{};
  CellCode side = first;
  for (const Point cell : moves) {
    if (!OnBoardOfSize(cell, rules.Size) || board[cell.X][cell.Y] != CellEmpty) return false;
    board[cell.X][cell.Y] = side;
    side = Opponent(side);
  }

  SetRules(rules);
  mode_ = TMode::Human;
  game_.Rules = rules;
  humanSide_ = human.value_or(side);
  firstSide_ = first;
  game_.HumanCode = humanSide_;
  lostByForbidden_ = TForbidden::None;
  history_.Start(false, humanSide_);
  game_.NewGame();
  white_->StartGame();
  if (black_ != white_) black_->EndGame();  // an engine left from automatic play
  side = first;
  for (const Point cell : moves) {
    game_.Board[cell.X][cell.Y] = side;
    history_.Record(cell, side);
    side = Opponent(side);
  }
  if (game_.CheckFive(false)) game_.GameOver = true;
  EndRestoredGame();
  listener_.DrawBoard();
  if (!game_.GameOver && SideToMove() != humanSide_) Request(SideToMove());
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
    if (!OnBoardOfSize(cell, game_.Rules.Size) || game_.Board[cell.X][cell.Y] != CellEmpty) return;
    if (humanSide_ == CellBlack && ForbiddenAt(cell) != TForbidden::None) return;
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
  if (!OnBoardOfSize(cell, game_.Rules.Size) || game_.Board[cell.X][cell.Y] != CellEmpty) {
    EndOnFault(TMessageId::InvalidMove, side);
    return std::nullopt;
  }
  if (const TForbidden kind = LosingForbidden(cell, side); kind != TForbidden::None) {
    Place(cell, side);
    EndOnForbidden(kind);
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
  // Between requests only an engine can die: the computer's, against the
  // human; in automatic play either.
  const CellCode failed = requestId != 0       ? pendingSide_
                          : mode_ == TMode::Human ? Opponent(humanSide_)
                                                  : CellEmpty;
  EndOnFault({TMessageId::PlayerWords, text}, failed);
}

void TMatch::EndOnFault(const TMessage& why, CellCode failed) {
  const bool wasOver = game_.GameOver;
  ClearHint();
  pending_ = 0;
  SetThinking(false);
  EndPlayers();
  game_.GameOver = true;
  // An engine that dies after the end leaves the game as it ended.
  if (!wasOver) TellFinished(TGameEnd::Fault, failed == CellEmpty ? CellEmpty : Opponent(failed));
  listener_.DrawBoard();
  listener_.PlayerFault(why);
}

void TMatch::TellFinished(TGameEnd end, CellCode winner) {
  TFinishedGame finished;
  finished.Rules = game_.Rules;
  const std::vector<TMove>& moves = history_.Moves();
  finished.Moves.assign(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(history_.Played()));
  finished.End = end;
  finished.Winner = winner;
  finished.Forbidden = end == TGameEnd::Forbidden ? lostByForbidden_ : TForbidden::None;
  finished.HumanSide = mode_ == TMode::Human ? humanSide_ : CellEmpty;
  listener_.GameFinished(finished);
}

// ---- Hints ----------------------------------------------------------------------------

void TMatch::SetHintPlayer(TPlayer& hints) {
  if (hintRequest_ != 0) {
    hintRequest_ = 0;
    hints_->Cancel();
  }
  hints_ = &hints;
  hints_->SetListener(this);
  hints_->SetRules(nextRules_);
}

bool TMatch::AskHint() {
  if (!hints_ || game_.GameOver || Thinking() || mode_ == TMode::Automatic) return false;
  if (hintRequest_ != 0) return true;  // already on its way
  if (!HasRoom()) return false;
  hintRequest_ = ++lastRequest_;
  hints_->RequestMove(hintRequest_, game_.Board, humanSide_);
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

// ---- Whose move, and black's forbidden points -------------------------------------

CellCode TMatch::SideToMove() const {
  if (game_.GameOver) return CellEmpty;
  if (pending_ != 0) return pendingSide_;
  if (history_.Played() == 0) return firstSide_;
  return Opponent(history_.Moves()[history_.Played() - 1].Code);
}

const std::vector<TForbiddenPoint>& TMatch::Forbidden() const {
  static const std::vector<TForbiddenPoint> none;
  if (game_.Rules.Rule != TRule::Renju || SideToMove() != CellBlack) return none;
  if (!forbiddenBoard_ || *forbiddenBoard_ != game_.Board || forbiddenRules_ != game_.Rules) {
    // A five on the board ends the game, before its result is told: no
    // point is forbidden any more.
    forbidden_ = FindWin(game_.Board, game_.Rules) ? std::vector<TForbiddenPoint>{}
                                                   : ForbiddenPoints(game_.Board, game_.Rules.Size);
    forbiddenBoard_ = game_.Board;
    forbiddenRules_ = game_.Rules;
  }
  return forbidden_;
}

TForbidden TMatch::ForbiddenAt(Point cell) const { return KindAmong(Forbidden(), cell); }

// ---- Helpers ----------------------------------------------------------------------------

TForbidden TMatch::LosingForbidden(Point cell, CellCode side) const {
  if (side != CellBlack || game_.Rules.Rule != TRule::Renju) return TForbidden::None;
  const TMoveOutcome outcome = JudgeMove(game_.Board, game_.Rules.Size, TRule::Renju, cell, CellBlack);
  return outcome.Result == TMoveResult::Forbidden ? outcome.Forbidden : TForbidden::None;
}

bool TMatch::HasRoom() const { return HasEmptyCellOfSize(game_.Board, game_.Rules.Size); }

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
