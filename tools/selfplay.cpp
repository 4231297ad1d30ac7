// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// tavrin-selfplay: plays one level against another from a set of balanced
// openings, each opening once with either level as black, and prints the
// first level's wins, losses and draws.
//
//   tavrin-selfplay --a 2 --b 1 --games 100 [--jobs 2] [--seed 1] [--verbose]
//
// Level 1 is the rule chain; levels 2 to 4 are the searcher with the node
// budget of its level (no clock: a busy machine plays the same games).
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/game_state.h"
#include "game/random.h"
#include "levels/levels.h"
#include "tools/elo.h"

namespace tavrin {
namespace {

// Openings around the middle (9, 9): black's and white's stones in turn,
// as steps from the middle, black to move after four stones and white after
// three. Drawn at random within two cells of the middle and kept where the
// searcher at level 2, playing itself four times, won both with black and
// with white: neither side starts with a won game.
struct TOpening {
  int Stones;
  int Dx[4];
  int Dy[4];
};
constexpr TOpening Openings[] = {
    {3, {0, 2, -2}, {0, 0, -2}}, {4, {0, 0, -1, -1}, {0, -1, -2, -1}}, {3, {0, 1, 1}, {0, 1, 2}},
    {3, {0, -2, -2}, {0, -2, 0}}, {4, {0, 2, 2, -1}, {0, -2, 1, 0}}, {3, {0, -1, -1}, {0, -2, 2}},
    {3, {0, 1, 2}, {0, -2, -1}}, {4, {0, 1, 1, 0}, {0, -1, 1, -1}}, {3, {0, -1, 2}, {0, 2, 0}},
    {4, {0, -2, 1, 2}, {0, -1, -2, -2}}, {4, {0, 1, 1, 1}, {0, -2, 0, -1}}, {3, {0, 1, 2}, {0, 0, -1}},
    {4, {0, 2, -1, -1}, {0, -1, -2, 2}}, {4, {0, 2, 0, -1}, {0, 2, -2, -2}}, {3, {0, 2, -1}, {0, 2, -1}},
    {3, {0, 1, -2}, {0, -1, 1}}, {4, {0, -2, -2, -1}, {0, 2, -1, -1}}, {4, {0, -2, 0, 0}, {0, 1, -2, 1}},
    {4, {0, -2, 2, -1}, {0, 2, 2, 0}}, {3, {0, 2, -1}, {0, 0, -2}}, {4, {0, -1, 2, 1}, {0, 0, -1, 2}},
    {4, {0, 2, -1, 1}, {0, 1, -2, -2}}, {4, {0, -2, 2, 0}, {0, 0, -2, -2}}, {3, {0, -2, 2}, {0, -1, 1}},
    {4, {0, 1, -2, -1}, {0, -1, -2, 0}}, {3, {0, -1, -1}, {0, -1, -2}}, {3, {0, 2, -1}, {0, 1, 2}},
    {4, {0, -1, 0, 2}, {0, 1, -1, 2}}, {4, {0, 2, -1, 2}, {0, 2, 2, 0}}, {3, {0, -2, 0}, {0, 1, -2}},
    {3, {0, -2, -2}, {0, 2, 0}}, {4, {0, 1, -1, -2}, {0, 1, 1, 1}}, {4, {0, 2, -1, 2}, {0, -1, 1, 0}},
    {3, {0, 2, 0}, {0, -1, 2}}, {3, {0, 1, 1}, {0, 2, 0}}, {3, {0, 1, 1}, {0, -1, -2}},
    {4, {0, 1, -1, 1}, {0, 0, -1, -2}}, {3, {0, 0, -2}, {0, 2, -2}},
};
constexpr int OpeningCount = sizeof(Openings) / sizeof(Openings[0]);
// Each opening once with either level as black.
constexpr int DefaultGames = 2 * OpeningCount;
constexpr int Middle = BoardSize / 2 - 1;

// One side of a game: a level's moves, reproducible from the seed. The
// searching levels keep to their node budgets alone, so that a busy machine
// plays the same games.
class TLevelPlayer {
 public:
  TLevelPlayer(int level, std::uint64_t seed)
      : random_(static_cast<unsigned>(seed)), mover_(level, random_, seed) {}
  void NewGame() { mover_.NewGame(); }
  // The move, and in `claimsWin` whether the player said it wins by force.
  std::optional<Point> Move(const BoardGrid& board, CellCode side, bool& claimsWin) {
    TSearchLimits limits = mover_.Limits();
    limits.TimeMs = 0;
    const TLevelMover::TChoice choice = mover_.Choose(board, side, limits);
    claimsWin = choice.ForcedWin;
    return choice.Move;
  }

 private:
  TSeededRandom random_;
  TLevelMover mover_;
};

struct TTally {
  int Wins = 0;
  int Losses = 0;
  int Draws = 0;
  int WinsAsBlack = 0;
  int WinsAsWhite = 0;
  int FalseClaims = 0;  // games a side said it had won by force and did not win
};

struct TGameEnd {
  CellCode Winner = CellEmpty;  // CellEmpty for a draw
  bool FalseClaim = false;
};

// One game: the winner, and whether a side claimed a forced win it did not
// bring home.
TGameEnd PlayGame(const TOpening& opening, TLevelPlayer& black, TLevelPlayer& white, bool verbose, int game) {
  BoardGrid board{};
  for (int i = 0; i < opening.Stones; ++i)
    board[Middle + opening.Dx[i]][Middle + opening.Dy[i]] = i % 2 == 0 ? CellBlack : CellWhite;
  CellCode side = opening.Stones % 2 == 0 ? CellBlack : CellWhite;
  black.NewGame();
  white.NewGame();
  int moves = opening.Stones;
  bool claimed[2] = {false, false};
  const auto end = [&](CellCode winner) {
    const bool falseClaim = (claimed[0] && winner != CellBlack) || (claimed[1] && winner != CellWhite);
    if (falseClaim) std::fprintf(stderr, "game %d: a forced win was claimed and not won\n", game);
    return TGameEnd{winner, falseClaim};
  };
  while (HasEmptyCell(board)) {
    TLevelPlayer& player = side == CellBlack ? black : white;
    bool claimsWin = false;
    const std::optional<Point> move = player.Move(board, side, claimsWin);
    const CellCode other = Opponent(side);
    if (!move || !OnBoard(*move) || board[move->X][move->Y] != CellEmpty) {
      std::fprintf(stderr, "game %d: illegal move by %s\n", game, side == CellBlack ? "black" : "white");
      return end(other);
    }
    claimed[side == CellBlack ? 0 : 1] |= claimsWin;
    board[move->X][move->Y] = side;
    ++moves;
    if (const auto five = FindFive(board)) {
      if (verbose) std::printf("game %d: %s wins after %d stones\n", game, side == CellBlack ? "black" : "white", moves);
      return end(five->Code);
    }
    side = other;
  }
  if (verbose) std::printf("game %d: draw\n", game);
  return end(CellEmpty);
}

int Usage() {
  std::fprintf(stderr,
               "usage: tavrin-selfplay --a LEVEL --b LEVEL [--games N] [--jobs N] [--seed N] [--verbose]\n"
               "  levels %d..%d; games default %d (each of its %d openings with either level as black)\n",
               LowestLevel, HighestLevel, DefaultGames, OpeningCount);
  return 2;
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
  using namespace tavrin;
  int levelA = 2, levelB = 1, games = DefaultGames, jobs = 1;
  std::uint64_t seed = 1;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--a" && hasValue)
      levelA = std::atoi(argv[++i]);
    else if (arg == "--b" && hasValue)
      levelB = std::atoi(argv[++i]);
    else if (arg == "--games" && hasValue)
      games = std::atoi(argv[++i]);
    else if (arg == "--jobs" && hasValue)
      jobs = std::atoi(argv[++i]);
    else if (arg == "--seed" && hasValue)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--verbose")
      verbose = true;
    else
      return Usage();
  }
  if (!IsLevel(levelA) || !IsLevel(levelB) ||
      games < 1 || jobs < 1)
    return Usage();

  TTally tally;
  std::mutex lock;
  std::atomic<int> next{0};
  const auto worker = [&] {
    for (int game = next++; game < games; game = next++) {
      // Game 2k and 2k+1 play opening k with the colours exchanged.
      const TOpening& opening = Openings[(game / 2) % OpeningCount];
      const bool aIsBlack = game % 2 == 0;
      const std::uint64_t gameSeed = seed * 1000003 + static_cast<std::uint64_t>(game);
      TLevelPlayer a(levelA, gameSeed), b(levelB, gameSeed + 7);
      const TGameEnd result = PlayGame(opening, aIsBlack ? a : b, aIsBlack ? b : a, verbose, game);
      const CellCode winner = result.Winner;
      const CellCode aSide = aIsBlack ? CellBlack : CellWhite;
      std::lock_guard<std::mutex> guard(lock);
      tally.FalseClaims += result.FalseClaim;
      if (winner == CellEmpty) {
        ++tally.Draws;
      } else if (winner == aSide) {
        ++tally.Wins;
        ++(aIsBlack ? tally.WinsAsBlack : tally.WinsAsWhite);
      } else {
        ++tally.Losses;
      }
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();

  const TElo elo = EloOf(tally.Wins, tally.Losses, tally.Draws);
  std::printf("level %d against level %d, %d games: %d wins (%d as black, %d as white), %d losses, %d draws: %.1f%%\n",
              levelA, levelB, games, tally.Wins, tally.WinsAsBlack, tally.WinsAsWhite, tally.Losses, tally.Draws,
              100.0 * elo.Score);
  std::printf("Elo difference %+.0f (95 %% interval %+.0f to %+.0f)\n", elo.Elo, elo.Low, elo.High);
  if (tally.FalseClaims > 0) std::printf("forced wins claimed and not won: %d games\n", tally.FalseClaims);
  return 0;
}
