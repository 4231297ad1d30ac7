// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "levels/levels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/game_state.h"
#include "game/random.h"
#include "levels/tests/boards.h"

namespace tavrin {
namespace {

TEST(Levels, EachSearchingLevelSearchesMoreWithinItsCap) {
  ASSERT_EQ(static_cast<int>(Levels().size()), HighestLevel - LowestLevel + 1);
  EXPECT_FALSE(LevelOf(LowestLevel).Searches());
  std::set<TMessageId> names;
  for (const TLevel& level : Levels()) {
    EXPECT_TRUE(IsLevel(level.Number));
    EXPECT_EQ(&LevelOf(level.Number), &level);
    names.insert(level.Name);
    if (level.Number == LowestLevel) continue;
    EXPECT_TRUE(level.Searches());
    EXPECT_GT(level.Limits.Nodes, LevelOf(level.Number - 1).Limits.Nodes) << level.Number;
    EXPECT_GT(level.Limits.TimeMs, 0) << level.Number;
    // The usual time stated beside the cap is well within it.
    EXPECT_GT(level.TypicalMs, LevelOf(level.Number - 1).TypicalMs) << level.Number;
    EXPECT_LT(level.TypicalMs, level.Limits.TimeMs) << level.Number;
  }
  EXPECT_EQ(names.size(), Levels().size());
  // What the window promises a player.
  EXPECT_LE(LevelOf(3).Limits.TimeMs, 300);
  EXPECT_LE(LevelOf(4).Limits.TimeMs, 1000);
}

TEST(Levels, FiguresAreWrittenAsTheDocumentsWriteThem) {
  struct Case {
    int TypicalMs;
    std::int64_t CapMs;
    std::uint64_t Nodes;
    const char* Typical;
    const char* Cap;
    const char* NodesText;
  };
  const Case cases[] = {
      {3, 9, 999, "3 ms", "9 ms", "999"},
      {10, 120, 1'000, "0.01 s", "0.12 s", "1,000"},
      {30, 300, 25'000, "0.03 s", "0.3 s", "25,000"},
      {500, 1'000, 640'000, "0.5 s", "1 s", "640,000"},
      {1'005, 12'340, 1'234'567, "1.005 s", "12.34 s", "1,234,567"},
  };
  for (const Case& c : cases) {
    const TLevel level{2, TMessageId::LevelIntermediate, {c.CapMs, c.Nodes, 0}, c.TypicalMs};
    EXPECT_EQ(LevelFigure(level, TLevelFigure::TypicalTime), c.Typical);
    EXPECT_EQ(LevelFigure(level, TLevelFigure::TimeCap), c.Cap);
    EXPECT_EQ(LevelFigure(level, TLevelFigure::Nodes), c.NodesText);
  }
  // Every searching level's figure, weakest first, the last after "and".
  const auto cap = [](int n) { return LevelFigure(LevelOf(n), TLevelFigure::TimeCap); };
  EXPECT_EQ(SearchingLevelsFigure(TLevelFigure::TimeCap), cap(2) + ", " + cap(3) + " and " + cap(4));
}

TEST(Levels, ParseLevelTakesTheNumbersAlone) {
  for (int n = LowestLevel; n <= HighestLevel; ++n) EXPECT_EQ(ParseLevel(std::to_string(n)), n);
  for (const char* text : {"", "0", "5", "12", " 1", "1 ", "+2", "a", "３"})
    EXPECT_EQ(ParseLevel(text), std::nullopt) << '"' << text << '"';
}

// A level's node budget without its time cap, so that a busy machine (or a
// sanitizer) does not change the moves.
TSearchLimits NodesOnly(const TLevelMover& mover) { return {0, mover.Limits().Nodes}; }

TEST(LevelMover, EveryLevelBlocksAFourAndTakesAFive) {
  for (int level = LowestLevel; level <= HighestLevel; ++level) {
    TSeededRandom random(3);
    TLevelMover mover(level, random, 1);
    EXPECT_EQ(mover.Level(), level);
    EXPECT_EQ(mover.Choose(testing::FourOfBlack(), CellWhite, NodesOnly(mover)).Move, (Point{9, 10})) << level;
    // The same four is black's own to finish, from either side.
    const Point five = *mover.Choose(testing::FourOfBlack(), CellBlack, NodesOnly(mover)).Move;
    EXPECT_TRUE(MakesFive(testing::FourOfBlack(), five.X, five.Y, CellBlack)) << level;
  }
}

TEST(LevelMover, AFullBoardHasNoMove) {
  BoardGrid full{};
  ForEachCell([&](int x, int y) { full[x][y] = (x / 2 + y) % 2 == 0 ? CellBlack : CellWhite; });
  for (int level : {LowestLevel, HighestLevel}) {
    TSeededRandom random(1);
    TLevelMover mover(level, random, 1);
    EXPECT_EQ(mover.Choose(full, CellWhite, NodesOnly(mover)).Move, std::nullopt) << level;
  }
}

// The moves of a searching level on a few open positions, with its table
// fresh for each.
std::vector<Point> MovesOfSeed(std::uint64_t seed) {
  std::vector<Point> moves;
  TSeededRandom random(1);
  TLevelMover mover(2, random, seed);
  for (int stones = 1; stones <= 6; ++stones) {
    BoardGrid board{};
    for (int i = 0; i < stones; ++i) board[8 + i % 3][8 + i * 2 % 5] = i % 2 == 0 ? CellBlack : CellWhite;
    mover.NewGame();
    moves.push_back(*mover.Choose(board, stones % 2 == 0 ? CellBlack : CellWhite, NodesOnly(mover)).Move);
  }
  return moves;
}

// The same seed plays the same moves; other seeds choose otherwise among
// moves of equal worth somewhere.
TEST(LevelMover, TheSeedDecidesBetweenMovesOfEqualWorth) {
  EXPECT_EQ(MovesOfSeed(7), MovesOfSeed(7));
  bool differs = false;
  for (std::uint64_t seed = 8; seed < 12 && !differs; ++seed) differs = MovesOfSeed(seed) != MovesOfSeed(7);
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace tavrin
