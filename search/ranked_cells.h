// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Cells with their ranks, on the stack: the move lists of the searches,
// sorted highest rank first, with no allocation while searching.
#pragma once

#include <cstdint>

namespace tavrin {

template <int Capacity>
struct TRankedCells {
  std::int16_t Cells[Capacity];
  std::int32_t Ranks[Capacity];
  int Size = 0;

  // When full, the new cell replaces the lowest-ranked one if it ranks higher.
  void Add(int cell, int rank) {
    if (Size == Capacity) {
      int low = 0;
      for (int i = 1; i < Size; ++i)
        if (Ranks[i] < Ranks[low]) low = i;
      if (Ranks[low] >= rank) return;
      Cells[low] = static_cast<std::int16_t>(cell);
      Ranks[low] = rank;
      return;
    }
    Cells[Size] = static_cast<std::int16_t>(cell);
    Ranks[Size++] = rank;
  }

  // Highest rank first; equal ranks keep their order (insertion sort: the
  // lists are short or nearly sorted).
  void Sort() {
    for (int i = 1; i < Size; ++i) {
      const std::int16_t c = Cells[i];
      const std::int32_t r = Ranks[i];
      int j = i - 1;
      for (; j >= 0 && Ranks[j] < r; --j) {
        Cells[j + 1] = Cells[j];
        Ranks[j + 1] = Ranks[j];
      }
      Cells[j + 1] = c;
      Ranks[j + 1] = r;
    }
  }

  bool Contains(int cell) const {
    for (int i = 0; i < Size; ++i)
      if (Cells[i] == cell) return true;
    return false;
  }
};

}  // namespace tavrin
