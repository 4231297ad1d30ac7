// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "game/random.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace tavrin {

// Draws either advance an engine seeded with the clock's tick count or step through a script that
// throws rather than return an unfit value.
TClockRandom::TClockRandom()
    : engine_(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

int TClockRandom::Draw(int n) {
  // Both bounds are inclusive, so n = 1 always gives 0.
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

int TScriptedRandom::Draw(int n) {
  if (next_ >= script_.size())
    throw std::logic_error("scripted random: draw " + std::to_string(next_ + 1) +
                           " asked for, script has " + std::to_string(script_.size()));
  // The position moves on before the range check, so a rejected value still counts in Used().
  const int value = script_[next_++];
  if (value < 0 || value >= n)
    throw std::logic_error("scripted random: " + std::to_string(value) + " is outside 0.." +
                           std::to_string(n - 1));
  return value;
}

}  // namespace tavrin
