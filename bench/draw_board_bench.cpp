// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// DrawBoard: composing the whole board picture, and the main window's full
// redraw of it, on the mid-game position. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>

#include "BoardRender.h"
#include "UnitMainForm.h"
#include "positions.h"

namespace {

void BM_RenderBoard(benchmark::State& state) {
  tavrin::TSilentView view;
  tavrin::TGameState game(view);
  game.Board = tavrin::bench::MidGamePosition().Board;
  const qreal ratio = static_cast<qreal>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(tavrin::RenderBoard(game, ratio));
}
BENCHMARK(BM_RenderBoard)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_DrawBoard(benchmark::State& state) {
  tavrin::TClockRandom random;
  TMainForm form(random);
  form.show();
  while (!form.windowHandle() || !form.windowHandle()->isExposed()) QApplication::processEvents();
  form.Game.Board = tavrin::bench::MidGamePosition().Board;
  for (auto _ : state) form.DrawBoard();
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
