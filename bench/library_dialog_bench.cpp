// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// 棋谱库… over a folder of 1,000 games: the dialog made and shown, the
// library read and every row and score filled in, on the offscreen platform.
#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include "bench/library_games.h"
#include "ui/LibraryDialog.h"

namespace tavrin::bench {
namespace {

void BM_OpenLibraryDialog(benchmark::State& state) {
  static const TLibraryFolder folder;
  const QString path = QString::fromStdString(folder.Path().string());
  for (auto _ : state) {
    TLibraryDialog dialog(path);
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.Games->topLevelItemCount());
  }
}
BENCHMARK(BM_OpenLibraryDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
