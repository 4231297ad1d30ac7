// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A match's score as an Elo difference with its 95 % interval, from the
// spread of the games' results (a win 1, a draw one half, a loss 0).
#pragma once

#include <cmath>
#include <limits>

namespace tavrin {

struct TElo {
  double Score = 0.5;  // the first player's share of the points
  double Elo = 0;      // its Elo difference to the second; ±infinity at 0 or 1
  double Low = 0;      // the 95 % interval of that difference
  double High = 0;
};

inline double EloOfScore(double score) {
  constexpr double Edge = 1e-9;  // rounding's distance from a sweep
  if (score <= Edge) return -std::numeric_limits<double>::infinity();
  if (score >= 1 - Edge) return std::numeric_limits<double>::infinity();
  return -400.0 * std::log10(1.0 / score - 1.0);
}

// `wins`, `losses` and `draws` of the first player; at least one game.
inline TElo EloOf(int wins, int losses, int draws) {
  const double games = wins + losses + draws;
  const double score = (wins + 0.5 * draws) / games;
  const double variance = (wins * (1 - score) * (1 - score) + losses * score * score +
                           draws * (0.5 - score) * (0.5 - score)) /
                          games;
  // Wilson's interval, which stays inside 0 to 1 and gives a clean sweep a
  // finite bound.
  constexpr double Z = 1.959964;
  const double z2n = Z * Z / games;
  const double centre = (score + z2n / 2) / (1 + z2n);
  const double half = Z * std::sqrt(variance / games + z2n / (4 * games)) / (1 + z2n);
  return {score, EloOfScore(score), EloOfScore(centre - half), EloOfScore(centre + half)};
}

}  // namespace tavrin
