// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A client for outside gomoku engines that speak the brain protocol over
// stdin and stdout. It runs the engine as a child process, keeps the
// position it has told the engine, checks every move the engine sends back
// and reports every fault through one signal. It never blocks the caller's
// event loop, except in its destructor, which waits at most about a second
// for the engine to end.
//
// The usual round, for a window where the engine plays white:
//
//   TEngineClient client({"/path/to/pbrain-x", {}, 1000});
//   connect(&client, &TEngineClient::MoveReady, ...);   // white's stone
//   connect(&client, &TEngineClient::Failed, ...);      // show FaultText()
//   client.NewGame();                // starts the engine if it is not running
//   client.RequestMove(board, CellWhite);  // TURN 9,9; MoveReady follows
//   ...
//   client.Stop();                   // game or program over
//
// Commands may be given before the engine has answered START: they wait in
// order and are sent once the engine is ready.
//
// The engine plays by the rule and on the board's size of its settings
// (START 15 and INFO rule 4 for renju on 15 lines); SetRules changes them
// for the games from the next NewGame on.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <optional>
#include <vector>

#include "game/board.h"
#include "game/rules.h"
#include "protocol/line_reader.h"

class QProcess;

namespace tavrin {

// What went wrong with the engine. Every fault ends the engine's process.
enum class EngineFault {
  CannotStart,  // missing, not executable, or ended before it answered START
  StartRefused, // START answered with anything but OK, or the rule refused
  EngineError,  // ERROR or UNKNOWN in reply to a command
  Garbage,      // a reply that is not "x,y"
  InvalidMove,  // a cell off the board or already taken; the words name it
  Timeout,      // no reply in time
  Died,         // the process ended while a game was on
  LostCommand,  // lost a command's first word twice; the words name it
};

// A short sentence for the fault in the language of the game's texts
// (written in Chinese, translated by the program's installed translation),
// followed by the engine's own words when it gave some.
QString FaultText(EngineFault kind, const QString& engineWords);

struct TEngineSettings {
  QString Program;           // the engine's executable
  QStringList Arguments;     // passed to it as they are
  int TurnTimeMs = 1000;     // sent as INFO timeout_turn
  // How long START may take; engines that load large files need a while.
  int StartTimeoutMs = 10000;
  qint64 MaxMemoryBytes = qint64{256} * 1024 * 1024;  // INFO max_memory
  // The rule and the board's size: sent as INFO rule and START.
  TGameRules Rules = {};
};

class TEngineClient : public QObject {
  Q_OBJECT

 public:
  explicit TEngineClient(TEngineSettings settings, QObject* parent = nullptr);
  // Sends END to every engine still running, waits up to a second for it to
  // exit and kills it otherwise; no child process outlives the client.
  ~TEngineClient() override;
  TEngineClient(const TEngineClient&) = delete;
  TEngineClient& operator=(const TEngineClient&) = delete;

  // Begins a new game on an empty board. A move still pending is dropped and
  // never delivered: the engine is told RESTART when it is idle, and a busy
  // engine is replaced by a fresh process. Starts the engine when it is not
  // running, also after a fault or Stop().
  void NewGame();

  // The rule and the board's size of the games from the next NewGame on.
  // An engine running under other rules is replaced by a fresh process then.
  void SetRules(const TGameRules& rules) { settings_.Rules = rules; }

  // Asks for a move of `side` (CellBlack or CellWhite) on `board`, whose
  // stones of `side` are the engine's own; MoveReady follows. The client
  // tells the position the way managers do: BEGIN on an empty board at the
  // start of a game, TURN when the board is what the engine knows plus one
  // stone of the opponent, and a whole BOARD block otherwise (after an undo
  // or a redo, or when the engine joins a game under way). Refused (false,
  // nothing sent) while a move is pending, when no game is on, and for a
  // side or a cell code outside 1..2, a stone past the board's size, or a
  // board without an empty cell within it.
  bool RequestMove(const BoardGrid& board, CellCode side);

  // Drops any pending move and ends the engine: END, then a kill when it has
  // not exited a second later. Emits nothing. NewGame starts a fresh engine.
  void Stop();

  // Whether a move has been asked for (or waits to be asked) and has not
  // come back yet.
  bool Pending() const;
  // Whether the engine's process exists (started or starting).
  bool Running() const;
  // The position as the client has told it to the engine, with the engine's
  // accepted replies on it.
  const BoardGrid& Board() const { return board_; }
  // The engine's process id while it runs, else 0; for tests and tools.
  qint64 ProcessId() const;
  // The engine's name, from its answer to ABOUT; empty until it answered,
  // or when it gave none.
  const QString& EngineName() const { return name_; }
  // No reply within this many milliseconds is a fault: twice the turn time
  // plus a second.
  int MoveTimeoutMs() const { return 2 * settings_.TurnTimeMs + 1000; }

 signals:
  // The engine's move, checked: on the board of the game's size and on an
  // empty cell. It is already on Board().
  void MoveReady(tavrin::Point cell);
  // A fault; the engine has been ended. `engineWords` holds what the engine
  // said, when it said something; for an invalid move, the cell's name on
  // the board (J11, its row counted from the bottom of the game's board),
  // or the engine's text marked （棋盘外） for a cell off it.
  void Failed(tavrin::EngineFault kind, const QString& engineWords);

 private:
  // Where the client stands with its engine. A game is on (NewGame was
  // called, and no fault or Stop since) in every state but Off, and a
  // process exists.
  enum class State {
    Off,       // no process: none yet, or ended by Stop or a fault
    Launched,  // the process is starting; its stdin is not open yet
    Starting,  // it runs; START is to go out or went out, not answered OK yet
    Ready,     // START was answered OK; no game command went out since it or
               // since the last RESTART
    Playing,   // a game command went out since START or the last RESTART
  };
  // What the line sent last waits for.
  enum class Await {
    Nothing,
    StartOk,
    About,
    RestartOk,
    Move,       // a move, for the command sent
    MoveAgain,  // a move, for the command sent again after the engine lost it
  };
  struct Command {
    QByteArray Text;  // one or more lines, each ending in CR LF
    Await Reply = Await::Nothing;
    CellCode Side = CellEmpty;  // for a move: the colour that plays it
  };

  // The one stone of the opponent of `side` that `board` has beyond what the
  // engine was told, if that is the only difference.
  std::optional<Point> OpponentStone(const BoardGrid& board, CellCode side) const;
  void Launch();
  void Queue(Command command);
  void SendNext();
  void ReadReplies();
  void HandleLine(const QByteArray& line);
  void HandleMove(const QByteArray& line);
  void HandleMoveError(const QByteArray& line);
  void OnFinished();
  void OnTimeout();
  void Fail(EngineFault kind, const QString& words);
  bool AwaitingMove() const { return awaiting_ == Await::Move || awaiting_ == Await::MoveAgain; }
  // Ends the current process (END, then a kill a second later) without
  // waiting and forgets its queue; its output is read no more.
  void Retire();
  // Retires the current process and starts a fresh one, keeping the queue.
  void Relaunch();

  TEngineSettings settings_;
  QProcess* process_ = nullptr;
  QString name_;
  State state_ = State::Off;
  // The rules the current process was started with, and the game's.
  TGameRules launched_;
  TGameRules gameRules_;
  // Cuts the engine's output into reply lines, each kept within the
  // protocol's limit.
  protocol::TLineReader reader_;
  std::deque<Command> queue_;
  Await awaiting_ = Await::Nothing;
  CellCode movingSide_ = CellEmpty;
  // The command that asked for the pending move.
  QByteArray moveCommand_;
  // The colour the engine takes for its own after the last command.
  CellCode engineSide_ = CellWhite;
  // Told to the engine so far; a pending move must fit it.
  BoardGrid board_{};
  // Counts processes started and ended; a signal from an older process, or
  // one queued before the current process began, finds it changed.
  quint64 generation_ = 0;
  QTimer timer_;
  std::vector<QPointer<QProcess>> retired_;
};

}  // namespace tavrin

Q_DECLARE_METATYPE(tavrin::Point)
Q_DECLARE_METATYPE(tavrin::EngineFault)
