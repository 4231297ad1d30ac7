// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// tavrin-tournament: plays two gomoku brain protocol engines against each other
// from a file of openings, as a tournament manager does, and prints the
// first engine's wins, losses and draws with the Elo difference.
//
//   tavrin-tournament --engine1 "build/engine/pbrain-tavrin --level 4 --seed 1"
//                --engine2 "/path/to/pbrain-other" --openings FILE
//                [--games N] [--turn-ms 1000] [--match-ms 0] [--tolerance-ms 1000]
//                [--nodes1 N] [--nodes2 N] [--memory-mb 64] [--jobs 1]
//                [--board 20] [--max-moves 400] [--sgf FILE] [--verbose]
//
// An engine is a program and its arguments, split on spaces (no shell). Each
// game starts both afresh. The openings file holds one opening a line as "x,y"
// offsets from the centre of the board, the stones alternating black, white,
// black… (e.g. "8,-3, 6,-4, 5,-4"); blank lines and `#` comments are
// skipped. Each opening is played twice, each engine once as black, the
// openings in file order and again from the top when more games are asked
// for; by default every opening of the file is played.
//
// Each engine is told INFO rule 0 (freestyle), timeout_turn, timeout_match,
// max_memory and, with --nodes1 or --nodes2, max_node; and before each move
// time_left. The engine to move after the opening gets it with BOARD … DONE,
// and each move after that with TURN. Five or more in a row wins; a full
// board or --max-moves stones is a draw. An engine loses the game when it
// answers with an occupied or off-board cell, exits, or answers later than
// its time (the turn time, or what is left of the match time, whichever is
// less) plus the tolerance; the losses are counted by reason. With neither a
// turn time nor a match time, only a guard of an hour a move holds.
// --verbose prints a line a game; --sgf writes every game to one file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tools/elo.h"
#include "tools/tournament_games.h"
#include "tools/referee.h"

namespace tavrin {
namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: tavrin-tournament --engine1 COMMAND --engine2 COMMAND --openings FILE [--games N]\n"
               "                    [--turn-ms 1000] [--match-ms 0] [--tolerance-ms 1000] [--nodes1 N]\n"
               "                    [--nodes2 N] [--memory-mb 64] [--jobs 1] [--board 20]\n"
               "                    [--max-moves 400] [--sgf FILE] [--verbose]\n");
  return 2;
}

// Engine 1's results, by colour: [0] as black, [1] as white.
struct TTally {
  int Wins[2] = {0, 0};
  int Losses[2] = {0, 0};
  int Draws[2] = {0, 0};
  int Faults[2][3] = {};  // each engine's losses by time, illegal move and crash
  TMoveTimes Times[2];
};

double Ms(std::int64_t us) { return static_cast<double>(us) / 1000.0; }

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
  using namespace tavrin;
  TTournamentSettings settings;
  std::string openingsPath, sgfPath;
  int games = 0, jobs = 1;
  bool verbose = false, badNumber = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const auto number = [&] {
      char* end = nullptr;
      const long long value = std::strtoll(argv[++i], &end, 10);
      if (*argv[i] == '\0' || *end != '\0' || value < 0) badNumber = true;
      return value;
    };
    if (arg == "--verbose")
      verbose = true;
    else if (!hasValue)
      return Usage();
    else if (arg == "--engine1" || arg == "--engine2")
      settings.Engines[arg == "--engine1" ? 0 : 1].Command = argv[++i];
    else if (arg == "--nodes1" || arg == "--nodes2")
      settings.Engines[arg == "--nodes1" ? 0 : 1].Nodes = number();
    else if (arg == "--openings")
      openingsPath = argv[++i];
    else if (arg == "--sgf")
      sgfPath = argv[++i];
    else if (arg == "--games")
      games = static_cast<int>(number());
    else if (arg == "--jobs")
      jobs = static_cast<int>(number());
    else if (arg == "--turn-ms")
      settings.TurnMs = number();
    else if (arg == "--match-ms")
      settings.MatchMs = number();
    else if (arg == "--tolerance-ms")
      settings.ToleranceMs = number();
    else if (arg == "--memory-mb")
      settings.MemoryBytes = number() * 1024 * 1024;
    else if (arg == "--board")
      settings.BoardSize = static_cast<int>(number());
    else if (arg == "--max-moves")
      settings.MaxMoves = static_cast<int>(number());
    else
      return Usage();
  }
  if (badNumber || settings.Engines[0].Command.empty() || settings.Engines[1].Command.empty() ||
      openingsPath.empty() || jobs < 1 || settings.BoardSize < TReferee::MinSize ||
      settings.BoardSize > TReferee::MaxSize || settings.MaxMoves < 1)
    return Usage();

  std::string error;
  const std::vector<TOpening> openings = ReadOpenings(openingsPath, settings.BoardSize, error);
  if (openings.empty()) {
    std::fprintf(stderr, "tavrin-tournament: %s\n", error.c_str());
    return 1;
  }
  if (games == 0) games = 2 * static_cast<int>(openings.size());

  const auto report = [&](const TGameRecord& game) {
    if (!verbose) return;
    const char* outcome = game.Winner < 0 ? "draw" : game.Winner == 0 ? "engine1 wins" : "engine2 wins";
    std::printf("game %d: opening %d (line %d), engine%d black: %s by %s after %d moves%s%s; "
                "max move %.1f / %.1f ms\n",
                game.Game + 1, game.Opening + 1, openings[static_cast<std::size_t>(game.Opening)].LineNumber,
                game.FirstIsBlack ? 1 : 2, outcome, NameOf(game.End),
                static_cast<int>(game.Moves.size()) - game.OpeningStones, game.Detail.empty() ? "" : ": ",
                game.Detail.c_str(), Ms(game.Times[0].MaxUs), Ms(game.Times[1].MaxUs));
    std::fflush(stdout);
  };
  const std::vector<TGameRecord> records = PlayTournament(settings, openings, games, jobs, report);

  TTally tally;
  std::string sgf;
  for (const TGameRecord& game : records) {
    const int colour = game.FirstIsBlack ? 0 : 1;
    if (game.Winner < 0)
      ++tally.Draws[colour];
    else
      ++(game.Winner == 0 ? tally.Wins : tally.Losses)[colour];
    const int fault = game.End == TEnd::Time ? 0 : game.End == TEnd::Illegal ? 1 : game.End == TEnd::Crash ? 2 : -1;
    if (fault >= 0) ++tally.Faults[1 - game.Winner][fault];
    for (int e = 0; e < 2; ++e) {
      tally.Times[e].Moves += game.Times[e].Moves;
      tally.Times[e].TotalUs += game.Times[e].TotalUs;
      tally.Times[e].MaxUs = std::max(tally.Times[e].MaxUs, game.Times[e].MaxUs);
    }
    sgf += SgfOf(game, settings);
  }
  if (!sgfPath.empty() && !(std::ofstream(sgfPath) << sgf))
    std::fprintf(stderr, "tavrin-tournament: cannot write %s\n", sgfPath.c_str());

  const int wins = tally.Wins[0] + tally.Wins[1];
  const int losses = tally.Losses[0] + tally.Losses[1];
  const int draws = tally.Draws[0] + tally.Draws[1];
  const TElo elo = EloOf(wins, losses, draws);
  std::printf("engine1: %s\nengine2: %s\n", settings.Engines[0].Command.c_str(), settings.Engines[1].Command.c_str());
  std::printf("%d games: engine1 %d wins, %d losses, %d draws (as black %d-%d-%d, as white %d-%d-%d): %.1f%%\n",
              games, wins, losses, draws, tally.Wins[0], tally.Losses[0], tally.Draws[0], tally.Wins[1],
              tally.Losses[1], tally.Draws[1], 100.0 * elo.Score);
  std::printf("Elo difference %+.0f (95 %% interval %+.0f to %+.0f)\n", elo.Elo, elo.Low, elo.High);
  for (int e = 0; e < 2; ++e) {
    const TMoveTimes& times = tally.Times[e];
    std::printf("engine%d: lost by time %d, illegal move %d, crash %d; move time max %.1f ms, mean %.1f ms\n",
                e + 1, tally.Faults[e][0], tally.Faults[e][1], tally.Faults[e][2], Ms(times.MaxUs),
                times.Moves > 0 ? Ms(times.TotalUs) / times.Moves : 0.0);
  }
  return 0;
}
