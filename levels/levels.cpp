// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "levels/levels.h"

#include <algorithm>
#include <vector>

#include "computer/computer_move.h"
#include "game/rules.h"
#include "levels/rule_chain_player.h"

namespace tavrin {

namespace {

// Node budgets, so that a level plays the same everywhere, with the time
// they take on mid-game positions here (bench/search_bench.cpp). The time
// caps keep a busy machine's moves as quick as promised; it then plays
// a little weaker instead of slower. The variety lets each game's seed
// choose among opening moves within that many points of the best (some
// 3,600 points take the side to move from even chances to three to one),
// so that a game once won cannot simply be replayed; the stronger the
// level, the less it gives away for it.
constexpr TLevel LevelTable[] = {
    {1, TMessageId::LevelBeginner, {}},
    {2, TMessageId::LevelIntermediate, {120, 2'000, 120}, 3},
    {3, TMessageId::LevelAdvanced, {300, 25'000, 60}, 30},
    {4, TMessageId::LevelMaster, {1'000, 640'000, 30}, 500, true},
};
static_assert(std::size(LevelTable) == HighestLevel - LowestLevel + 1);

// Hints are the same for the same position.
constexpr std::uint64_t HintSeed = 20;

// Whether `side` may play on p under `rules`: an empty cell of the board,
// and for black under renju no forbidden point.
bool Playable(const BoardGrid& board, const TGameRules& rules, Point p, CellCode side) {
  if (!OnBoardOfSize(p, rules.Size) || board[p.X][p.Y] != CellEmpty) return false;
  return rules.Rule != TRule::Renju || side != CellBlack || ForbiddenKind(board, rules.Size, p) == TForbidden::None;
}

// A time as the documents write it: milliseconds below 10 ms ("3 ms"), else
// seconds to the millisecond without trailing zeros ("0.03 s", "1 s").
std::string TimeText(std::int64_t ms) {
  if (ms < 10) return std::to_string(ms) + " ms";
  std::string text = std::to_string(ms / 1000);
  if (const std::int64_t rest = ms % 1000; rest != 0) {
    std::string digits = std::to_string(1000 + rest).substr(1);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return text + " s";
}

// A count with a comma between thousands: "640,000".
std::string CountText(std::uint64_t count) {
  const std::string digits = std::to_string(count);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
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

std::string LevelFigure(const TLevel& level, TLevelFigure figure) {
  switch (figure) {
    case TLevelFigure::TypicalTime: return TimeText(level.TypicalMs);
    case TLevelFigure::TimeCap: return TimeText(level.Limits.TimeMs);
    case TLevelFigure::Nodes: return CountText(level.Limits.Nodes);
  }
  return {};
}

std::string SearchingLevelsFigure(TLevelFigure figure) {
  std::vector<std::string> figures;
  for (const TLevel& level : LevelTable)
    if (level.Searches()) figures.push_back(LevelFigure(level, figure));
  std::string text;
  for (std::size_t i = 0; i < figures.size(); ++i) {
    if (i > 0) text += i + 1 == figures.size() ? " and " : ", ";
    text += figures[i];
  }
  return text;
}

TPlayers MakeLevelPlayers(int level, TRandom& random, const TPost& post, const TGameRules& rules) {
  if (!LevelOf(level).Searches()) return MakeRuleChainPlayers(random, rules);
  return {std::make_unique<TSearchPlayer>(LevelOf(level).Limits, random, post, rules),
          std::make_unique<TSearchPlayer>(LevelOf(level).Limits, random, post, rules)};
}

std::unique_ptr<TPlayer> MakeHintPlayer(const TPost& post, const TGameRules& rules) {
  TSearchLimits limits = LevelOf(HighestLevel).Limits;
  limits.Variety = 0;  // the best move the search sees, always the same
  return std::make_unique<TSearchPlayer>(limits, HintSeed, post, rules);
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

void TLevelMover::SetRules(const TGameRules& rules) {
  rules_ = rules;
  if (searcher_) searcher_->SetRules(rules);
}

TLevelMover::TChoice TLevelMover::Choose(const BoardGrid& board, CellCode side, const TSearchLimits& limits) {
  if (!HasEmptyCellOfSize(board, rules_.Size)) return {};
  TChoice choice;
  if (searcher_) {
    const TSearchResult result = searcher_->Search(board, side, limits);
    choice = {result.Move, result.ForcedWin};
  } else {
    choice = {ComputerMove(board, side, random_, rules_), false};
  }
  if (!choice.Move || Playable(board, rules_, *choice.Move, side)) return choice;
  // Neither player gives such a move; should one ever, the first cell the
  // side may play takes its place, or failing that the first empty cell.
  std::optional<Point> any;
  for (int x = 0; x < rules_.Size; ++x)
    for (int y = 0; y < rules_.Size; ++y) {
      if (board[x][y] != CellEmpty) continue;
      if (!any) any = Point{x, y};
      if (Playable(board, rules_, {x, y}, side)) return {Point{x, y}, false};
    }
  return {any, false};
}

}  // namespace tavrin
