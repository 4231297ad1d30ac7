// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The computer's levels, in one place: their range, names and limits, and
// who plays at each. Level 1 is the chain of rules, which answers at once;
// levels 2 to 4 search, each within a node budget (the same moves on every
// machine) and a wall-time cap (never slower than stated on a busy one).
// The window, pbrain-tavrin and the self-play runner all make their
// players and moves here; a new level is a new row of the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/board.h"
#include "game/message.h"
#include "game/random.h"
#include "levels/search_player.h"
#include "match/player.h"
#include "search/searcher.h"

namespace tavrin {

struct TLevel {
  int Number;
  TMessageId Name;       // as the game's menu shows it
  TSearchLimits Limits;   // none for the chain of rules
  // The time a move usually takes, in milliseconds: its node budget's time
  // on bench/search_bench.cpp's mid-game positions (BM_LevelMove), as the
  // documents and the help texts state it. 0 for the chain of rules.
  int TypicalMs = 0;
  // Under a tournament manager's clock the level spends the time it is
  // given instead of stopping at its node budget.
  bool SpendsTheClock = false;
  bool Searches() const { return Limits.Nodes > 0; }
};

inline constexpr int LowestLevel = 1;
inline constexpr int HighestLevel = 4;
// The search table of each searching level.
inline constexpr std::size_t LevelTableBytes = std::size_t{32} << 20;

// Every level, the weakest first.
std::span<const TLevel> Levels();
bool IsLevel(int number);
// The level `number`, which IsLevel accepts.
const TLevel& LevelOf(int number);
// A level written as its number ("1" to "4"); nothing for anything else.
std::optional<int> ParseLevel(std::string_view text);

// The searching levels' figures as the README, the manual pages and the
// help texts give them, each from the table: a level's figure alone
// ("0.03 s", "25,000") or every searching level's, the weakest first
// ("3 ms, 0.03 s and 0.5 s").
enum class TLevelFigure {
  TypicalTime,  // TypicalMs
  TimeCap,      // Limits.TimeMs
  Nodes,        // Limits.Nodes
};
std::string LevelFigure(const TLevel& level, TLevelFigure figure);
std::string SearchingLevelsFigure(TLevelFigure figure);

// The players of a new game in the window: the chain of rules at level 1,
// the searcher from level 2 up, both playing by `rules`. Chance decisions
// come from `random`, which must outlive them; a searching level draws a
// fresh seed from it for each game, so that its choices among moves of
// nearly equal worth vary from game to game. `post` hands a search's answer
// back to the asker's thread.
TPlayers MakeLevelPlayers(int level, TRandom& random, const TPost& post, const TGameRules& rules = {});

// The hint's player: the strongest level, within the same limits, and the
// same hint for the same position, by `rules`.
std::unique_ptr<TPlayer> MakeHintPlayer(const TPost& post, const TGameRules& rules = {});

// A level's moves, chosen at once on the caller's thread: the engine's and
// the self-play runner's player.
class TLevelMover {
 public:
  // `random` draws the chain's chance decisions and must outlive the mover;
  // `seed` chooses the searcher's moves among those of nearly equal worth.
  TLevelMover(int level, TRandom& random, std::uint64_t seed);
  ~TLevelMover();

  int Level() const { return level_; }
  // The limits the level searches with (none at level 1).
  const TSearchLimits& Limits() const { return LevelOf(level_).Limits; }

  // Forgets what earlier games taught the searcher.
  void NewGame();
  // The search table's size, for a searching level.
  void Resize(std::size_t tableBytes);
  // The rule and board size played from now on (freestyle on 20 lines
  // until set).
  void SetRules(const TGameRules& rules);
  const TGameRules& Rules() const { return rules_; }

  struct TChoice {
    std::optional<Point> Move;  // nothing only on a full board
    bool ForcedWin = false;     // the searcher found a forced win
  };
  // The move of `side` on `board`, which holds no five; a searching level
  // keeps to `limits`. The move is always an empty cell of the board's
  // size, and under renju never a forbidden point of black.
  TChoice Choose(const BoardGrid& board, CellCode side, const TSearchLimits& limits);

 private:
  int level_;
  TRandom& random_;
  TGameRules rules_;
  std::unique_ptr<TSearcher> searcher_;
};

}  // namespace tavrin
