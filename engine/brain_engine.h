// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The gomoku brain protocol spoken over a line-based channel: one command in,
// zero or more reply lines out. The class knows nothing of streams, so a test
// can feed it lines directly; main.cpp ties it to stdin and stdout.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/random.h"
#include "game/rules.h"
#include "levels/levels.h"

namespace tavrin {

// What one input line produced: the lines to send back (never more than one:
// none for INFO, blank lines and the lines inside a block, one for every
// other command and for the DONE that closes a block) and whether the program
// should stop now.
struct TBrainReply {
  std::vector<std::string> Lines;
  bool Exit = false;
};

class TBrainEngine {
 public:
  // Plays with a generator seeded from the clock.
  TBrainEngine();
  // Plays with a generator seeded with `seed`, which also breaks the
  // searcher's ties: the same commands always get the same replies (as long
  // as the manager's clock leaves the level its node budget).
  explicit TBrainEngine(std::uint32_t seed);
  // Plays with the given generator, which must outlive the engine.
  explicit TBrainEngine(TRandom& random);

  // Plays at `level` from now on: 1, the default, is the chain of rules,
  // which answers at once and ignores the time settings; 2 and 3 search
  // within the level's node budget and within what timeout_turn,
  // timeout_match and time_left leave; 4 spends what they leave, and keeps
  // to its budget only when the manager sets no time. max_node takes the
  // place of the budget. Each searching level keeps its table within
  // max_memory.
  // Without a seed the searching levels still give the same move for the
  // same position, as tournament engines are expected to.
  void SetLevel(int level);
  int Level() const { return mover_->Level(); }
  // The search time one move may take now, in milliseconds (0: none set by
  // the manager); for tests.
  std::int64_t MoveTimeMs() const;
  // The limits the next search runs with: the level's budget within
  // MoveTimeMs(), or MoveTimeMs() alone at the strongest level; for tests.
  TSearchLimits MoveLimits() const;

  // Handles one input line, with or without its line end.
  TBrainReply Handle(std::string_view line);
  // Handles a line that was too long to be kept: refused at once, or inside
  // a block as the block's fault, answered at its DONE.
  TBrainReply HandleOverlongLine();

  // The board as the engine holds it: the engine's own stones as white
  // (CellWhite), the opponent's as black, whichever colour it plays.
  const BoardGrid& Board() const { return board_; }
  bool Started() const { return started_; }
  // Whether a block of stone lines (BOARD, or one that is read only to be
  // refused, such as SWAP2BOARD) is open and waiting for DONE.
  bool InBlock() const { return block_.has_value(); }
  // The rule and the board's size the engine plays by: INFO rule's and
  // START's.
  const TGameRules& Rules() const { return rules_; }
  // Whether a rule other than freestyle is played or was announced and
  // refused; five in a row then need not end the game (a six under
  // standard, or any five under a rule the engine does not know), and
  // moves are made on a board that holds one.
  bool OtherRuleAnnounced() const { return otherRule_ || rules_.Rule != TRule::Freestyle; }

 private:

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

  // One line inside a block, up to and including its DONE.
  TBrainReply AnswerBlockLine(std::string_view line);

  // Lets the computer move on the current board and answers its cell. When
  // no move may be made, the board is set back to `restore` and the reply is
  // an error. A line that wins under the rule stops play; under a rule the
  // engine refused, a five or six need not end the game, and a manager
  // waiting for a move must get one.
  TBrainReply MoveOrRestore(const BoardGrid& restore);

  // The stones an open block has listed so far; Error holds the first fault
  // met, answered at DONE. A refused block has its Error from the start.
  struct Block {
    BoardGrid Stones{};
    std::optional<std::string> Error;
  };

  std::unique_ptr<TRandom> ownRandom_;
  TRandom& random_;
  std::uint64_t searchSeed_ = 1;
  BoardGrid board_{};
  bool started_ = false;
  std::optional<Block> block_;
  bool otherRule_ = false;  // a rule the engine does not play was announced
  TGameRules rules_;

  // The level's moves, made with SetLevel, and what the manager said of
  // time and memory.
  std::unique_ptr<TLevelMover> mover_;
  std::int64_t turnMs_ = 0;    // timeout_turn; 0 for none given
  std::int64_t matchMs_ = 0;   // timeout_match; 0 for no limit
  std::int64_t leftMs_ = -1;   // time_left; -1 for none given
  std::uint64_t maxNodes_ = 0; // max_node; 0 for none given
};

}  // namespace tavrin
