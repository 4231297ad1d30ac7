// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The evaluation of a quiet position: for the side to move and for its
// opponent, how many lines through empty cells make each line pattern, how
// many empty cells make each threat shape and each pair of strongest lines,
// each count with its weight.
// The weights are tuned by tavrin-tune from the results of games.
#pragma once

#include <array>

#include "search/position.h"

namespace tavrin {

// The features, in the order of the weights: the mover's line counts, the
// opponent's, the mover's shape counts, the opponent's, the mover's pair
// counts, the opponent's.
inline constexpr int FeatureCount = 2 * LineKinds + 2 * ShapeKinds + 2 * PairKinds;
inline constexpr int ShapeFeatures = 2 * LineKinds;
inline constexpr int PairFeatures = ShapeFeatures + 2 * ShapeKinds;
using TFeatures = std::array<int, FeatureCount>;
using TWeights = std::array<int, FeatureCount>;

// The weighted sum is divided by this, so that weights can be finer than
// one point.
inline constexpr int WeightScale = 2;

// The tuned weights.
const TWeights& EvalWeights();

TFeatures FeaturesOf(const TPosition& position, CellCode side);

// The worth of the position to `side`, the side to move, in points.
int Evaluate(const TPosition& position, CellCode side, const TWeights& weights = EvalWeights());

}  // namespace tavrin
