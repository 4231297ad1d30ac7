// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "tools/tuner.h"

#include <random>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// Results drawn from a known logistic law of two features: the fit finds
// the law's weights again from a start far off, and leaves a fixed weight
// alone.
TEST(Tuner, RecoversTheWeightsBehindTheResults) {
  constexpr double Scale = 100;
  const std::array<double, 3> truth = {40, -25, 17};
  std::mt19937 random(5);
  std::vector<TSample<3>> samples;
  for (int i = 0; i < 20000; ++i) {
    TSample<3> s;
    s.Features = {static_cast<int>(random() % 7), static_cast<int>(random() % 7), static_cast<int>(random() % 7)};
    const double eval = truth[0] * s.Features[0] + truth[1] * s.Features[1] + truth[2] * s.Features[2];
    const double p = TTuner<3>::Predict(eval, Scale);
    s.Result = std::uniform_real_distribution<double>(0, 1)(random) < p ? 1.0f : 0.0f;
    samples.push_back(s);
  }
  const TTuner<3> tuner(samples, 1);
  const std::array<double, 3> start = {5, 5, 17};
  const auto fitted = tuner.Fit(start, {true, true, false}, Scale, 600, 1);
  EXPECT_NEAR(fitted[0], truth[0], 4);
  EXPECT_NEAR(fitted[1], truth[1], 4);
  EXPECT_EQ(fitted[2], start[2]);
  EXPECT_LT(tuner.Loss(fitted, Scale), tuner.Loss(start, Scale));
  // Scaling every weight is the same as scaling the curve: the scale that
  // fits the true weights is the true one.
  EXPECT_NEAR(tuner.FitScale(truth), Scale, 15);
}

}  // namespace
}  // namespace tavrin
