// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search/threats.h"

#include <algorithm>
#include <cstdlib>

#include "search/ranked_cells.h"

namespace tavrin {

namespace {

// Salts that keep the cached results of the two searches and the two
// attackers apart.
constexpr std::uint64_t VcfSalt[2] = {0x243f6a8885a308d3ULL, 0x13198a2e03707344ULL};
constexpr std::uint64_t VctSalt[2] = {0xa4093822299f31d0ULL, 0x082efa98ec4e6c89ULL};

// Closeness of two cells: 4 for neighbours down to 0 at five cells or more.
int Closeness(int a, int b) {
  // A missing cell counts as far away, so the lookup of a previous move that does not exist adds
  // nothing to a rank.
  if (a == NoCell || b == NoCell) return 0;
  const Point p = PointOf(a), q = PointOf(b);
  // The distance is the larger of the two offsets, so a diagonal step counts as one: offsets 3 and
  // 1 give distance 3 and closeness 2.
  const int d = std::max(std::abs(p.X - q.X), std::abs(p.Y - q.Y));
  return d >= 5 ? 0 : 5 - d;
}

}  // namespace

// Rounds the size down to a power of two, so that `key & mask_` can stand in for a modulo: 100000
// entries become 65536. Zero still gives one entry.
TThreatCache::TThreatCache(std::size_t entries) {
  std::size_t size = 1;
  while (size * 2 <= entries) size *= 2;
  entries_.assign(size, TEntry{});
  mask_ = size - 1;
}

void TThreatCache::Clear() { std::fill(entries_.begin(), entries_.end(), TEntry{}); }

// A win within some depth also holds for a larger one, and a failure also holds for a smaller one.
// A win stored at 6 answers a probe at 8 but not at 4; a failure stored at 6 answers 4 but not 8.
int TThreatCache::Probe(std::uint64_t key, int depth) const {
  const TEntry& e = entries_[key & mask_];
  if (e.Key != key) return -1;
  if (e.Win) return e.Depth <= depth ? 1 : -1;
  return e.Depth >= depth ? 0 : -1;
}

// Each key has a single slot, and the newest result overwrites whatever was there. The full key is
// kept so that Probe can tell apart keys that share a slot. The depth must fit in eight signed
// bits.
void TThreatCache::Store(std::uint64_t key, int depth, bool win) {
  TEntry& e = entries_[key & mask_];
  e.Key = key;
  e.Depth = static_cast<std::int8_t>(depth);
  e.Win = win;
}

int FindShape(const TPosition& position, CellCode side, TShape shape) {
  // The count answers the common miss without a walk over the board.
  if (position.ShapeCount(side, shape) == 0) return NoCell;
  for (int cell : TPosition::BoardCells())
    if (position.IsEmpty(cell) && position.ShapeAt(side, cell) == shape) return cell;
  return NoCell;
}

int FindPlayable(const TPosition& position, CellCode side, TShape shape) {
  if (!position.Restricted(side)) return FindShape(position, side, shape);
  if (position.ShapeCount(side, shape) == 0) return NoCell;
  for (int cell : TPosition::BoardCells())
    if (position.IsEmpty(cell) && position.ShapeAt(side, cell) == shape && !position.IsForbidden(cell)) return cell;
  return NoCell;
}

// For an unrestricted side the count alone decides; the board is scanned only when some of the
// counted cells might be forbidden.
bool HasPlayable(const TPosition& position, CellCode side, TShape shape) {
  if (position.ShapeCount(side, shape) == 0) return false;
  return !position.Restricted(side) || FindPlayable(position, side, shape) != NoCell;
}

int FivePointThrough(const TPosition& position, int cell, CellCode side) {
  for (int dir = 0; dir < 4; ++dir) {
    // Two cells of one five lie at most four steps apart, so this range covers each five that
    // contains `cell`.
    for (int k = -4; k <= 4; ++k) {
      const int q = cell + k * LineStep[dir];
      if (k != 0 && position.IsEmpty(q) && position.LineAt(side, q, dir) == TLine::Five) return q;
    }
  }
  return NoCell;
}

// Works from one open-four cell, but keeps a move only if no playable open four is left anywhere
// on the board. With stones on columns 5 to 7 of an open row, 4 and 8 pass, while 3 fails because
// 8 still makes an open four. Results are appended to `out`, which is not cleared here.
void OpenFourDefences(TPosition& position, CellCode attacker, TSearchBudget& budget, TDefenceList& out) {
  const CellCode defender = Opponent(attacker);
  const int target = FindPlayable(position, attacker, TShape::OpenFour);
  if (target == NoCell) return;
  // At most 1 + 4 * 8 = 33 candidates, so this list cannot overflow.
  TDefenceList tried;
  tried.Add(target);
  for (int dir = 0; dir < 4; ++dir) {
    const TLine line = position.LineAt(attacker, target, dir);
    if (line != TLine::Four && line != TLine::OpenFour) continue;
    for (int k = -4; k <= 4; ++k) {
      const int q = target + k * LineStep[dir];
      if (k != 0 && position.IsEmpty(q)) tried.Add(q);
    }
  }
  for (int i = 0; i < tried.Size; ++i) {
    const int cell = tried.Cells[i];
    if (!position.Playable(cell, defender)) continue;
    position.Make(cell, defender);
    budget.Tick();
    const bool stops = !HasPlayable(position, attacker, TShape::OpenFour);
    position.Unmake();
    if (stops) out.Add(cell);
  }
}

// The nodes write `first` only on a win, so it is reset here and a failed search leaves NoCell.
// `path` is not cleared; the caller passes an empty list.
bool TThreatSearch::Vcf(CellCode attacker, int depth, int* first, TDefenceList* path) {
  if (first != nullptr) *first = NoCell;
  return VcfNode(attacker, depth, first, path);
}

bool TThreatSearch::Vct(CellCode attacker, int depth, int* first) {
  if (first != nullptr) *first = NoCell;
  return VctNode(attacker, depth, first);
}

// Plays one four and the block it forces, then searches on from there. The caller has already
// taken this four off `depth`. Both stones are taken back before returning, whatever the result.
bool TThreatSearch::PlayFour(CellCode attacker, int cell, int depth, TDefenceList* path) {
  position_.Make(cell, attacker);
  budget_.Tick();
  const int block = FivePointThrough(position_, cell, attacker);
  bool win = false;
  if (block != NoCell && !position_.Playable(block, Opponent(attacker))) {
    win = true;  // the defender may not block: five next move
  } else if (block != NoCell) {
    position_.Make(block, Opponent(attacker));
    budget_.Tick();
    win = VcfNode(attacker, depth, nullptr, path);
    position_.Unmake();
  }
  position_.Unmake();
  // Added after the recursion has returned, so the path runs from the end of the win back to its
  // start.
  if (win && path != nullptr) {
    path->Add(cell);
    path->Add(block);
  }
  return win;
}

bool TThreatSearch::VcfNode(CellCode attacker, int depth, int* first, TDefenceList* path) {
  const CellCode defender = Opponent(attacker);
  // A five wins at once, so it is tested before the budget and the depth.
  if (position_.ShapeCount(attacker, TShape::Five) > 0) {
    if (first != nullptr) *first = FindShape(position_, attacker, TShape::Five);
    if (path != nullptr) path->Add(FindShape(position_, attacker, TShape::Five));
    return true;
  }
  if (budget_.Over()) return false;
  if (position_.ShapeCount(defender, TShape::Five) > 0) {
    // The defender has a four: block it, and only with a four of our own.
    if (position_.ShapeCount(defender, TShape::Five) > 1) return false;
    const int block = FindShape(position_, defender, TShape::Five);
    // If the attacker may not play the blocking cell, the defender's five cannot be stopped.
    if (!position_.Playable(block, attacker)) return false;
    const TShape shape = position_.ShapeAt(attacker, block);
    // The block stops the defender's only five and makes an open four in the same move, so the win
    // needs no further search.
    if (shape == TShape::OpenFour) {
      if (first != nullptr) *first = block;
      if (path != nullptr) path->Add(block);
      return true;
    }
    if (!IsFour(shape) || depth <= 0) return false;
    const bool win = PlayFour(attacker, block, depth - 1, path);
    if (win && first != nullptr) *first = block;
    return win;
  }
  // Tested before the depth, so an open four costs none: a ladder of n fours that ends in one is
  // found at depth n - 1.
  if (HasPlayable(position_, attacker, TShape::OpenFour)) {
    const int four = FindPlayable(position_, attacker, TShape::OpenFour);
    if (first != nullptr) *first = four;
    if (path != nullptr) {
      // The open four and the cells that would stop it.
      path->Add(four);
      for (int dir = 0; dir < 4; ++dir) {
        // Relies on the order of the TLine values: kinds from Four upward count.
        if (position_.LineAt(attacker, four, dir) < TLine::Four) continue;
        for (int k = -4; k <= 4; ++k) {
          const int q = four + k * LineStep[dir];
          if (k != 0 && position_.IsEmpty(q)) path->Add(q);
        }
      }
    }
    return true;
  }
  if (depth <= 0) return false;
  // Without a four to play there is nothing to search, and the counts show it before the board is
  // scanned.
  const int fours = position_.ShapeCount(attacker, TShape::Four) + position_.ShapeCount(attacker, TShape::FourThree);
  if (fours == 0) return false;
  const std::uint64_t key = position_.Hash() ^ VcfSalt[SideIndex(attacker)];
  // The cache holds only yes or no. A caller that wants the first move skips it, and one that
  // wants the path can use a cached failure but must search a cached win again.
  if (first == nullptr) {
    const int known = cache_.Probe(key, depth);
    if (known == 0 || (known == 1 && path == nullptr)) return known == 1;
  }
  TRankedCells<64> moves;
  const int last = position_.LastCell(1);
  for (int cell : TPosition::BoardCells()) {
    if (!position_.IsEmpty(cell)) continue;
    const TShape shape = position_.ShapeAt(attacker, cell);
    if (!IsFour(shape) || !position_.Playable(cell, attacker)) continue;
    // Each term outweighs those after it: a four-three beats any closeness, and a step of
    // closeness beats any value because values are capped at 4095. Closeness 3 with value 100
    // ranks 12388, above closeness 2 with a capped value at 12287.
    const int rank = (shape == TShape::FourThree ? 1 << 20 : 0) + Closeness(cell, last) * 4096 +
                     std::min(position_.ValueAt(attacker, cell), 4095);
    moves.Add(cell, rank);
  }
  moves.Sort();
  for (int i = 0; i < moves.Size; ++i) {
    if (PlayFour(attacker, moves.Cells[i], depth - 1, path)) {
      if (first != nullptr) *first = moves.Cells[i];
      if (!budget_.Over()) cache_.Store(key, depth, true);
      return true;
    }
    // A failure after the budget ran out proves nothing, so it must not reach the cache.
    if (budget_.Over()) return false;
  }
  cache_.Store(key, depth, false);
  return false;
}

bool TThreatSearch::VctNode(CellCode attacker, int depth, int* first) {
  const CellCode defender = Opponent(attacker);
  if (position_.ShapeCount(attacker, TShape::Five) > 0) {
    if (first != nullptr) *first = FindShape(position_, attacker, TShape::Five);
    return true;
  }
  if (budget_.Over()) return false;
  if (position_.ShapeCount(defender, TShape::Five) > 0) {
    // Forced to block; the threats already on the board may still carry on.
    if (position_.ShapeCount(defender, TShape::Five) > 1) return false;
    const int block = FindShape(position_, defender, TShape::Five);
    if (!position_.Playable(block, attacker)) return false;
    // The forced block costs no depth, but VctReply accepts it only if it leaves the attacker with
    // a threat.
    position_.Make(block, attacker);
    budget_.Tick();
    const bool win = VctReply(attacker, depth);
    position_.Unmake();
    if (win && first != nullptr) *first = block;
    return win;
  }
  if (HasPlayable(position_, attacker, TShape::OpenFour)) {
    if (first != nullptr) *first = FindPlayable(position_, attacker, TShape::OpenFour);
    return true;
  }
  // Runs before the depth test, so even a node at depth 0 gets a full search by fours. It also
  // fills `first` on a win.
  if (VcfNode(attacker, VctVcfDepth, first, nullptr)) return true;
  if (depth <= 0 || budget_.Over()) return false;
  const std::uint64_t key = position_.Hash() ^ VctSalt[SideIndex(attacker)];
  if (first == nullptr) {
    const int known = cache_.Probe(key, depth);
    if (known >= 0) return known == 1;
  }
  TRankedCells<48> moves;
  const int last = position_.LastCell(1);
  for (int cell : TPosition::BoardCells()) {
    if (!position_.IsEmpty(cell)) continue;
    const TShape shape = position_.ShapeAt(attacker, cell);
    int rank = 0;
    // Plain fours rank below threes here, since wins by fours alone were just searched for. Shapes
    // that threaten nothing are skipped: the `continue` goes on to the next cell.
    switch (shape) {
      case TShape::FourThree: rank = 4 << 20; break;
      case TShape::DoubleThree: rank = 3 << 20; break;
      case TShape::Four: rank = 1 << 20; break;
      case TShape::Three: rank = 2 << 20; break;
      default: continue;
    }
    if (!position_.Playable(cell, attacker)) continue;
    // Adds half of the cell's worth to the defender: 3000 and 2000 give 4000. The sum stays far
    // below 1 << 20, so it orders cells only within a shape.
    rank += Closeness(cell, last) * 8192 +
            std::min(position_.ValueAt(attacker, cell) + position_.ValueAt(defender, cell) / 2, 8191);
    moves.Add(cell, rank);
  }
  moves.Sort();
  for (int i = 0; i < moves.Size; ++i) {
    position_.Make(moves.Cells[i], attacker);
    budget_.Tick();
    const bool win = VctReply(attacker, depth - 1);
    position_.Unmake();
    // Checked before `win`, so that no result from a search cut short is cached or reported.
    if (budget_.Over()) return false;
    if (win) {
      if (first != nullptr) *first = moves.Cells[i];
      cache_.Store(key, depth, true);
      return true;
    }
  }
  cache_.Store(key, depth, false);
  return false;
}

// The defender's turn after an attacker's move: true only if each reply tried still loses. A move
// that leaves neither a five nor a playable open four to threaten forces nothing and fails.
bool TThreatSearch::VctReply(CellCode attacker, int depth) {
  const CellCode defender = Opponent(attacker);
  if (position_.ShapeCount(defender, TShape::Five) > 0) return false;
  if (budget_.Over()) return false;
  if (position_.ShapeCount(attacker, TShape::Five) > 0) {
    if (position_.ShapeCount(attacker, TShape::Five) > 1) return true;
    const int block = FindShape(position_, attacker, TShape::Five);
    if (!position_.Playable(block, defender)) return true;
    position_.Make(block, defender);
    budget_.Tick();
    const bool win = VctNode(attacker, depth, nullptr);
    position_.Unmake();
    return win;
  }
  if (!HasPlayable(position_, attacker, TShape::OpenFour)) return false;
  // A three: the defender wins first with fours of its own, or must stop it.
  if (VcfNode(defender, DefenderVcfDepth, nullptr, nullptr)) return false;
  // The defender's search also answers false when cut short, which must not pass for having no
  // win.
  if (budget_.Over()) return false;
  TDefenceList replies;
  OpenFourDefences(position_, attacker, budget_, replies);
  // The defender may also play a four first and gain a move, so its fours are tried too, without
  // duplicates.
  for (int cell : TPosition::BoardCells())
    if (position_.IsEmpty(cell) && IsFour(position_.ShapeAt(defender, cell)) && !replies.Contains(cell) &&
        position_.Playable(cell, defender))
      replies.Add(cell);
  // With a reply dropped from the list, the win would be unproven.
  if (replies.Overflow) return false;
  // An empty list means nothing stops the open four, and the attacker wins.
  for (int i = 0; i < replies.Size; ++i) {
    position_.Make(replies.Cells[i], defender);
    budget_.Tick();
    const bool win = VctNode(attacker, depth, nullptr);
    position_.Unmake();
    if (!win || budget_.Over()) return false;
  }
  return true;
}

}  // namespace tavrin
