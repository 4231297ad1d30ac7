// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The limits of one search: the node count, the clock and the stop flag,
// and the smaller budgets of its phases.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace tavrin {

class TSearchBudget {
 public:
  using TClock = std::chrono::steady_clock;

  // Starts counting: `nodeLimit` 0 and `timeMs` 0 mean no such limit.
  void Start(std::uint64_t nodeLimit, std::int64_t timeMs, const std::atomic<bool>* stop) {
    nodes_ = 0;
    nodeLimit_ = nodeLimit;
    stop_ = stop;
    aborted_ = false;
    hasDeadline_ = timeMs > 0;
    deadline_ = TClock::now() + std::chrono::milliseconds(timeMs);
    phaseNodes_ = 0;
    phaseDeadline_ = deadline_;
    hasPhaseDeadline_ = hasDeadline_;
  }

  // A phase may spend at most `nodes` more nodes and `timeShare` of the
  // time left (when there is a time limit); it is over when either runs out
  // or the whole search stops. 0 nodes: no phase limit.
  void StartPhase(std::uint64_t nodes, double timeShare) {
    phaseNodes_ = nodes == 0 ? 0 : nodes_ + nodes;
    phaseOver_ = false;
    hasPhaseDeadline_ = hasDeadline_;
    if (hasDeadline_) {
      const auto left = deadline_ - TClock::now();
      phaseDeadline_ = TClock::now() + std::chrono::duration_cast<TClock::duration>(left * timeShare);
    }
  }
  void EndPhase() {
    phaseNodes_ = 0;
    phaseOver_ = false;
    hasPhaseDeadline_ = false;
  }

  // Counts one node. True when the work in hand must stop: the search or
  // the phase is over.
  bool Tick() {
    ++nodes_;
    if (nodeLimit_ != 0 && nodes_ >= nodeLimit_) aborted_ = true;
    if (phaseNodes_ != 0 && nodes_ >= phaseNodes_) phaseOver_ = true;
    if ((nodes_ & 255) == 0) {
      if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) aborted_ = true;
      if (hasDeadline_ || hasPhaseDeadline_) {
        const auto now = TClock::now();
        if (hasDeadline_ && now >= deadline_) aborted_ = true;
        if (hasPhaseDeadline_ && now >= phaseDeadline_) phaseOver_ = true;
      }
    }
    return aborted_ || phaseOver_;
  }
  bool Over() const { return aborted_ || phaseOver_; }
  bool Aborted() const { return aborted_; }
  std::uint64_t Nodes() const { return nodes_; }

 private:
  std::uint64_t nodes_ = 0;
  std::uint64_t nodeLimit_ = 0;
  std::uint64_t phaseNodes_ = 0;
  const std::atomic<bool>* stop_ = nullptr;
  bool aborted_ = false;
  bool phaseOver_ = false;
  bool hasDeadline_ = false;
  bool hasPhaseDeadline_ = false;
  TClock::time_point deadline_{};
  TClock::time_point phaseDeadline_{};
};

}  // namespace tavrin
