// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The flow of a game: who moves when, what ends a game, undo and redo, and
// automatic play. The match owns the game state and the move history, asks
// its players for their moves and tells its listener (the window) what to
// show. It knows nothing of widgets, processes or time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/game_view.h"
#include "game/message.h"
#include "game/move_history.h"
#include "game/random.h"
#include "game/rules.h"
#include "match/player.h"

namespace tavrin {

// How a game came to its end by play.
enum class TGameEnd {
  Five,       // a winning line
  FullBoard,  // no cell left, nobody won
  Forbidden,  // black's forbidden move under renju: white wins
  Fault,      // a player failed: its opponent wins
};

// A game that has come to its end, as it stands then: what keeping it needs.
struct TFinishedGame {
  TGameRules Rules;
  // The stones on the board, in the order they were played; white's comes
  // first when the computer opened under freestyle.
  std::vector<TMove> Moves;
  TGameEnd End = TGameEnd::Five;
  // CellEmpty when nobody won: a full board, or a fault whose player is not
  // known (an engine of automatic play that died between requests).
  CellCode Winner = CellEmpty;
  TForbidden Forbidden = TForbidden::None;  // the kind, for TGameEnd::Forbidden
  CellCode HumanSide = CellEmpty;           // the human's stones; CellEmpty in automatic play
};

// What the match asks of the window, besides drawing the board and showing
// the result message (TGameView).
class TMatchListener : public TGameView {
 public:
  // The game has ended. `decided`: a winning line stands on the board and
  // blinks from now on; otherwise nobody could move, or black lost by a
  // forbidden move (TMatch::LostByForbidden).
  virtual void GameEnded(bool decided) = 0;
  // A player's move is awaited (true) or has arrived or been dropped (false).
  // A player that answers at once never starts thinking.
  virtual void ThinkingChanged(bool /*thinking*/) {}
  // A player failed; the game is over. `why` is for the user: a move that
  // was no move, or the player's own words.
  virtual void PlayerFault(const TMessage& why) = 0;
  // The hint was found, or is gone (a move, an undo, a new game).
  virtual void HintChanged() {}
  // A stone of a game against the human was placed: the human's or the
  // reply. Automatic play's stones are not told one by one.
  virtual void StonePlaced(Point /*cell*/, CellCode /*side*/) {}
  // Told once as a game comes to its end by play (a five, a full board,
  // black's forbidden move, a player's fault), before any box about the end
  // opens, so that keeping the game waits for no box; never when redo puts
  // an end back, nor for a game given up for a new one.
  virtual void GameFinished(const TFinishedGame& /*game*/) {}
};

// What became of a press on the board.
enum class TPress {
  Placed,     // the human's stone now stands on the cell
  OffBoard,   // the press was outside the board
  Taken,      // a stone already stands on the cell
  Awaiting,   // a player's move is awaited
  GameOver,   // the game has ended
  Forbidden,  // under renju the human plays black and the cell is one of
              // black's forbidden points: nothing is placed
};

enum class TGameKind {
  HumanFirst,     // the human plays black and moves first
  ComputerFirst,  // the computer opens: under freestyle with a white stone,
                  // the human then playing black; under standard and renju
                  // with a black one, the human playing white
  Automatic,      // black and white are both players; black's first stone is drawn
};

class TMatch final : private TPlayerListener {
 public:
  // The players must outlive the match; `white` answers the human, whichever
  // colour the computer plays, and in automatic play `black` plays against
  // it. Chance decisions are drawn from `random`.
  TMatch(TMatchListener& listener, TRandom& random, TPlayer& white, TPlayer& black);
  ~TMatch();
  TMatch(const TMatch&) = delete;
  TMatch& operator=(const TMatch&) = delete;

  // The position the program opens with: an empty board under the rules
  // set last, the human to move with black. The players are not started;
  // the first request starts them.
  void Begin();
  // Lets the players get ready (an engine starts) while the game waits for
  // the human's first move.
  void Prepare();

  // Other players from now on, which must outlive the match (or the next
  // SetPlayers): a move awaited from the old ones is dropped and asked of
  // the new ones at once; otherwise white gets ready. The new players are
  // told the rules set last. The game on the board goes on.
  void SetPlayers(TPlayer& white, TPlayer& black);

  // The rule and the board's size of the games from the next NewGame (or
  // Begin) on; freestyle on 20 lines until set. A move or hint awaited is
  // dropped, and white, black and the hint's player are told at once.
  void SetRules(const TGameRules& rules);
  // The rules of the game on the board.
  const TGameRules& Rules() const { return game_.Rules; }

  // Starts a new game of `kind`, dropping any move awaited.
  void NewGame(TGameKind kind);

  // The human's press on `cell`, off the board when outside the board's
  // size. It places the human's stone on an empty cell unless the game is
  // over, a move is awaited or (under renju, the human playing black) the
  // cell is forbidden, then asks the computer for the reply. Tells what
  // became of the press.
  TPress HumanMove(Point cell);

  // The stones the human plays in the game on the board: black, except in a
  // ComputerFirst game under standard or renju, where the human plays white.
  CellCode HumanSide() const { return humanSide_; }
  // The colour to move next; CellEmpty once the game is over.
  CellCode SideToMove() const;
  // Under renju, while the game goes on and black is to move (whoever
  // plays black): black's forbidden points, as ForbiddenPoints gives them.
  // Empty otherwise, also as soon as the board holds a five. Worked out once for each position.
  const std::vector<TForbiddenPoint>& Forbidden() const;
  // The kind of forbidden point `cell` is for black now (None when not).
  TForbidden ForbiddenAt(Point cell) const;
  // How black lost, when the game ended on a forbidden move of a black
  // player under renju (white is the winner); None in every other end and
  // while the game goes on.
  TForbidden LostByForbidden() const { return lostByForbidden_; }

  // Takes back the human's last stone and everything after it; puts it back.
  // Nothing happens while a move is awaited. Returns whether the board changed.
  bool Undo();
  bool Redo();

  // Plays the rest of an automatic game from the position on the board,
  // white to move.
  void PlayAutomaticGame();

  // Lays a game from a record on the board at its last move, with its whole
  // history behind it: `moves` were played in this order from an empty board
  // under `rules`, the first by `first` and the colours alternating. The
  // human plays `human`, by default the colour to move after the last
  // stone, against the players that play now. Undo and redo
  // step through the game as through one played here, and a stone placed
  // from any point of it continues it. Where the moves end the game (a
  // five, black's forbidden move under renju, a full board), it is over as
  // after a redo that restores that end: no message. A game that goes on
  // with the computer to move asks it at once. The rules become those of
  // the games from now on, as SetRules sets them. A move off the board or
  // on a stone refuses the whole game (false) and changes nothing; whether
  // the moves obey the rule (no stone after the end, no forbidden move
  // before the last) is the caller's to know, as a checked record does.
  bool LoadGame(const TGameRules& rules, const std::vector<Point>& moves,
                std::optional<CellCode> human = std::nullopt, CellCode first = CellBlack);
  // Undo and redo as far as they go: the game's first position with the
  // human to move, and its last one. Return whether the board changed.
  bool UndoAll();
  bool RedoAll();
  // Whether the game on the board is played automatically.
  bool Automatic() const { return mode_ == TMode::Automatic; }
  // The colour that moved first in the game on the board.
  CellCode FirstSide() const { return firstSide_; }

  // The player that gives hints: the best move of the human's side. It must
  // outlive the match (or the next SetHintPlayer), and is told the rules set
  // last.
  void SetHintPlayer(TPlayer& hints);
  // Asks for a hint for the human's next stone; nothing while a move is
  // awaited, in automatic play or after the game has ended. The hint shows
  // until the next stone, undo, redo or new game. Returns whether a hint
  // is on its way.
  bool AskHint();
  const std::optional<Point>& Hint() const { return hint_; }

  // One tick of the winning five's blink.
  void Blink() { game_.Blink(); }

  // Whether a player's move is awaited.
  bool Thinking() const { return pending_ != 0; }

  TGameState& Game() { return game_; }
  const TGameState& Game() const { return game_; }
  const TMoveHistory& History() const { return history_; }
  TMoveHistory& History() { return history_; }

 private:
  enum class TMode { Human, Automatic };

  void MoveChosen(int requestId, Point cell) override;
  void PlayerFailed(int requestId, const std::string& text) override;

  // Who chooses `side`'s moves: in automatic play black's player for black;
  // otherwise the one that answers the human.
  TPlayer& PlayerFor(CellCode side) {
    return mode_ == TMode::Automatic && side == CellBlack ? *black_ : *white_;
  }
  void Place(Point cell, CellCode side);
  // Asks `side` for its move, then plays each answer that comes at once and
  // asks again as long as the game goes on; returns when an answer is
  // awaited or nothing more is to be asked.
  void Request(CellCode side);
  // Asks once; the answer when it came inside the call.
  std::optional<Point> Ask(CellCode side);
  // Plays a player's answer; the side to ask next, if any.
  std::optional<CellCode> Play(Point cell);
  // What follows a stone of `side`: in a game against the human, the end
  // of the game on a five; in automatic play, the next side to ask.
  std::optional<CellCode> AfterReply();
  std::optional<CellCode> AfterAutomaticMove(CellCode side);
  // In a game against the human: a winning line on the board ends the game
  // with its message and its blink. Returns whether it did.
  bool EndOnFive();
  // In a game against the human under rules other than freestyle on 20
  // lines: a full board ends the game undecided. Returns whether it did.
  bool EndOnFullBoard(bool tell = true);
  // Black's stone just played on `cell` under renju is forbidden: black
  // loses, white wins.
  void EndOnForbidden(TForbidden kind);
  void EndAutomaticGame(bool decided);
  // The position put back from the history (a redo, a loaded game) ends
  // the game where it ended when played: a five (game_.GameOver already
  // set), black's forbidden last stone, a full board. No message.
  void EndRestoredGame();
  // A player failed, for the reason the user is told: the game is over.
  void EndOnFault(const TMessage& why, CellCode failed);
  // Tells the listener of the game that has just ended.
  void TellFinished(TGameEnd end, CellCode winner);
  // Whether the board of the game's size has an empty cell.
  bool HasRoom() const;
  // The kind of forbidden move a stone of `side` on `cell` is, when it loses
  // the game (black's under renju); None otherwise.
  TForbidden LosingForbidden(Point cell, CellCode side) const;
  void EndPlayers();
  void DropRequest();
  void ClearHint();
  void SetThinking(bool thinking);

  TMatchListener& listener_;
  TRandom& random_;
  TPlayer* white_;
  TPlayer* black_;
  TGameState game_;
  TMoveHistory history_;
  TGameRules nextRules_;  // the rules of the next game
  TMode mode_ = TMode::Human;
  CellCode humanSide_ = CellBlack;
  CellCode firstSide_ = CellBlack;  // who moved first in the game on the board
  TForbidden lostByForbidden_ = TForbidden::None;
  int lastRequest_ = 0;
  int pending_ = 0;  // the request whose answer is awaited, 0 for none
  CellCode pendingSide_ = CellEmpty;
  bool asking_ = false;  // inside a player's RequestMove
  std::optional<Point> answeredAtOnce_;
  bool thinking_ = false;  // told to the listener
  TPlayer* hints_ = nullptr;
  int hintRequest_ = 0;  // the hint asked for and not come yet, 0 for none
  std::optional<Point> hint_;
  // Black's forbidden points of the position (board and rules) they were
  // worked out for.
  mutable std::optional<BoardGrid> forbiddenBoard_;
  mutable TGameRules forbiddenRules_;
  mutable std::vector<TForbiddenPoint> forbidden_;
};

}  // namespace tavrin
