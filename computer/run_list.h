// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The lists of runs (two or three stones of one side next to each other along
// a line) that one computer move collects and its run rules read.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/board.h"

namespace tavrin {

inline constexpr int RunListCapacity = 1001;

// A run: its start cell (the end with the smaller row, or for DirEast the
// smaller column) and its direction.
struct RunEntry {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  tavrin::Direction Direction = DirNone;
};

// A fixed-capacity list that keeps its entries in the order they were added.
// Once full, further runs are dropped without notice.
class TRunList {
 public:
  void Clear() { count_ = 0; }
  void Add(int x, int y, Direction d) {
    if (count_ < RunListCapacity) slots_[count_++] = RunEntry{x, y, d};
  }
  std::span<const RunEntry> Entries() const { return {slots_.data(), static_cast<std::size_t>(count_)}; }

 private:
  std::array<RunEntry, RunListCapacity> slots_;
  int count_ = 0;
};

struct TRunLists {
  TRunList ComputerTwos;
  TRunList ComputerThrees;
  TRunList HumanThrees;
};

}  // namespace tavrin
