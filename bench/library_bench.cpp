// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The library of past games: reading a folder of 1,000 games as the list
// of 棋谱库… does when it opens (every file's header, moves and check, the
// order, the scores). The counters give the folder's files and bytes.
#include <benchmark/benchmark.h>

#include "bench/library_games.h"

namespace tavrin::bench {
namespace {

void BM_ReadLibrary(benchmark::State& state) {
  static const TLibraryFolder folder;
  std::size_t games = 0;
  for (auto _ : state) {
    const TLibrary library = ReadLibrary(folder.Path());
    games = library.Games.size();
    benchmark::DoNotOptimize(library.Scores.data());
  }
  if (games != LibraryGames) state.SkipWithError("not every game was read");
  state.counters["games"] = static_cast<double>(games);
  state.counters["bytes"] = static_cast<double>(folder.Bytes());
}
BENCHMARK(BM_ReadLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
