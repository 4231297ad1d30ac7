// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The random source behind every chance decision of the game.
#pragma once

#include <cstddef>
#include <random>
#include <vector>

namespace tavrin {

class TRandom {
 public:
  virtual ~TRandom() = default;
  // An integer drawn uniformly from 0..n-1 (n >= 1).
  virtual int Draw(int n) = 0;
};

// The generator the program plays with: seeded once from the clock.
class TClockRandom final : public TRandom {
 public:
  TClockRandom();
  int Draw(int n) override;

 private:
  std::mt19937 engine_;
};

// A reproducible generator: the same seed gives the same draws, for tests
// and tools that need many of them.
class TSeededRandom final : public TRandom {
 public:
  explicit TSeededRandom(unsigned seed) : engine_(seed) {}
  int Draw(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

// Hands out a fixed script of draws, so that a test can pin every random
// decision. A draw past the end of the script, or a scripted value outside
// 0..n-1, throws std::logic_error: the test asked for more or other draws
// than it expected.
class TScriptedRandom final : public TRandom {
 public:
  explicit TScriptedRandom(std::vector<int> script) : script_(std::move(script)) {}
  int Draw(int n) override;
  std::size_t Used() const { return next_; }
  bool Exhausted() const { return next_ == script_.size(); }

 private:
  std::vector<int> script_;
  std::size_t next_ = 0;
};

}  // namespace tavrin
