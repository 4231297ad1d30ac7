// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "levels/levels.h"

#include <algorithm>

#include "computer/computer_move.h"
#include "game/game_state.h"
#include "game/game_view.h"
#include "levels/rule_chain_player.h"

namespace tavrin {

namespace {

// Node budgets, so that a level plays the same everywhere: on mid-game
// positions about 5 ms, 0.1 s and 0.5 s here (bench/search_bench.cpp). The
// time caps keep a busy machine's moves as quick as promised; it then plays
// a little weaker instead of slower. The variety lets each game's seed
// choose among opening moves within that many points of the best (some
// 3,600 points take the side to move from even chances to three to one),
// so that a game once won cannot simply be replayed; the stronger the
// level, the less it gives away for it.
constexpr TLevel LevelTable[] = {
    {1, "初级", {}},
    {2, "中级", {120, 6'000, 120}},
    {3, "高级", {300, 80'000, 60}},
    {4, "大师", {1'000, 640'000, 30}, true},
};
static_assert(std::size(LevelTable) == HighestLevel - LowestLevel + 1);

// Hints are the same for the same position.
constexpr std::uint64_t HintSeed = 20;

// The chain plays only white stones: black moves on a board whose two
// codes are exchanged.
BoardGrid AsWhite(const BoardGrid& board, CellCode side) {
  if (side == CellWhite) return board;
  BoardGrid swapped = board;
  ForEachCell([&](int x, int y) {
    CellCode& cell = swapped[x][y];
    if (cell != CellEmpty) cell = cell == CellBlack ? CellWhite : CellBlack;
  });
  return swapped;
}

}  // namespace

std::span<const TLevel> Levels() { return LevelTable; }

bool IsLevel(int number) { return number >= LowestLevel && number <= HighestLevel; }

const TLevel& LevelOf(int number) { return LevelTable[std::clamp(number, LowestLevel, HighestLevel) - LowestLevel]; }

std::optional<int> ParseLevel(std::string_view text) {
  for (const TLevel& level : LevelTable)
    if (text.size() == 1 && text[0] == static_cast<char>('0' + level.Number)) return level.Number;
  return std::nullopt;
}

TPlayers MakeLevelPlayers(int level, TRandom& random, const TPost& post) {
  if (!LevelOf(level).Searches()) return MakeRuleChainPlayers(random);
  return {std::make_unique<TSearchPlayer>(LevelOf(level).Limits, random, post),
          std::make_unique<TSearchPlayer>(LevelOf(level).Limits, random, post)};
}

std::unique_ptr<TPlayer> MakeHintPlayer(const TPost& post) {
  TSearchLimits limits = LevelOf(HighestLevel).Limits;
  limits.Variety = 0;  // the best move the search sees, always the same
  return std::make_unique<TSearchPlayer>(limits, HintSeed, post);
}

TLevelMover::TLevelMover(int level, TRandom& random, std::uint64_t seed)
    : level_(LevelOf(level).Number), random_(random) {
  if (LevelOf(level_).Searches()) searcher_ = std::make_unique<TSearcher>(LevelTableBytes, seed);
}

TLevelMover::~TLevelMover() = default;

void TLevelMover::NewGame() {
  if (searcher_) searcher_->Clear();
}

void TLevelMover::Resize(std::size_t tableBytes) {
  if (searcher_) searcher_->Resize(tableBytes);
}

TLevelMover::TChoice TLevelMover::Choose(const BoardGrid& board, CellCode side, const TSearchLimits& limits) {
  if (!HasEmptyCell(board)) return {};
  if (searcher_) {
    const TSearchResult result = searcher_->Search(board, side, limits);
    return {result.Move, result.ForcedWin};
  }
  TSilentView silent;
  TGameState scratch(silent);
  scratch.Board = AsWhite(board, side);
  return {ComputerMove(scratch, random_), false};
}

}  // namespace tavrin
