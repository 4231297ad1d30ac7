// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Games between two outside engines, driven the way a tournament manager
// drives them: two fresh processes a game, START, the limits as INFO lines,
// the opening with BOARD … DONE, then TURN after TURN, every stone judged by
// the referee and every reply awaited with a deadline.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/board.h"
#include "tools/referee.h"

namespace tavrin {

struct TEngineSetup {
  std::string Command;     // program and arguments, split on spaces
  std::int64_t Nodes = 0;  // sent as INFO max_node when not 0
};

struct TTournamentSettings {
  std::array<TEngineSetup, 2> Engines;
  int BoardSize = 20;
  int MaxMoves = 400;             // stones on the board, the opening's too, that end a game drawn
  std::int64_t TurnMs = 1000;     // INFO timeout_turn; 0 for none
  std::int64_t MatchMs = 0;       // INFO timeout_match, each engine's time for a game; 0 for none
  std::int64_t ToleranceMs = 1000;  // a reply this much later than its time still counts
  std::int64_t MemoryBytes = 64 << 20;  // INFO max_memory; 0 for no limit
};

// With neither a turn time nor a match time, a move may take this long: a
// guard against a hung engine.
inline constexpr std::int64_t NoLimitMs = 3'600'000;

// How a game ended. The last three are faults of the engine that was to
// move, which loses the game.
enum class TEnd { Five, Full, MaxMoves, Time, Illegal, Crash };
const char* NameOf(TEnd end);

struct TMoveTimes {
  int Moves = 0;
  std::int64_t TotalUs = 0;
  std::int64_t MaxUs = 0;
};

struct TGameRecord {
  int Game = 0;
  int Opening = 0;            // its index among the openings
  bool FirstIsBlack = true;   // whether engine 1 (index 0) played black
  int Winner = -1;            // the winning engine's index, -1 for a draw
  TEnd End = TEnd::Full;
  std::string Detail;         // what went wrong, for a fault
  std::vector<Point> Moves;   // every stone in order, the opening's first
  int OpeningStones = 0;
  std::array<TMoveTimes, 2> Times;  // each engine's replies with a move
};

// One game of the opening, engine 1 as black or as white.
TGameRecord PlayGame(const TTournamentSettings& settings, const std::vector<Point>& opening, bool firstIsBlack);

// `games` games, `jobs` at a time: game g plays opening g / 2 (cycling
// through the list) with engine 1 as black when g is even. `finished` is
// called for each game as it ends, never for two at once. The records come
// back in game order.
std::vector<TGameRecord> PlayTournament(const TTournamentSettings& settings, const std::vector<TOpening>& openings,
                                        int games, int jobs,
                                        const std::function<void(const TGameRecord&)>& finished);

// The game as an SGF game tree (GM[4]); several of them make a collection.
std::string SgfOf(const TGameRecord& record, const TTournamentSettings& settings);

}  // namespace tavrin
