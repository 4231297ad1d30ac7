// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The transposition table: what the search found out about a position, kept
// under the position's hash key, so that the same position reached by
// another order of moves costs a probe instead of a search, and the best
// move found at a shallower depth is tried first at the next.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "search/position.h"

namespace tavrin {

// How a stored score relates to the true one: an upper bound (no move
// reached alpha), a lower bound (a move reached beta) or exact.
enum TBound : std::uint8_t { BoundNone, BoundUpper, BoundLower, BoundExact };

struct THashEntry {
  std::uint32_t Check = 0;  // the key's upper half: which position holds the slot
  std::uint16_t Generation = 0;
  std::int16_t Move = NoCell;
  std::int32_t Score = 0;
  std::int8_t Depth = 0;
  std::uint8_t Bound = BoundNone;
  std::uint16_t Spare = 0;
};
static_assert(sizeof(THashEntry) == 16);

// One entry a slot, a power of two of slots. Entries of an earlier
// generation count as empty: each search starts a new one, so that a search
// gives the same answer whatever searches came before it.
class THashTable {
 public:
  // As many entries as fit in `bytes`, at least one.
  explicit THashTable(std::size_t bytes) { Resize(bytes); }

  void Resize(std::size_t bytes);
  // Forgets every entry.
  void Clear();
  // Forgets the entries of the searches so far, by a new generation.
  void NextGeneration() {
    if (++generation_ == 0) {
      Clear();
      generation_ = 1;
    }
  }

  // The entry stored for `key` in this generation, if any.
  const THashEntry* Probe(std::uint64_t key) const {
    const THashEntry& e = table_[key & mask_];
    return e.Generation == generation_ && e.Check == static_cast<std::uint32_t>(key >> 32) ? &e : nullptr;
  }

  // Keeps a result for `key` in its slot, unless the slot holds a deeper
  // result of another position from this generation.
  void Store(std::uint64_t key, int depth, int score, TBound bound, int move) {
    THashEntry& e = table_[key & mask_];
    const bool same = e.Generation == generation_ && e.Check == static_cast<std::uint32_t>(key >> 32);
    if (e.Generation == generation_ && !same && e.Depth > depth) return;
    e.Check = static_cast<std::uint32_t>(key >> 32);
    e.Generation = generation_;
    e.Move = static_cast<std::int16_t>(move);
    e.Score = score;
    e.Depth = static_cast<std::int8_t>(std::clamp(depth, -100, 100));
    e.Bound = bound;
  }

 private:
  struct TFree {
    void operator()(THashEntry* table) const { std::free(table); }
  };
  std::unique_ptr<THashEntry[], TFree> table_;
  std::size_t mask_ = 0;
  std::uint16_t generation_ = 0;
};

}  // namespace tavrin
