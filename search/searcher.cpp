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
#include <array>

#include "search/evaluation.h"
#include "search/hash_table.h"
#include "search/move_picker.h"
#include "search/position.h"
#include "search/search_budget.h"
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
// Fours in the VCF searches at the leaves of the tree.
constexpr int LeafVcfDepth = 6;
// How far past its depth a line goes on while the side to move faces an
// open three: its defences and fours are searched to here, then the line
// is evaluated. Mutual threes and fours otherwise branch without end.
constexpr int QuiescenceFloor = -4;
// Threat searches at the root: depth in threats, share of the node budget.
constexpr int RootVctDepth = 7;
constexpr int DefenceVctDepth = 5;
constexpr std::uint64_t UnlimitedNominal = 4'000'000;

constexpr std::uint64_t WhiteToMove = 0x9d39247e33776d41ULL;

// A win's score counts the plies from the node it is found at in the
// table, from the root in the search.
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

}  // namespace

struct TSearcher::TImpl {
  TImpl(std::size_t tableBytes, std::uint64_t seed) : Cache(ThreatCacheEntries), Table(tableBytes) {
    Reseed(seed);
  }

  void Reseed(std::uint64_t seed) {
    Picker.Reseed(seed);
    for (int cell = 0; cell < PaddedCells; ++cell)
      VarietyDraws[cell] = static_cast<std::int32_t>((SeedDraw(seed, cell) >> 6) & 0xffff);
  }

  // The bonus of a first move in this search: 0 to Variety, by the seed.
  int VarietyBonus(int cell) const { return Variety <= 0 ? 0 : VarietyDraws[cell] % (Variety + 1); }

  TSearchResult Run(const BoardGrid& board, CellCode side, const TSearchLimits& limits,
                    const std::atomic<bool>* stop);

  std::uint64_t Key(CellCode side) const { return Position.Hash() ^ (side == CellWhite ? WhiteToMove : 0); }
  int Evaluate(CellCode side) const { return std::clamp(tavrin::Evaluate(Position, side), -EvalLimit, EvalLimit); }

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
  TSearchBudget Budget;
  TThreatCache Cache;
  THashTable Table;
  TMovePicker Picker{Position, Budget};
  std::array<std::int32_t, PaddedCells> VarietyDraws{};
  int Variety = 0;
  TGameRules Rules;
  TMoveList RootMoves;
};

int TSearcher::TImpl::Node(int depth, int alpha, int beta, int ply, CellCode side) {
  const CellCode other = Opponent(side);
  if (Position.ShapeCount(side, TShape::Five) > 0) return Win - ply;
  const int theirFives = Position.ShapeCount(other, TShape::Five);
  if (theirFives > 1) return -(Win - ply - 1);
  if (ply >= MaxPly || Budget.Tick()) return Evaluate(side);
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
  TThreatSearch threats(Position, Budget, Cache);
  const int ourFours = Position.ShapeCount(side, TShape::Four) + Position.ShapeCount(side, TShape::FourThree);
  if (depth <= QuiescenceFloor) return Evaluate(side);
  if (depth <= 0 && !threatened) {
    if (ourFours > 0 && threats.Vcf(side, LeafVcfDepth)) return Win - ply - 2 * LeafVcfDepth;
    return Evaluate(side);
  }

  const std::uint64_t key = Key(side);
  int tableMove = NoCell;
  if (const THashEntry* e = Table.Probe(key)) {
    tableMove = e->Move;
    if (e->Depth >= depth) {
      const int score = ScoreFromTable(e->Score, ply);
      if (e->Bound == BoundExact || (e->Bound == BoundLower && score >= beta) ||
          (e->Bound == BoundUpper && score <= alpha))
        return score;
    }
  }
  if (!threatened && ourFours > 0 && threats.Vcf(side, NodeVcfDepth)) return Win - ply - 2 * NodeVcfDepth;
  if (Budget.Aborted()) return Evaluate(side);

  TMoveList moves;
  // How many moves come first and are searched whatever happens.
  const int limit = Picker.NodeMoves(side, threatened, depth, tableMove, threats, moves);
  if (moves.Size == 0) return threatened ? -(Win - ply - 3) : 0;  // no defence, or a full board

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
      if (score > alpha && !Budget.Aborted())
        score = -Node(depth - 1, -beta, -alpha, ply + 1, other);
    }
    Position.Unmake();
    if (Budget.Aborted()) return best == -Infinity ? 0 : best;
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
  Table.Store(key, depth, ScoreToTable(best, ply), bound, bestMove);
  return best;
}

int TSearcher::TImpl::RootIteration(int depth, CellCode side, int& bestIndex, bool& complete) {
  const CellCode other = Opponent(side);
  int alpha = -Infinity;
  bestIndex = 0;
  complete = false;
  for (int i = 0; i < RootMoves.Size; ++i) {
    // A move's worth is its score and its bonus, unless it wins or loses.
    const int bonus = VarietyBonus(RootMoves.Cells[i]);
    const auto worth = [bonus](int score) { return score >= WinBound || score <= -WinBound ? score : score + bonus; };
    Position.Make(RootMoves.Cells[i], side);
    int score;
    if (i == 0) {
      score = -Node(depth - 1, -Infinity, Infinity, 1, other);
    } else {
      const int bar = std::max(alpha - bonus, -Infinity);  // the score that beats the best so far
      score = -Node(depth - 1, -bar - 1, -bar, 1, other);
      if (score > bar && !Budget.Aborted()) score = -Node(depth - 1, -Infinity, -bar, 1, other);
    }
    Position.Unmake();
    if (Budget.Aborted()) return alpha;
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
  Budget.Start(limits.Nodes, limits.TimeMs, stop);
  Variety = Position.Stones() < VarietyStones ? limits.Variety : 0;
  Table.NextGeneration();
  Cache.Clear();
  TSearchResult result;
  const auto finish = [&](int cell, int score, bool forced) {
    result.Move = PointOf(cell);
    result.Score = score;
    result.ForcedWin = forced;
    result.Nodes = Budget.Nodes();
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
  TThreatSearch threats(Position, Budget, Cache);
  int first = NoCell;
  // Our own forced wins.
  Budget.StartPhase(nominal / 20, 0.05);
  bool win = threats.Vcf(side, VcfDepth, &first);
  Budget.EndPhase();
  if (win && first != NoCell) return finish(first, Win - 3, true);
  if (!Budget.Aborted()) {
    Budget.StartPhase(nominal / 8, 0.12);
    win = threats.Vct(side, RootVctDepth, &first);
    Budget.EndPhase();
    if (win && first != NoCell) return finish(first, Win - 5, true);
  }

  // The candidates, fewest first when the opponent threatens.
  Picker.RootMoves(side, HasPlayable(Position, other, TShape::OpenFour), RootMoves);
  // Black under renju may have no allowed point near the stones.
  if (RootMoves.Size == 0) return finish(AnyMove(side), 0, false);
  result.Move = PointOf(RootMoves.Cells[0]);

  // The opponent's forced wins, as if it moved now: keep the moves that
  // stop them (and our fours, which gain a move), when any does.
  if (!Budget.Aborted()) {
    for (int kind = 0; kind < 2; ++kind) {
      Budget.StartPhase(kind == 0 ? nominal / 10 : nominal / 8, kind == 0 ? 0.1 : 0.12);
      const bool theyWin = kind == 0 ? threats.Vcf(other, VcfDepth) : threats.Vct(other, DefenceVctDepth);
      if (!theyWin || Budget.Over()) {
        Budget.EndPhase();
        continue;
      }
      TMoveList kept;
      for (int i = 0; i < RootMoves.Size && !Budget.Over(); ++i) {
        const int cell = RootMoves.Cells[i];
        bool keep = IsFour(Position.ShapeAt(side, cell));
        if (!keep) {
          Position.Make(cell, side);
          Budget.Tick();
          keep = kind == 0 ? !threats.Vcf(other, VcfDepth) : !threats.Vct(other, DefenceVctDepth);
          Position.Unmake();
        }
        if (keep && !Budget.Over()) kept.Add(cell, RootMoves.Ranks[i]);
      }
      const bool done = !Budget.Over();
      Budget.EndPhase();
      if (done && kept.Size > 0) {
        RootMoves = kept;
        result.Move = PointOf(RootMoves.Cells[0]);
        break;
      }
      if (kind == 0) break;  // no move stops the VCF: the search decides
    }
  }

  int bestIndex = 0;
  for (int depth = 1; depth <= MaxDepth && !Budget.Aborted(); ++depth) {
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
    TMovePicker::BringToFront(RootMoves, bestIndex);
    if (score >= WinBound || score <= -WinBound || RootMoves.Size == 1) break;
  }
  result.ForcedWin = result.Score >= WinBound;
  result.Nodes = Budget.Nodes();
  return result;
}

TSearcher::TSearcher(std::size_t tableBytes, std::uint64_t seed)
    : impl_(std::make_unique<TImpl>(tableBytes, seed)) {}

TSearcher::~TSearcher() = default;

void TSearcher::Resize(std::size_t tableBytes) { impl_->Table.Resize(tableBytes); }

void TSearcher::SetRules(const TGameRules& rules) { impl_->Rules = rules; }

const TGameRules& TSearcher::Rules() const { return impl_->Rules; }

void TSearcher::Clear() { impl_->Table.Clear(); }

void TSearcher::Reseed(std::uint64_t seed) {
  impl_->Reseed(seed);
  impl_->Table.Clear();
}

TSearchResult TSearcher::Search(const BoardGrid& board, CellCode side, const TSearchLimits& limits,
                                const std::atomic<bool>* stop) {
  return impl_->Run(board, side, limits, stop);
}

}  // namespace tavrin
