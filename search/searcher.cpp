// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A first searcher of one ply: it wins at once, blocks a five at once, and
// otherwise plays the cell whose lines are best for both sides.
#include "searcher.h"

#include "game_state.h"

namespace tavrin {

struct TSearcher::TImpl {
  std::uint64_t Seed = 0;
};

TSearcher::TSearcher(std::size_t /*tableBytes*/, std::uint64_t seed) : impl_(std::make_unique<TImpl>()) {
  impl_->Seed = seed;
}

TSearcher::~TSearcher() = default;

void TSearcher::Resize(std::size_t /*tableBytes*/) {}

void TSearcher::Clear() {}

namespace {

// How many stones of `code` lie next to (x, y) along d in a row, one way.
int RunFrom(const BoardGrid& board, int x, int y, Direction d, int sign, CellCode code) {
  const Step s = StepOf(d);
  int n = 0;
  for (int k = 1; k < 5; ++k) {
    const int cx = x + sign * k * s.dx;
    const int cy = y + sign * k * s.dy;
    if (!OnBoard(cx, cy) || board[cx][cy] != code) break;
    ++n;
  }
  return n;
}

int CellScore(const BoardGrid& board, int x, int y, CellCode code) {
  int score = 0;
  for (Direction d : AllDirections) {
    const int run = RunFrom(board, x, y, d, 1, code) + RunFrom(board, x, y, d, -1, code);
    score += run * run * run + run;
  }
  return score;
}

std::uint64_t Mix(std::uint64_t v) {
  v ^= v >> 33;
  v *= 0xff51afd7ed558ccdULL;
  v ^= v >> 33;
  v *= 0xc4ceb9fe1a85ec53ULL;
  v ^= v >> 33;
  return v;
}

}  // namespace

TSearchResult TSearcher::Search(const BoardGrid& board, CellCode side, const TSearchLimits& /*limits*/) {
  stop_.store(false, std::memory_order_relaxed);
  const CellCode other = side == CellHuman ? CellComputer : CellHuman;
  TSearchResult result;
  result.Move = {BoardSize / 2, BoardSize / 2};
  bool found = false;
  long best = -1;
  std::uint64_t bestTie = 0;
  Point block{-1, -1};
  ForEachCell([&](int x, int y) {
    if (board[x][y] != CellEmpty) return false;
    ++result.Nodes;
    if (MakesFive(board, x, y, side)) {
      result.Move = {x, y};
      result.ForcedWin = true;
      result.Score = 1000000;
      found = true;
      return true;
    }
    if (block.X < 0 && MakesFive(board, x, y, other)) block = {x, y};
    const long score = 2L * CellScore(board, x, y, side) + CellScore(board, x, y, other);
    const std::uint64_t tie = Mix(impl_->Seed ^ static_cast<std::uint64_t>(x * BoardSize + y));
    if (score > best || (score == best && tie > bestTie)) {
      best = score;
      bestTie = tie;
      result.Move = {x, y};
    }
    return false;
  });
  if (!found && block.X >= 0) result.Move = block;
  if (!found && best <= 0 && board[BoardSize / 2][BoardSize / 2] == CellEmpty) result.Move = {BoardSize / 2, BoardSize / 2};
  result.Depth = 1;
  return result;
}

TSearchLimits LimitsOfLevel(int level) {
  switch (level) {
    case 2: return {120, 20000};
    case 3: return {1000, 160000};
    case 4: return {4000, 640000};
    default: return {};
  }
}

}  // namespace tavrin
