// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "tools/elo.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

TEST(Elo, ScoresAndIntervals) {
  // An even match is no difference, its interval symmetric.
  const TElo even = EloOf(20, 20, 0);
  EXPECT_DOUBLE_EQ(even.Score, 0.5);
  EXPECT_NEAR(even.Elo, 0, 1e-9);
  EXPECT_NEAR(even.Low, -even.High, 1e-9);
  // 75 % is +190.8 Elo; over 40 games its interval is 69 to 313.
  const TElo ahead = EloOf(30, 10, 0);
  EXPECT_NEAR(ahead.Elo, 190.85, 0.01);
  EXPECT_NEAR(ahead.Low, 69.03, 0.05);
  EXPECT_NEAR(ahead.High, 312.66, 0.05);
  // Draws count half and narrow the interval.
  const TElo drawn = EloOf(10, 10, 20);
  EXPECT_NEAR(drawn.Elo, 0, 1e-9);
  EXPECT_LT(drawn.High, even.High);
  // A clean sweep has no finite difference, but a finite lower bound.
  const TElo sweep = EloOf(76, 0, 0);
  EXPECT_TRUE(std::isinf(sweep.Elo) && sweep.Elo > 0);
  EXPECT_NEAR(sweep.Low, 518.5, 0.1);
  EXPECT_TRUE(std::isinf(sweep.High));
  EXPECT_TRUE(std::isinf(EloOf(0, 5, 0).Elo) && EloOf(0, 5, 0).Elo < 0);
}

}  // namespace
}  // namespace tavrin
