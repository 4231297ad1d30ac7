// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The gomoku brain protocol spoken over a line-based channel: one command in,
// zero or more reply lines out. The class knows nothing of streams, so a test
// can feed it lines directly; main.cpp ties it to stdin and stdout.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board.h"
#include "game_state.h"
#include "game_view.h"
#include "random.h"

namespace tavrin {

// What one input line produced: the lines to send back (often one, none for
// INFO, blank lines and the stone lines of a BOARD block) and whether the
// program should stop now.
struct TBrainReply {
  std::vector<std::string> Lines;
  bool Exit = false;
};

class TBrainEngine {
 public:
  // Plays with a generator seeded from the clock.
  TBrainEngine();
  // Plays with the given generator, which must outlive the engine.
  explicit TBrainEngine(TRandom& random);

  // Handles one input line, with or without its line end.
  TBrainReply Handle(std::string_view line);

  // The board as the engine holds it: CellComputer for the engine's own
  // stones, CellHuman for the opponent's.
  const BoardGrid& Board() const { return game_.Board; }
  bool Started() const { return started_; }
  // Whether a BOARD block is open and waiting for DONE.
  bool InBoardBlock() const { return block_.has_value(); }

 private:
  using Handler = TBrainReply (TBrainEngine::*)(std::string_view args);
  struct Command {
    std::string_view Name;
    bool NeedsStart;  // refused until START has succeeded
    Handler Handle;
  };
  static const std::vector<Command>& Commands();

  TBrainReply AnswerStart(std::string_view args);
  TBrainReply AnswerRestart(std::string_view args);
  TBrainReply AnswerBegin(std::string_view args);
  TBrainReply AnswerTurn(std::string_view args);
  TBrainReply AnswerBoard(std::string_view args);
  TBrainReply AnswerDone(std::string_view args);
  TBrainReply AnswerTakeback(std::string_view args);
  TBrainReply AnswerInfo(std::string_view args);
  TBrainReply AnswerAbout(std::string_view args);
  TBrainReply AnswerEnd(std::string_view args);

  // One line inside a BOARD block, up to and including its DONE.
  TBrainReply AnswerBoardBlockLine(std::string_view line);

  // Lets the computer move on the current board and answers its cell. When
  // no move may be made, the board is set back to `restore` and the reply is
  // an error.
  TBrainReply MoveOrRestore(const BoardGrid& restore);

  // The stones an open BOARD block has listed so far; Error holds the first
  // fault met, answered at DONE.
  struct BoardBlock {
    BoardGrid Stones{};
    std::optional<std::string> Error;
  };

  std::unique_ptr<TClockRandom> ownRandom_;
  TRandom& random_;
  TSilentView view_;
  TGameState game_{view_};
  bool started_ = false;
  std::optional<BoardBlock> block_;
};

}  // namespace tavrin
