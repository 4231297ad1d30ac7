// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search/evaluation.h"

namespace tavrin {

namespace {

// By line pattern (none, closed one, open one, closed two, open two, closed
// three, open three, four, open four, five), by shape (quiet, three, double
// three, four, four-three, open four, five) and by pair of strongest lines
// (see PairOf), for the mover and then for the opponent. Fitted by
// tavrin-tune to the quiet positions of the searcher's games against
// itself and against a stronger engine; the weights of fives, open fours
// and pairs too rare to fit are kept as set.
constexpr TWeights Tuned = {
    // the mover's lines
    0, -30, -59, 131, 174, 508, 1065, 2401, 900, 9000,
    // the opponent's lines
    0, 30, 81, -247, -199, -368, -458, -1667, -1527, -6000,
    // the mover's shapes
    0, 300, 578, 1492, 9728, 3600, 18000,
    // the opponent's shapes
    0, -319, -301, -1583, -3692, -3222, -12000,
    // the mover's pairs
    0, 1016, 891, -366, 148, -65, -2256, -934, -60, -832, 2635, -872,
    -214, -395, 125, 1578, -1203, -186, -715, 429, 480, 4042, -2614, -421,
    543, 765, 539, 98, -6446, -939, -1467, -946, 3132, 5502, 8228, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0,
    // the opponent's pairs
    0, -2952, -210, 913, -166, -30, 1579, 2182, 315, 1118, -1532, 629,
    191, 415, 61, -1806, 175, 53, 245, -531, -98, -3357, 3463, -25,
    -373, -671, -999, 19, 6705, 3105, 330, -1533, -2834, -3149, -2692, 4976,
    7777, 8157, 963, -458, -2969, -3919, 386, 10952, -1616, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0,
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
