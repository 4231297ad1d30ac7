// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The searcher: nodes per second on mid-game positions, the time of one
// move at each level, and the time to find each forced win of the tests;
// and nodes per second on renju's middle games on 15 lines, searched under
// each rule, against freestyle's figure on the same positions.
//   build/bench/tavrin_search_bench

#include <benchmark/benchmark.h>

#include "search/tests/forced_wins.h"
#include "game/game_state.h"
#include "bench/positions.h"
#include "levels/levels.h"
#include "search/searcher.h"

namespace tavrin::bench {
namespace {

// Whether neither side can make a five or an open four at once.
bool Quiet(const BoardGrid& board) {
  BoardGrid probe = board;
  return !ForEachCell([&](int x, int y) {
    if (board[x][y] != CellEmpty) return false;
    for (CellCode side : {CellBlack, CellWhite}) {
      if (MakesFive(board, x, y, side)) return true;
      probe[x][y] = side;
      int fivePoints = 0;
      ForEachCell([&](int u, int v) { fivePoints += probe[u][v] == CellEmpty && MakesFive(probe, u, v, side); });
      probe[x][y] = CellEmpty;
      if (fivePoints >= 2) return true;
    }
    return false;
  });
}

// A game of the searcher against itself with a small budget, from a few
// stones in the middle, stopped at the first move from `stones` on where
// neither side has a four or an open three to answer and nothing is decided.
struct TNamedBoard {
  const char* Name;
  BoardGrid Board;
  CellCode Side;  // to move
};

TNamedBoard Played(const char* name, std::uint64_t seed, int stones, const TGameRules& rules = {}) {
  BoardGrid board{};
  const int middle = rules.Size == BoardSize ? 9 : rules.Size / 2;
  board[middle][middle] = CellBlack;
  board[middle + 1][middle + static_cast<int>(seed % 3) - 1] = CellWhite;
  TSearcher searcher(std::size_t{1} << 22, seed);
  searcher.SetRules(rules);
  CellCode side = CellBlack;
  for (int placed = 2; placed < 300; ++placed) {
    if (placed >= stones && Quiet(board)) {
      // and no quick forced result: a search that uses all it is given.
      TSearcher probe(std::size_t{1} << 22, seed);
      probe.SetRules(rules);
      const TSearchResult r = probe.Search(board, side, {0, 20'000});
      if (r.Nodes >= 20'000 && !r.ForcedWin && r.Score > -500'000) return {name, board, side};
    }
    const Point move = searcher.Search(board, side, {0, 3000}).Move;
    board[move.X][move.Y] = side;
    side = Opponent(side);
  }
  return {name, board, side};
}

std::vector<TNamedBoard> MidGames() {
  return {{"chain early", EarlyPosition().Board, CellWhite},
          Played("self-play 20", 1, 20),
          Played("self-play 40", 2, 40),
          Played("self-play 60", 3, 60)};
}

// Nodes per second with a fixed node budget, under `rules`.
void BM_SearchNodesUnder(benchmark::State& state, const TNamedBoard& board, TGameRules rules) {
  TSearcher searcher(LevelTableBytes, 1);
  searcher.SetRules(rules);
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    const TSearchResult result = searcher.Search(board.Board, board.Side, {0, 200'000});
    nodes += result.Nodes;
    benchmark::DoNotOptimize(result.Move);
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

// The same under today's rule, freestyle on 20 lines.
void BM_SearchNodes(benchmark::State& state, const TNamedBoard& board) { BM_SearchNodesUnder(state, board, {}); }

// One move at a level: the figure the level's node budget is set by, beside
// the usual time the level table states for it.
void BM_LevelMove(benchmark::State& state, const TNamedBoard& board) {
  const int level = static_cast<int>(state.range(0));
  TSearcher searcher(LevelTableBytes, 1);
  TSearchLimits limits = LevelOf(level).Limits;
  limits.TimeMs = 0;  // the node budget alone
  for (auto _ : state) benchmark::DoNotOptimize(searcher.Search(board.Board, board.Side, limits).Move);
  state.counters["table ms"] = LevelOf(level).TypicalMs;
}

void BM_ForcedWin(benchmark::State& state, const BoardGrid& board) {
  TSearcher searcher(LevelTableBytes, 1);
  bool found = true;
  for (auto _ : state) found &= searcher.Search(board, CellBlack, {0, 1'000'000}).ForcedWin;
  if (!found) state.SkipWithError("no forced win found");
}

const bool Registered = [] {
  for (const TNamedBoard& b : MidGames()) {
    benchmark::RegisterBenchmark((std::string("BM_SearchNodes/") + b.Name).c_str(), BM_SearchNodes, b)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_LevelMove/") + b.Name).c_str(), BM_LevelMove, b)
        ->DenseRange(2, HighestLevel)
        ->Unit(benchmark::kMillisecond);
  }
  // Quiet middle games of renju on 15 lines, each searched under every
  // rule: renju's figure against freestyle's on the same positions.
  constexpr TGameRules Renju{TRule::Renju, MinBoardSize};
  for (const TNamedBoard& b : {Played("renju 20", 4, 20, Renju), Played("renju 30", 5, 30, Renju),
                               Played("renju 40", 6, 40, Renju)}) {
    for (const TRule rule : {TRule::Freestyle, TRule::Standard, TRule::Renju}) {
      const std::string name = "BM_SearchNodesUnder/" + std::string(b.Name) + "/" + std::string(RuleName(rule));
      benchmark::RegisterBenchmark(name.c_str(), BM_SearchNodesUnder, b, TGameRules{rule, MinBoardSize})
          ->Unit(benchmark::kMillisecond);
    }
  }
  for (const auto& win : testing::ForcedWins())
    benchmark::RegisterBenchmark((std::string("BM_ForcedWin/") + win.Name).c_str(), BM_ForcedWin, win.Board)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace tavrin::bench
