// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A library folder of 1,000 games for the library's benchmarks, made once
// from a fixed seed: the three rules in turn, 20 to 150 moves each unless a
// five comes first, the player against the levels and an engine, a game a
// minute. TAVRIN_BENCH_KEEP=1 keeps the folder and prints where it is.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/random.h"
#include "game/rules.h"
#include "record/library.h"
#include "record/sgf.h"

namespace tavrin::bench {

namespace fs = std::filesystem;

constexpr int LibraryGames = 1000;

// A game of random stones, none of them black's forbidden move under renju.
inline TRecord RandomGame(int index, TRandom& random) {
  constexpr TRule Rules[] = {TRule::Freestyle, TRule::Standard, TRule::Renju};
  const TRule rule = Rules[index % 3];
  TRecord record;
  record.Rule = rule;
  record.Size = UsualBoardSize(rule);
  record.Date = "2026-12-18";
  const TRecordPlayer person{TPlayerKind::Person, ""};
  const TRecordPlayer opponent =
      index % 5 == 4 ? TRecordPlayer{TPlayerKind::Engine, "pbrain-bench 1.0"}
                     : TRecordPlayer{TPlayerKind::Level, std::to_string(1 + index % 4)};
  record.Black = index % 2 == 0 ? person : opponent;
  record.White = index % 2 == 0 ? opponent : person;
  BoardGrid board{};
  const int moves = 20 + random.Draw(131);
  for (int n = 0; n < moves; ++n) {
    const CellCode colour = ColourOfMove(static_cast<std::size_t>(n));
    Point cell;
    TMoveOutcome outcome;
    do {
      // Near the middle, as games are played.
      cell = {record.Size / 2 - 5 + random.Draw(11), record.Size / 2 - 5 + random.Draw(11)};
      if (board[cell.X][cell.Y] != CellEmpty) continue;
      outcome = JudgeMove(board, record.Size, rule, cell, colour);
      if (outcome.Result != TMoveResult::Forbidden) break;
    } while (true);
    board[cell.X][cell.Y] = colour;
    record.Moves.push_back({cell, {}});
    if (outcome.Result == TMoveResult::Win) break;
  }
  if (CheckRecord(record).Error != TRecordError::None) std::abort();
  return record;
}

class TLibraryFolder {
 public:
  TLibraryFolder() : path_(fs::temp_directory_path() / ("tavrin-library-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
    TSeededRandom random(2026);
    for (int i = 0; i < LibraryGames; ++i) {
      // A game a minute from 2026-12-18 00:00 on.
      const std::string stamp = LibraryStamp(2026, 12, 18 + i / 1440, i / 60 % 24, i % 60, 0);
      const std::string text = WriteSgf(RandomGame(i, random));
      std::ofstream(path_ / LibraryFileName(stamp, 1), std::ios::binary) << text;
      bytes_ += text.size();
    }
  }
  ~TLibraryFolder() {
    if (std::getenv("TAVRIN_BENCH_KEEP")) {
      std::printf("library kept in %s\n", path_.c_str());
      return;
    }
    fs::remove_all(path_);
  }
  const fs::path& Path() const { return path_; }
  std::size_t Bytes() const { return bytes_; }

 private:
  fs::path path_;
  std::size_t bytes_ = 0;
};

}  // namespace tavrin::bench
