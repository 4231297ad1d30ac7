// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Fitting evaluation weights to the results of games: the evaluation of
// each position, through a logistic curve, predicts the side to move's
// result (1 a win, 0.5 a draw, 0 a loss), and the weights move to lessen the
// mean squared error of the predictions.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tavrin {

template <int N>
struct TSample {
  std::array<int, N> Features{};
  float Result = 0.5f;  // the side to move's
};

template <int N>
class TTuner {
 public:
  using TWeightsF = std::array<double, N>;

  // `divisor` divides the weighted sum into the evaluation's points.
  TTuner(const std::vector<TSample<N>>& samples, double divisor) : samples_(samples), divisor_(divisor) {}

  double Eval(const TSample<N>& s, const TWeightsF& w) const {
    double sum = 0;
    for (int i = 0; i < N; ++i) sum += w[i] * s.Features[i];
    return sum / divisor_;
  }

  // The mean squared error of the predictions with weights `w` and the
  // curve's scale `k` (points of evaluation per unit of the logistic).
  double Loss(const TWeightsF& w, double k) const {
    double total = 0;
    for (const TSample<N>& s : samples_) {
      const double p = Predict(Eval(s, w), k);
      total += (s.Result - p) * (s.Result - p);
    }
    return samples_.empty() ? 0 : total / static_cast<double>(samples_.size());
  }

  // The scale that fits the weights best, by golden-section search.
  double FitScale(const TWeightsF& w, double low = 1, double high = 1e5) const {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = std::log(low), b = std::log(high);
    for (int i = 0; i < 60; ++i) {
      const double c = b - ratio * (b - a), d = a + ratio * (b - a);
      if (Loss(w, std::exp(c)) < Loss(w, std::exp(d)))
        b = d;
      else
        a = c;
    }
    return std::exp((a + b) / 2);
  }

  // Moves the weights whose `free` flag is set by Adam's steps on the
  // whole sample, `epochs` times, the curve's scale held at `k`; `rate` is
  // the step in units of weight. `pull` adds pull * (w - start)^2 for each
  // weight to the error, which keeps rare features near where they began.
  TWeightsF Fit(TWeightsF w, const std::array<bool, N>& free, double k, int epochs, double rate,
                double pull = 0) const {
    const TWeightsF start = w;
    TWeightsF m{}, v{};
    constexpr double Beta1 = 0.9, Beta2 = 0.999, Epsilon = 1e-12;
    for (int epoch = 1; epoch <= epochs; ++epoch) {
      TWeightsF gradient{};
      for (const TSample<N>& s : samples_) {
        const double p = Predict(Eval(s, w), k);
        // d(error)/d(eval), then the chain rule into each weight.
        const double slope = -2 * (s.Result - p) * p * (1 - p) / (k * divisor_);
        for (int i = 0; i < N; ++i) gradient[i] += slope * s.Features[i];
      }
      for (int i = 0; i < N; ++i) {
        if (!free[i]) continue;
        const double g = gradient[i] / static_cast<double>(samples_.size()) + 2 * pull * (w[i] - start[i]);
        m[i] = Beta1 * m[i] + (1 - Beta1) * g;
        v[i] = Beta2 * v[i] + (1 - Beta2) * g * g;
        const double mHat = m[i] / (1 - std::pow(Beta1, epoch));
        const double vHat = v[i] / (1 - std::pow(Beta2, epoch));
        w[i] -= rate * mHat / (std::sqrt(vHat) + Epsilon);
      }
    }
    return w;
  }

  static double Predict(double eval, double k) { return 1 / (1 + std::exp(-eval / k)); }

 private:
  const std::vector<TSample<N>>& samples_;
  double divisor_;
};

}  // namespace tavrin
