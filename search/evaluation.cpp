// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search/evaluation.h"

namespace tavrin {

namespace {

// By line pattern (none, closed one, open one, closed two, open two, closed
// three, open three, four, open four, five), by shape (quiet, three, double
// three, four, four-three, open four, five) and by pair of strongest lines
// (see PairOf), for the mover and then for the opponent.
constexpr TWeights Tuned = {
    // the mover's lines
    0, 3, 9, 12, 36, 36, 120, 135, 900, 9000,
    // the opponent's lines
    0, -2, -6, -8, -24, -24, -80, -90, -600, -6000,
    // the mover's shapes
    0, 0, 480, 0, 1500, 3600, 18000,
    // the opponent's shapes
    0, 0, -320, 0, -1000, -2400, -12000,
    // the mover's pairs
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // the opponent's pairs
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

}  // namespace

const TWeights& EvalWeights() { return Tuned; }

TFeatures FeaturesOf(const TPosition& position, CellCode side) {
  TFeatures features{};
  const CellCode sides[2] = {side, Opponent(side)};
  for (int s = 0; s < 2; ++s) {
    for (int line = 0; line < LineKinds; ++line)
      features[s * LineKinds + line] = position.CountOfLines(sides[s], static_cast<TLine>(line));
    for (int shape = 0; shape < ShapeKinds; ++shape)
      features[ShapeFeatures + s * ShapeKinds + shape] = position.ShapeCount(sides[s], static_cast<TShape>(shape));
    for (int pair = 0; pair < PairKinds; ++pair)
      features[PairFeatures + s * PairKinds + pair] = position.CountOfPairs(sides[s], pair);
  }
  return features;
}

int Evaluate(const TPosition& position, CellCode side, const TWeights& weights) {
  const TFeatures features = FeaturesOf(position, side);
  long long sum = 0;
  for (int i = 0; i < FeatureCount; ++i) sum += static_cast<long long>(weights[i]) * features[i];
  return static_cast<int>(sum / WeightScale);
}

}  // namespace tavrin
