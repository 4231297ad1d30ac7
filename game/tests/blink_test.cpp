// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/tests/recording_view.h"

namespace tavrin {
namespace {

using testing::Line;
using testing::Place;
using testing::RecordedGame;
using testing::Stone;

// Every cell whose code differs between two boards.
std::vector<Point> Changed(const BoardGrid& a, const BoardGrid& b) {
  std::vector<Point> cells;
  ForEachCell([&](int x, int y) {
    if (a[x][y] != b[x][y]) cells.push_back({x, y});
  });
  return cells;
}

std::vector<Point> Cells(const std::vector<Stone>& stones) {
  std::vector<Point> cells;
  for (const Stone& s : stones) cells.push_back({s.X, s.Y});
  return cells;
}

struct BlinkCase {
  std::string Name;
  std::vector<Stone> Stones;  // the final position, five included
  std::vector<Point> Blinking;  // in scan order
  CellCode Code;                // what comes back
};

void PrintTo(const BlinkCase& c, std::ostream* os) { *os << c.Name; }

class BlinkTest : public ::testing::TestWithParam<BlinkCase> {};

// The game was won: CheckFive found the five, then the timer ticks.
TEST_P(BlinkTest, HidesAndRestoresExactlyTheRecordedFive) {
  const BlinkCase& c = GetParam();
  RecordedGame g;
  Place(g.Game.Board, c.Stones);
  ASSERT_TRUE(g.Game.CheckFive(false));
  g.Game.GameOver = true;
  const BoardGrid won = g.Game.Board;

  for (int tick = 1; tick <= 4; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    g.View.Calls.clear();
    g.Game.Blink();
    const bool hidden = tick % 2 == 1;
    EXPECT_EQ(g.Game.BlinkHidden, hidden);
    if (hidden) {
      EXPECT_EQ(Changed(won, g.Game.Board), c.Blinking);
      for (Point p : c.Blinking) EXPECT_EQ(g.Game.Board[p.X][p.Y], CellEmpty);
    } else {
      EXPECT_EQ(g.Game.Board, won);
    }
    // One redraw per tick, after the cells have changed.
    ASSERT_EQ(g.View.Names(), std::vector<std::string>{"DrawBoard"});
    EXPECT_EQ(g.View.Calls[0].Board, g.Game.Board);
    EXPECT_EQ(g.View.Calls[0].BlinkHidden, hidden);
    EXPECT_TRUE(g.Game.GameOver);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WonGames, BlinkTest,
    ::testing::Values(
        BlinkCase{"HumanRow", Line({3, 7}, DirEast, 5, CellHuman) + Line({3, 8}, DirEast, 4, CellComputer),
                  Cells(Line({3, 7}, DirEast, 5, CellHuman)), CellHuman},
        BlinkCase{"ComputerComesBackWhite",
                  Line({12, 4}, DirSouth, 5, CellComputer) + Line({11, 4}, DirSouth, 4, CellHuman),
                  Cells(Line({12, 4}, DirSouth, 5, CellComputer)), CellComputer},
        BlinkCase{"RisingFiveAtTheEdge", Line({19, 0}, DirSouthWest, 5, CellHuman),
                  {{15, 4}, {16, 3}, {17, 2}, {18, 1}, {19, 0}}, CellHuman},
        BlinkCase{"OnlyTheRecordedFiveOfASix", Line({3, 12}, DirEast, 6, CellComputer),
                  Cells(Line({3, 12}, DirEast, 5, CellComputer)), CellComputer}),
    [](const auto& info) { return info.param.Name; });

TEST(BlinkCrossTest, OnlyTheReportedOfTwoCrossingFivesBlinks) {
  RecordedGame g;
  // Two fives of the human cross in (7, 9), the middle of both.
  Place(g.Game.Board, Line({5, 9}, DirEast, 5, CellHuman) + Line({7, 7}, DirSouth, 5, CellHuman));
  ASSERT_TRUE(g.Game.CheckFive(false));
  ASSERT_EQ(g.Game.WinDirection, DirEast);
  const BoardGrid won = g.Game.Board;

  g.Game.Blink();
  EXPECT_EQ(Changed(won, g.Game.Board), Cells(Line({5, 9}, DirEast, 5, CellHuman)));
  // The vertical line lacks its shared stone, so the tick found no five and
  // the record still names the horizontal one.
  g.Game.Blink();
  EXPECT_EQ(g.Game.WinStart, (Point{5, 9}));
  EXPECT_EQ(g.Game.WinDirection, DirEast);
  EXPECT_EQ(g.Game.Board, won);
}

TEST(BlinkRecordTest, ATickWhileShownRewritesTheRecordFromTheBoard) {
  RecordedGame g;
  // A stale record, such as a blocked trial five of the computer leaves.
  Place(g.Game.Board, Line({0, 0}, DirSouthEast, 5, CellComputer));
  g.Game.Winner = CellHuman;
  g.Game.WinStart = {9, 9};
  g.Game.WinDirection = DirSouth;

  g.Game.Blink();
  EXPECT_EQ(g.Game.Winner, CellComputer);
  EXPECT_EQ(g.Game.WinStart, (Point{0, 0}));
  EXPECT_EQ(g.Game.WinDirection, DirSouthEast);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(g.Game.Board[k][k], CellEmpty);
  g.Game.Blink();
  for (int k = 0; k < 5; ++k) EXPECT_EQ(g.Game.Board[k][k], CellComputer);
}

}  // namespace
}  // namespace tavrin
