// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Positions for the benchmarks, made the same way on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/random.h"

namespace tavrin::bench {

// A small, fast generator with a fixed seed, so that every benchmark
// iteration can replay the same draws.
class TFixedRandom final : public TRandom {
 public:
  explicit TFixedRandom(std::uint64_t seed) : seed_(seed), state_(seed) {}
  void Reset() { state_ = seed_; }
  int Draw(int n) override;
  std::uint32_t Next();

 private:
  std::uint64_t seed_;
  std::uint64_t state_;
};

struct BenchPosition {
  BoardGrid Board{};
  int Stones = 0;
  std::string Description;
};

// The computer to move (CellWhite) in each: no five on the board.
// About 10 stones, from a game of the computer against itself.
BenchPosition EarlyPosition();
// About 80 stones, from a game of the computer against itself.
BenchPosition MidGamePosition();
// About 200 stones: random stones of alternating sides that never make five
// nor leave a cell on which a stone would make five.
BenchPosition LatePosition();

// Black to move on a 15 x 15 board under renju: the middle games of two
// games of two engines, 28, 38 and 62 stones, with two forbidden points
// (double threes), one (a double three) and two (double fours).
std::vector<BenchPosition> RenjuPositions();

}  // namespace tavrin::bench
