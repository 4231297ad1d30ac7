// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The search: first the threats at the root (a five, a four to block, a
// win by fours or by threes, the opponent's such wins to stop), then
// alpha-beta (negamax with principal variation search) with iterative
// deepening, a transposition table and moves ordered by their pattern
// values. Inside the tree a side facing a four only blocks it, and a side
// facing an open three only defends it or plays fours, also for a few
// plies past the horizon.
#include "search/searcher.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "search/control.h"
#include "search/evaluation.h"
#include "search/position.h"
#include "search/ranked_cells.h"
#include "search/threats.h"

namespace tavrin {

namespace {

constexpr int Win = 1'000'000;
constexpr int MaxPly = 96;
constexpr int WinBound = Win - 2 * MaxPly;  // scores past this are wins found
constexpr int EvalLimit = Win / 4;
constexpr int Infinity = Win + 1;
constexpr int MaxDepth = 40;
constexpr std::size_t ThreatCacheEntries = std::size_t{1} << 16;
// Moves searched at a node that faces no threat, by rank; more when all of
// them lose.
constexpr int Branching = 14;
constexpr int RootBranching = 40;
// Fours in the VCF searches inside the tree, and at its leaves.
constexpr int NodeVcfDepth = 8;
constexpr int LeafVcfDepth = 6;
// How far past its depth a line goes on while the side to move faces an
// open three: its defences and fours are searched to here, then the line
// is evaluated. Mutual threes and fours otherwise branch without end.
constexpr int QuiescenceFloor = -4;
// Added to the rank of the moves that may stop the opponent's VCF.
constexpr int Focus = 1 << 28;
// Threat searches at the root: depth in threats, share of the node budget.
constexpr int RootVctDepth = 7;
constexpr int DefenceVctDepth = 5;
constexpr std::uint64_t UnlimitedNominal = 4'000'000;

constexpr std::uint64_t WhiteToMove = 0x9d39247e33776d41ULL;

enum TBound : std::uint8_t { BoundNone, BoundUpper, BoundLower, BoundExact };

struct TTableEntry {
  std::uint32_t Check = 0;
  std::uint16_t Generation = 0;
  std::int16_t Move = NoCell;
  std::int32_t Score = 0;
  std::int8_t Depth = 0;
  std::uint8_t Bound = BoundNone;
  std::uint16_t Spare = 0;
};
static_assert(sizeof(TTableEntry) == 16);

std::uint64_t Mix(std::uint64_t v) {
  v ^= v >> 33;
  v *= 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  v *= 0xc4ceb9fe1a85ec53ULL;
  v ^= v >> 33;
  return v;
}

int ScoreToTable(int score, int ply) {
  if (score >= WinBound) return score + ply;
  if (score <= -WinBound) return score - ply;
  return score;
}
int ScoreFromTable(int score, int ply) {
  if (score >= WinBound) return score - ply;
  if (score <= -WinBound) return score + ply;
  return score;
}

// Moves with their ranks: every cell fits.
using TMoveList = TRankedCells<BoardSize * BoardSize>;

bool IsFour(TShape shape) { return shape == TShape::Four || shape == TShape::FourThree; }

}  // namespace

struct TSearcher::TImpl {
  TImpl(std::size_t tableBytes, std::uint64_t seed) : Cache(ThreatCacheEntries) {
    Resize(tableBytes);
    Reseed(seed);
  }

  void Reseed(std::uint64_t seed) {
    for (int cell = 0; cell < PaddedCells; ++cell) {
      const std::uint64_t draw = Mix(seed * 0x2545f4914f6cdd1dULL + static_cast<std::uint64_t>(cell));
      Tie[cell] = static_cast<std::int32_t>(draw & 63);
      Taste[cell] = static_cast<std::int32_t>((draw >> 6) & 0xffff);
    }
  }

  // The bonus of a first move in this search: 0 to Variety, by the seed.
  int Bonus(int cell) const { return Variety <= 0 ? 0 : Taste[cell] % (Variety + 1); }

  void Resize(std::size_t tableBytes) {
    std::size_t entries = 1;
    while (entries * 2 * sizeof(TTableEntry) <= tableBytes) entries *= 2;
    Mask = entries - 1;
    Clear();
  }

  // A table of zero bytes (no entry of any generation) from the system's
  // zeroed pages: nothing is written now, so even a large table costs no
  // time and takes memory only as the search reaches it.
  void Clear() {
    Table.reset();  // the old table goes before the new one comes
    Table.reset(static_cast<TTableEntry*>(std::calloc(Mask + 1, sizeof(TTableEntry))));
    if (!Table) throw std::bad_alloc();
    Generation = 0;
  }

  // A new generation for each search: entries of earlier searches are not
  // read, so that a search gives the same answer whatever came before it.
  void NextGeneration() {
    if (++Generation == 0) {
      Clear();
      Generation = 1;
    }
  }

  TSearchResult Run(const BoardGrid& board, CellCode side, const TSearchLimits& limits,
                    const std::atomic<bool>* stop);

  std::uint64_t Key(CellCode side) const { return Position.Hash() ^ (side == CellWhite ? WhiteToMove : 0); }
  TTableEntry* Probe(std::uint64_t key) {
    TTableEntry& e = Table[key & Mask];
    return e.Generation == Generation && e.Check == static_cast<std::uint32_t>(key >> 32) ? &e : nullptr;
  }
  void Store(std::uint64_t key, int depth, int score, TBound bound, int move, int ply) {
    TTableEntry& e = Table[key & Mask];
    const bool same = e.Generation == Generation && e.Check == static_cast<std::uint32_t>(key >> 32);
    if (e.Generation == Generation && !same && e.Depth > depth) return;
    e.Check = static_cast<std::uint32_t>(key >> 32);
    e.Generation = Generation;
    e.Move = static_cast<std::int16_t>(move);
    e.Score = ScoreToTable(score, ply);
    e.Depth = static_cast<std::int8_t>(std::clamp(depth, -100, 100));
    e.Bound = bound;
  }

  int Evaluate(CellCode side) const { return std::clamp(tavrin::Evaluate(Position, side), -EvalLimit, EvalLimit); }

  int Rank(CellCode side, int cell) const {
    const int attack = Position.ValueAt(side, cell);
    const int defence = Position.ValueAt(Opponent(side), cell);
    return (attack + defence - defence / 8) * 64 + Tie[cell];
  }

  // The moves of `side` when the opponent has an open-four cell: those that
  // take it away, and fours.
  void ThreatenedMoves(CellCode side, TMoveList& moves) {
    TDefenceList defences;
    OpenFourDefences(Position, Opponent(side), Control, defences);
    for (int i = 0; i < defences.Size; ++i) moves.Add(defences.Cells[i], Rank(side, defences.Cells[i]));
    for (int cell : TPosition::BoardCells())
      if (Position.IsEmpty(cell) && IsFour(Position.ShapeAt(side, cell)) && !moves.Contains(cell) &&
          Position.Playable(cell, side))
        moves.Add(cell, Rank(side, cell));
  }

  void QuietMoves(CellCode side, TMoveList& moves) {
    if (Position.Restricted(side)) {
      for (int cell : TPosition::BoardCells())
        if (Position.IsEmpty(cell) && Position.IsNear(cell) && !Position.IsForbidden(cell))
          moves.Add(cell, Rank(side, cell));
      return;
    }
    for (int cell : TPosition::BoardCells())
      if (Position.IsEmpty(cell) && Position.IsNear(cell)) moves.Add(cell, Rank(side, cell));
  }

  // A move of `side` when nothing better is left: an empty cell it may
  // play, near the stones if there is one; any empty cell when it may play
  // none. NoCell on a full board.
  int AnyMove(CellCode side) const {
    int near = NoCell, far = NoCell, any = NoCell;
    for (int cell : TPosition::BoardCells()) {
      if (!Position.IsEmpty(cell)) continue;
      if (any == NoCell) any = cell;
      if (!Position.Playable(cell, side)) continue;
      if (Position.IsNear(cell)) {
        near = cell;
        break;
      }
      if (far == NoCell) far = cell;
    }
    return near != NoCell ? near : far != NoCell ? far : any;
  }

  int Node(int depth, int alpha, int beta, int ply, CellCode side);
  int RootIteration(int depth, CellCode side, int& bestIndex, bool& complete);

  TPosition Position;
  TControl Control;
  TThreatCache Cache;
  struct TFree {
    void operator()(TTableEntry* table) const { std::free(table); }
  };
  std::unique_ptr<TTableEntry[], TFree> Table;
  std::size_t Mask = 0;
  std::uint16_t Generation = 0;
  std::array<std::int32_t, PaddedCells> Tie{};
  std::array<std::int32_t, PaddedCells> Taste{};
  int Variety = 0;
  TGameRules Rules;
  TMoveList RootMoves;
};

int TSearcher::TImpl::Node(int depth, int alpha, int beta, int ply, CellCode side) {
  const CellCode other = Opponent(side);
  if (Position.ShapeCount(side, TShape::Five) > 0) return Win - ply;
  const int theirFives = Position.ShapeCount(other, TShape::Five);
  if (theirFives > 1) return -(Win - ply - 1);
  if (ply >= MaxPly || Control.Tick()) return Evaluate(side);
  if (theirFives == 1) {
    const int block = FindShape(Position, other, TShape::Five);
    if (!Position.Playable(block, side)) return -(Win - ply - 1);
    Position.Make(block, side);
    const int score = -Node(depth, -beta, -alpha, ply + 1, other);
    Position.Unmake();
    return score;
  }
  if (HasPlayable(Position, side, TShape::OpenFour)) return Win - ply - 2;
  const bool threatened = HasPlayable(Position, other, TShape::OpenFour);
  TThreatSearch threats(Position, Control, Cache);
  const int ourFours = Position.ShapeCount(side, TShape::Four) + Position.ShapeCount(side, TShape::FourThree);
  if (depth <= QuiescenceFloor) return Evaluate(side);
  if (depth <= 0 && !threatened) {
    if (ourFours > 0 && threats.Vcf(side, LeafVcfDepth)) return Win - ply - 2 * LeafVcfDepth;
    return Evaluate(side);
  }

  const std::uint64_t key = Key(side);
  int tableMove = NoCell;
  if (const TTableEntry* e = Probe(key)) {
    tableMove = e->Move;
    if (e->Depth >= depth) {
      const int score = ScoreFromTable(e->Score, ply);
      if (e->Bound == BoundExact || (e->Bound == BoundLower && score >= beta) ||
          (e->Bound == BoundUpper && score <= alpha))
        return score;
    }
  }
  if (!threatened && ourFours > 0 && threats.Vcf(side, NodeVcfDepth)) return Win - ply - 2 * NodeVcfDepth;
  if (Control.Aborted()) return Evaluate(side);

  TMoveList moves;
  // How many moves come first and are searched whatever happens.
  int limit = 0;
  bool focused = false;
  if (threatened) {
    ThreatenedMoves(side, moves);
    if (moves.Size == 0) return -(Win - ply - 3);
    limit = moves.Size;
  } else {
    QuietMoves(side, moves);
    if (moves.Size == 0) return 0;  // a full board
    limit = std::min(moves.Size, Branching);
    // The opponent wins by fours if we let it: its fours and blocks, and
    // our own fours, are where a defence can be.
    const int theirFours = Position.ShapeCount(other, TShape::Four) + Position.ShapeCount(other, TShape::FourThree);
    TDefenceList path;
    if (depth >= 2 && theirFours > 0 && threats.Vcf(other, NodeVcfDepth, nullptr, &path)) {
      focused = true;
      for (int i = 0; i < moves.Size; ++i) {
        const int cell = moves.Cells[i];
        if (path.Contains(cell) || IsFour(Position.ShapeAt(side, cell))) moves.Ranks[i] += Focus;
      }
    }
  }
  if (tableMove != NoCell)
    for (int i = 0; i < moves.Size; ++i)
      if (moves.Cells[i] == tableMove) moves.Ranks[i] = 1 << 30;
  moves.Sort();
  if (focused) {
    limit = 0;
    while (limit < moves.Size && moves.Ranks[limit] >= Focus) ++limit;
    limit = std::max(limit, 1);
  }

  const int alphaStart = alpha;
  int best = -Infinity;
  int bestMove = moves.Cells[0];
  for (int i = 0; i < moves.Size; ++i) {
    // Past the branching limit only while every move so far loses.
    if (i >= limit && best > -WinBound) break;
    const int cell = moves.Cells[i];
    Position.Make(cell, side);
    int score;
    if (i == 0) {
      score = -Node(depth - 1, -beta, -alpha, ply + 1, other);
    } else {
      // Late quiet moves first at one ply less.
      const int reduction = (!threatened && depth >= 3 && i >= 4) ? 1 : 0;
      score = -Node(depth - 1 - reduction, -alpha - 1, -alpha, ply + 1, other);
      if (score > alpha && !Control.Aborted())
        score = -Node(depth - 1, -beta, -alpha, ply + 1, other);
    }
    Position.Unmake();
    if (Control.Aborted()) return best == -Infinity ? 0 : best;
    if (score > best) {
      best = score;
      bestMove = cell;
      if (score > alpha) {
        alpha = score;
        if (alpha >= beta) break;
      }
    }
  }
  const TBound bound = best >= beta ? BoundLower : best > alphaStart ? BoundExact : BoundUpper;
  Store(key, depth, best, bound, bestMove, ply);
  return best;
}

int TSearcher::TImpl::RootIteration(int depth, CellCode side, int& bestIndex, bool& complete) {
  const CellCode other = Opponent(side);
  int alpha = -Infinity;
  bestIndex = 0;
  complete = false;
  for (int i = 0; i < RootMoves.Size; ++i) {
    // A move's worth is its score and its bonus, unless it wins or loses.
    const int bonus = Bonus(RootMoves.Cells[i]);
    const auto worth = [bonus](int score) { return score >= WinBound || score <= -WinBound ? score : score + bonus; };
    Position.Make(RootMoves.Cells[i], side);
    int score;
    if (i == 0) {
      score = -Node(depth - 1, -Infinity, Infinity, 1, other);
    } else {
      const int bar = std::max(alpha - bonus, -Infinity);  // the score that beats the best so far
      score = -Node(depth - 1, -bar - 1, -bar, 1, other);
      if (score > bar && !Control.Aborted()) score = -Node(depth - 1, -Infinity, -bar, 1, other);
    }
    Position.Unmake();
    if (Control.Aborted()) return alpha;
    if (worth(score) > alpha) {
      alpha = worth(score);
      bestIndex = i;
    }
  }
  complete = true;
  return alpha;
}

TSearchResult TSearcher::TImpl::Run(const BoardGrid& board, CellCode side, const TSearchLimits& limits,
                                    const std::atomic<bool>* stop) {
  const CellCode other = Opponent(side);
  Position.SetBoard(board, Rules);
  Control.Start(limits.Nodes, limits.TimeMs, stop);
  Variety = Position.Stones() < VarietyStones ? limits.Variety : 0;
  NextGeneration();
  Cache.Clear();
  TSearchResult result;
  const auto finish = [&](int cell, int score, bool forced) {
    result.Move = PointOf(cell);
    result.Score = score;
    result.ForcedWin = forced;
    result.Nodes = Control.Nodes();
    return result;
  };

  if (Position.Stones() == 0) return finish(CellOf(Rules.Size / 2, Rules.Size / 2), 0, false);
  // Certain moves: a five, a block of the opponent's four, an open four.
  if (const int five = FindShape(Position, side, TShape::Five); five != NoCell) return finish(five, Win, true);
  if (const int block = FindShape(Position, other, TShape::Five); block != NoCell) {
    // Black may not block on a forbidden point under renju: lost all the same.
    if (!Position.Playable(block, side)) return finish(AnyMove(side), -(Win - 1), false);
    const bool lost = Position.ShapeCount(other, TShape::Five) > 1;
    return finish(block, lost ? -(Win - 1) : 0, false);
  }
  if (const int four = FindPlayable(Position, side, TShape::OpenFour); four != NoCell)
    return finish(four, Win - 2, true);

  const std::uint64_t nominal = limits.Nodes != 0 ? limits.Nodes : UnlimitedNominal;
  TThreatSearch threats(Position, Control, Cache);
  int first = NoCell;
  // Our own forced wins.
  Control.StartPhase(nominal / 20, 0.05);
  bool win = threats.Vcf(side, VcfDepth, &first);
  Control.EndPhase();
  if (win && first != NoCell) return finish(first, Win - 3, true);
  if (!Control.Aborted()) {
    Control.StartPhase(nominal / 8, 0.12);
    win = threats.Vct(side, RootVctDepth, &first);
    Control.EndPhase();
    if (win && first != NoCell) return finish(first, Win - 5, true);
  }

  // The candidates, fewest first when the opponent threatens.
  RootMoves.Size = 0;
  const bool threatened = HasPlayable(Position, other, TShape::OpenFour);
  if (threatened)
    ThreatenedMoves(side, RootMoves);
  else
    QuietMoves(side, RootMoves);
  RootMoves.Sort();
  if (RootMoves.Size == 0) {
    // No move defends an open three: any move near the stones.
    QuietMoves(side, RootMoves);
    RootMoves.Sort();
  }
  // Black under renju may have no allowed point near the stones.
  if (RootMoves.Size == 0) return finish(AnyMove(side), 0, false);
  if (!threatened) RootMoves.Size = std::min(RootMoves.Size, RootBranching);
  result.Move = PointOf(RootMoves.Cells[0]);

  // The opponent's forced wins, as if it moved now: keep the moves that
  // stop them (and our fours, which gain a move), when any does.
  if (!Control.Aborted()) {
    for (int kind = 0; kind < 2; ++kind) {
      Control.StartPhase(kind == 0 ? nominal / 10 : nominal / 8, kind == 0 ? 0.1 : 0.12);
      const bool theyWin = kind == 0 ? threats.Vcf(other, VcfDepth) : threats.Vct(other, DefenceVctDepth);
      if (!theyWin || Control.Over()) {
        Control.EndPhase();
        continue;
      }
      TMoveList kept;
      for (int i = 0; i < RootMoves.Size && !Control.Over(); ++i) {
        const int cell = RootMoves.Cells[i];
        bool keep = IsFour(Position.ShapeAt(side, cell));
        if (!keep) {
          Position.Make(cell, side);
          Control.Tick();
          keep = kind == 0 ? !threats.Vcf(other, VcfDepth) : !threats.Vct(other, DefenceVctDepth);
          Position.Unmake();
        }
        if (keep && !Control.Over()) kept.Add(cell, RootMoves.Ranks[i]);
      }
      const bool done = !Control.Over();
      Control.EndPhase();
      if (done && kept.Size > 0) {
        RootMoves = kept;
        result.Move = PointOf(RootMoves.Cells[0]);
        break;
      }
      if (kind == 0) break;  // no move stops the VCF: the search decides
    }
  }

  int bestIndex = 0;
  for (int depth = 1; depth <= MaxDepth && !Control.Aborted(); ++depth) {
    bool complete = false;
    const int score = RootIteration(depth, side, bestIndex, complete);
    if (!complete) {
      // Cut short: a move that beat the previous best in full is still good.
      if (bestIndex > 0 && score > -Infinity) {
        result.Move = PointOf(RootMoves.Cells[bestIndex]);
        result.Score = score;
      }
      break;
    }
    result.Move = PointOf(RootMoves.Cells[bestIndex]);
    result.Score = score;
    result.Depth = depth;
    // The best move first for the next depth, the others in their order.
    const std::int16_t bestCell = RootMoves.Cells[bestIndex];
    const std::int32_t bestRank = RootMoves.Ranks[bestIndex];
    for (int i = bestIndex; i > 0; --i) {
      RootMoves.Cells[i] = RootMoves.Cells[i - 1];
      RootMoves.Ranks[i] = RootMoves.Ranks[i - 1];
    }
    RootMoves.Cells[0] = bestCell;
    RootMoves.Ranks[0] = bestRank;
    if (score >= WinBound || score <= -WinBound || RootMoves.Size == 1) break;
  }
  result.ForcedWin = result.Score >= WinBound;
  result.Nodes = Control.Nodes();
  return result;
}

TSearcher::TSearcher(std::size_t tableBytes, std::uint64_t seed)
    : impl_(std::make_unique<TImpl>(tableBytes, seed)) {}

TSearcher::~TSearcher() = default;

void TSearcher::Resize(std::size_t tableBytes) { impl_->Resize(tableBytes); }

void TSearcher::SetRules(const TGameRules& rules) { impl_->Rules = rules; }

const TGameRules& TSearcher::Rules() const { return impl_->Rules; }

void TSearcher::Clear() { impl_->Clear(); }

void TSearcher::Reseed(std::uint64_t seed) {
  impl_->Reseed(seed);
  impl_->Clear();
}

TSearchResult TSearcher::Search(const BoardGrid& board, CellCode side, const TSearchLimits& limits,
                                const std::atomic<bool>* stop) {
  return impl_->Run(board, side, limits, stop);
}

}  // namespace tavrin
