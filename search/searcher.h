// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The searching computer player: threat-space search for forced wins and
// defences, then alpha-beta with iterative deepening over an evaluation of
// the line patterns kept up to date move by move. One thread, bounded
// memory, no allocation while it searches.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/board.h"
#include "game/rules.h"

namespace tavrin {

inline constexpr int VarietyStones = 12;

struct TSearchLimits {
  std::int64_t TimeMs = 0;   // stop after this long; 0 for no time limit
  std::uint64_t Nodes = 0;   // stop after this many nodes; 0 for no limit
  // Up to this many points of the evaluation added to each first move, by
  // the seed, while the board holds fewer than VarietyStones stones: moves
  // of nearly equal worth in the opening are then chosen differently from
  // seed to seed, so that games differ. Never changes a win or a loss found.
  int Variety = 0;
};

struct TSearchResult {
  Point Move;                // always an empty cell of the board searched
  int Score = 0;             // from the mover's side; large and positive for a forced win
  int Depth = 0;             // the last depth searched completely
  std::uint64_t Nodes = 0;
  bool ForcedWin = false;    // a forced win for the mover was found
};

class TSearcher {
 public:
  // `tableBytes` bounds the transposition table; `seed` breaks ties, so that
  // the same position, node budget and seed give the same move.
  TSearcher(std::size_t tableBytes, std::uint64_t seed);
  ~TSearcher();
  TSearcher(const TSearcher&) = delete;
  TSearcher& operator=(const TSearcher&) = delete;

  // The rule and board size searched under from now on (freestyle on 20
  // lines until set): the moves stay on the board; only exactly five wins
  // where the rule says so; black under renju never plays a forbidden
  // point, and white wins where black could only block on one.
  void SetRules(const TGameRules& rules);
  const TGameRules& Rules() const;

  // Sets the table's size (INFO max_memory); not while searching.
  void Resize(std::size_t tableBytes);
  // Forgets what earlier searches learnt (a new game).
  void Clear();
  // Forgets as Clear does, and breaks ties by `seed` from now on.
  void Reseed(std::uint64_t seed);

  // The best move for `side` (CellBlack or CellWhite) on `board`, which
  // has an empty cell and no five. Returns when a limit is reached, when
  // `*stop` is or becomes true (set from any thread), or when the result is
  // certain, with the best move found so far; never takes longer than 10 ms
  // past a time limit or a stop. The flag belongs to the caller, one per
  // search, so that a stop given before the search has begun is not lost.
  TSearchResult Search(const BoardGrid& board, CellCode side, const TSearchLimits& limits,
                       const std::atomic<bool>* stop = nullptr);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

}  // namespace tavrin
