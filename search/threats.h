// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Threat-space search: wins by continuous fours (VCF) and by threes and
// fours (VCT), and the moves that defend against the threats on the board.
#pragma once

#include <cstdint>
#include <vector>

#include "search/position.h"
#include "search/search_budget.h"

namespace tavrin {

// Remembers positions already worked out, keyed by position, attacker and
// kind of search. A fixed array, allocated once.
class TThreatCache {
 public:
  explicit TThreatCache(std::size_t entries);
  void Clear();
  // 1 proven win, 0 proven no win at this depth, -1 unknown.
  int Probe(std::uint64_t key, int depth) const;
  void Store(std::uint64_t key, int depth, bool win);

 private:
  struct TEntry {
    std::uint64_t Key = 0;
    std::int8_t Depth = 0;
    bool Win = false;
  };
  std::vector<TEntry> entries_;
  std::uint64_t mask_;
};

// A list of cells on the stack: no allocation while searching.
template <int Capacity>
struct TCellList {
  std::int16_t Cells[Capacity];
  int Size = 0;
  bool Overflow = false;
  void Add(int cell) {
    if (Size < Capacity)
      Cells[Size++] = static_cast<std::int16_t>(cell);
    else
      Overflow = true;
  }
  bool Contains(int cell) const {
    for (int i = 0; i < Size; ++i)
      if (Cells[i] == cell) return true;
    return false;
  }
};
using TDefenceList = TCellList<64>;

// The first empty cell (in board order) where `side` has `shape`; NoCell if none.
int FindShape(const TPosition& position, CellCode side, TShape shape);
// The same, among the cells `side` may play (for black under renju, no
// forbidden point).
int FindPlayable(const TPosition& position, CellCode side, TShape shape);
// Whether `side` has a cell with `shape` that it may play.
bool HasPlayable(const TPosition& position, CellCode side, TShape shape);
// The empty cell, on a line through `cell`, where `side` would make five.
int FivePointThrough(const TPosition& position, int cell, CellCode side);

// The moves of `defender` that leave the attacker with no open-four cell
// (the cell of an open three's open four, or where two fours meet): the
// cells that change that cell's lines, tried one by one. The defender's own
// fours are not among them, nor cells the defender may not play.
void OpenFourDefences(TPosition& position, CellCode attacker, TSearchBudget& budget, TDefenceList& out);

class TThreatSearch {
 public:
  TThreatSearch(TPosition& position, TSearchBudget& budget, TThreatCache& cache)
      : position_(position), budget_(budget), cache_(cache) {}

  // Whether `attacker`, to move, wins by fours alone, within `depth` fours.
  // On a win, `first` gets the first four (or the five). A search cut short
  // by the limits answers false.
  // With `path`, also the cells of the win found: the attacker's fours and
  // the defender's blocks, where a defence has to be looked for.
  bool Vcf(CellCode attacker, int depth, int* first = nullptr, TDefenceList* path = nullptr);
  // Whether `attacker`, to move, wins by fours and threes: `depth` counts
  // the threats, each followed by every defence that keeps the attacker from
  // an open four, and a defender that has a VCF of its own refutes a three.
  bool Vct(CellCode attacker, int depth, int* first = nullptr);

 private:
  bool VcfNode(CellCode attacker, int depth, int* first, TDefenceList* path);
  bool PlayFour(CellCode attacker, int cell, int depth, TDefenceList* path);
  bool VctNode(CellCode attacker, int depth, int* first);
  bool VctReply(CellCode attacker, int depth);

  TPosition& position_;
  TSearchBudget& budget_;
  TThreatCache& cache_;
};

// How deep the searches go: fours in a VCF, threats in a VCT, and the
// fours of the defender's own VCF that a three must allow for.
inline constexpr int VcfDepth = 24;
inline constexpr int VctVcfDepth = 12;
inline constexpr int DefenderVcfDepth = 10;
// Fours in the VCF searches at the nodes inside the alpha-beta tree.
inline constexpr int NodeVcfDepth = 8;

}  // namespace tavrin
