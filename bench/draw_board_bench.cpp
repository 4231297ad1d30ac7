// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// DrawBoard: composing the whole board picture, and the main window's full
// redraw of it, on the mid-game position. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QWindow>

#include "ui/BoardRender.h"
#include "ui/UnitMainForm.h"
#include "bench/positions.h"

namespace {

void BM_RenderBoard(benchmark::State& state) {
  tavrin::TSilentView view;
  tavrin::TGameState game(view);
  game.Board = tavrin::bench::MidGamePosition().Board;
  const qreal ratio = static_cast<qreal>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(tavrin::RenderBoard(game, ratio));
}
BENCHMARK(BM_RenderBoard)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Argument 0: the plain board; 1: with the last-move marks and the
// coordinates (the M and C keys) on.
void BM_DrawBoard(benchmark::State& state) {
  // The view options of the user running it are neither read nor changed.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/nonexistent/tavrin-bench"));
  tavrin::TClockRandom random;
  TMainForm form(random);
  form.show();
  while (!form.windowHandle() || !form.windowHandle()->isExposed()) QApplication::processEvents();
  const tavrin::BoardGrid position = tavrin::bench::MidGamePosition().Board;
  form.Game.Board = position;
  // The last two stones of the position, as if just played.
  int recorded = 0;
  for (int x = tavrin::BoardSize - 1; x >= 0 && recorded < 2; --x)
    for (int y = tavrin::BoardSize - 1; y >= 0 && recorded < 2; --y)
      if (position[x][y] != tavrin::CellEmpty) {
        form.History.Record({x, y}, position[x][y]);
        ++recorded;
      }
  if (state.range(0) == 1) {
    form.ToggleLastMoveMarks();
    form.ToggleCoordinates();
  }
  for (auto _ : state) form.DrawBoard();
}
BENCHMARK(BM_DrawBoard)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
