// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Timings of the computer's move and of the five-in-a-row scan on three
// positions, and of the renju check of every empty point on three positions
// of renju games. Every iteration starts from the same board and the same
// draws.

#include <benchmark/benchmark.h>

#include "computer/computer_move.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "game/rules.h"
#include "bench/positions.h"

namespace tavrin::bench {
namespace {

void BM_ComputerMove(benchmark::State& state, const BenchPosition& position) {
  TFixedRandom random(42);
  for (auto _ : state) {
    random.Reset();
    benchmark::DoNotOptimize(ComputerMove(position.Board, CellComputer, random));
    benchmark::ClobberMemory();
  }
  state.SetLabel(position.Description);
}

void BM_CheckFive(benchmark::State& state, const BenchPosition& position) {
  TSilentView view;
  TGameState game(view);
  for (auto _ : state) {
    game.Board = position.Board;
    benchmark::DoNotOptimize(game.CheckFive(false));
    benchmark::ClobberMemory();
  }
  state.SetLabel(position.Description);
}

// The forbidden points of a whole position, black to move: the rate is
// positions a second, beside it the empty points a second.
void BM_ForbiddenPoints(benchmark::State& state, const BenchPosition& position) {
  const int size = UsualBoardSize(TRule::Renju);
  std::size_t forbidden = 0;
  for (auto _ : state) {
    const std::vector<TForbiddenPoint> points = ForbiddenPoints(position.Board, size);
    forbidden = points.size();
    benchmark::DoNotOptimize(points.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["empty_points"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * (size * size - position.Stones), benchmark::Counter::kIsRate);
  state.counters["forbidden"] = static_cast<double>(forbidden);
  state.SetLabel(position.Description);
}

const BenchPosition Early = EarlyPosition();
const BenchPosition MidGame = MidGamePosition();
const BenchPosition Late = LatePosition();

BENCHMARK_CAPTURE(BM_ComputerMove, early, Early)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerMove, mid_game, MidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComputerMove, late, Late)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckFive, early, Early)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckFive, mid_game, MidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CheckFive, late, Late)->Unit(benchmark::kMicrosecond);

const std::vector<BenchPosition> Renju = RenjuPositions();
BENCHMARK_CAPTURE(BM_ForbiddenPoints, renju_28, Renju[0])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ForbiddenPoints, renju_38, Renju[1])->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ForbiddenPoints, renju_62, Renju[2])->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin::bench
