// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <optional>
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

// Checks how five stones in a row are found, recorded and announced. The table test puts a
// position on the board, runs CheckFive on the game and FindFive on a copy of the grid, and
// expects one answer from both: the same line, or a miss that leaves the earlier record alone. The
// message tests pass true to CheckFive and read the recording view, whose snapshots show the game
// while the box was open.
constexpr CellCode H = CellHuman;
constexpr CellCode C = CellComputer;

struct FiveCase {
  // Also the suffix of the gtest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  std::string Name;
  std::vector<Stone> Stones;
  std::optional<FiveLine> Found;  // the recorded line, or nothing found
};

void PrintTo(const FiveCase& c, std::ostream* os) { *os << c.Name; }

// Stones on the listed cells.
std::vector<Stone> At(CellCode code, std::initializer_list<Point> cells) {
  std::vector<Stone> stones;
  for (Point p : cells) stones.push_back({p.X, p.Y, code});
  return stones;
}

// Where a position holds several fives, the expected line settles which one is reported. The
// middle cell decides first, by smaller x and then smaller y; fives sharing a middle go across,
// down, rising, then falling. SixInARowGivesItsLeftFive covers x = 3..8, so its fives have their
// middles at x = 5 and 6, and the one starting at 3 is reported. A rising five is recorded from
// its upper right end, as DirSouthWest.
std::vector<FiveCase> FiveCases() {
  return {
      {"EmptyBoard", {}, std::nullopt},
      {"FourInARow", Line({6, 6}, DirSouthEast, 4, H), std::nullopt},
      {"FiveBrokenByAnEmptyCell", Line({2, 9}, DirEast, 3, C) + Line({6, 9}, DirEast, 2, C), std::nullopt},
      {"FiveBrokenByTheOtherCode",
       Line({2, 9}, DirSouth, 2, H) + At(C, {{2, 11}}) + Line({2, 12}, DirSouth, 2, H), std::nullopt},
      {"FourOfEachCodeInOneLine", Line({0, 4}, DirEast, 4, H) + Line({4, 4}, DirEast, 4, C), std::nullopt},
      {"HorizontalAtTheLeftEdge", Line({0, 11}, DirEast, 5, H), FiveLine{{0, 11}, DirEast, H}},
      {"HorizontalAtTheRightEdge", Line({15, 0}, DirEast, 5, C), FiveLine{{15, 0}, DirEast, C}},
      {"VerticalAtTheBottomEdge", Line({19, 15}, DirSouth, 5, H), FiveLine{{19, 15}, DirSouth, H}},
      {"VerticalAtTheTopEdge", Line({0, 0}, DirSouth, 5, C), FiveLine{{0, 0}, DirSouth, C}},
      {"DiagonalFromTheCorner", Line({0, 0}, DirSouthEast, 5, H), FiveLine{{0, 0}, DirSouthEast, H}},
      {"DiagonalIntoTheOppositeCorner", Line({15, 15}, DirSouthEast, 5, C),
       FiveLine{{15, 15}, DirSouthEast, C}},
      {"AntiDiagonalRecordsItsUpperRightEnd", Line({4, 0}, DirSouthWest, 5, H),
       FiveLine{{4, 0}, DirSouthWest, H}},
      {"AntiDiagonalAtTheRightEdge", Line({19, 0}, DirSouthWest, 5, C), FiveLine{{19, 0}, DirSouthWest, C}},
      {"AntiDiagonalAtTheBottomLeft", Line({4, 15}, DirSouthWest, 5, H), FiveLine{{4, 15}, DirSouthWest, H}},
      {"BothDiagonalsThroughOneMiddle", Line({0, 0}, DirSouthEast, 5, H) + Line({4, 0}, DirSouthWest, 5, H),
       FiveLine{{4, 0}, DirSouthWest, H}},
      {"HorizontalAndVerticalThroughOneMiddle",
       Line({8, 10}, DirEast, 5, C) + Line({10, 8}, DirSouth, 5, C), FiveLine{{8, 10}, DirEast, C}},
      {"VerticalBeforeTheDiagonalsAtOneMiddle",
       Line({10, 8}, DirSouth, 5, H) + Line({8, 8}, DirSouthEast, 5, H) + Line({12, 8}, DirSouthWest, 5, H),
       FiveLine{{10, 8}, DirSouth, H}},
      {"SixInARowGivesItsLeftFive", Line({3, 5}, DirEast, 6, H), FiveLine{{3, 5}, DirEast, H}},
      {"SixDownGivesItsTopFive", Line({7, 12}, DirSouth, 6, C), FiveLine{{7, 12}, DirSouth, C}},
      {"SixFallingGivesItsUpperLeftFive", Line({2, 3}, DirSouthEast, 6, H), FiveLine{{2, 3}, DirSouthEast, H}},
      // The fives of (8,0)..(3,5) have their middles at (6,2) and (5,3): the
      // one with the smaller x, the lower left five, is reported.
      {"SixRisingGivesItsLowerLeftFive", Line({8, 0}, DirSouthWest, 6, C), FiveLine{{7, 1}, DirSouthWest, C}},
      // Column 0 is visited before the middle (2, 3) of the horizontal five.
      {"TheFirstMiddleInScanOrderWins",
       Line({0, 3}, DirEast, 5, H) + Line({0, 10}, DirSouth, 5, C), FiveLine{{0, 10}, DirSouth, C}},
      // A rising five starts to the right of its middle (5, 5); the
      // horizontal five starts further left but has its middle at (6, 0).
      {"OrderGoesByTheMiddleNotByTheRecordedStart",
       Line({7, 3}, DirSouthWest, 5, H) + Line({4, 0}, DirEast, 5, C), FiveLine{{7, 3}, DirSouthWest, H}},
      {"WithinAColumnTheUpperMiddleWins",
       Line({9, 14}, DirEast, 5, C) + Line({9, 6}, DirEast, 5, H), FiveLine{{9, 6}, DirEast, H}},
  };
}

class CheckFiveTest : public ::testing::TestWithParam<FiveCase> {};

TEST_P(CheckFiveTest, RecordsTheFirstFiveAndNothingElse) {
  const FiveCase& c = GetParam();
  RecordedGame g;
  Place(g.Game.Board, c.Stones);
  // A record left by an earlier five, which a miss must keep.
  g.Game.WinStart = {13, 2};
  g.Game.WinDirection = DirSouthWest;
  g.Game.Winner = CellComputer;
  // Copied once the stones are placed: it feeds FindFive and shows that CheckFive left the grid as
  // it was.
  const BoardGrid before = g.Game.Board;

  const bool found = g.Game.CheckFive(false);

  EXPECT_EQ(found, c.Found.has_value());
  // On a miss the fallback repeats the record set above, so the next three checks prove that
  // nothing was written. No case expects that line, so a hit that failed to write would show as
  // well.
  const FiveLine expected = c.Found.value_or(FiveLine{{13, 2}, DirSouthWest, CellComputer});
  EXPECT_EQ(g.Game.WinStart, expected.Start);
  EXPECT_EQ(g.Game.WinDirection, expected.Dir);
  EXPECT_EQ(g.Game.Winner, expected.Code);
  // FindFive gets only the grid, so a miss must come back as nullopt, not as the earlier line.
  EXPECT_EQ(FindFive(before), c.Found);
  EXPECT_EQ(g.Game.Board, before);
  EXPECT_TRUE(g.View.Calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Positions, CheckFiveTest, ::testing::ValuesIn(FiveCases()),
                         [](const auto& info) { return info.param.Name; });

// ShowMessage is called from inside CheckFive before the new record is written. The snapshot is
// therefore compared with the creation defaults, and the game itself with the new line once the
// call has returned.
TEST(CheckFiveMessageTest, NamesTheWinnerAndWritesTheRecordAfterTheBoxCloses) {
  struct Case {
    CellCode Code;
    TMessageId Message;
  };
  for (const Case& c : {Case{CellHuman, TMessageId::YouWin}, Case{CellComputer, TMessageId::ComputerWins}}) {
    RecordedGame g;
    Place(g.Game.Board, Line({5, 15}, DirEast, 5, c.Code));
    ASSERT_TRUE(g.Game.CheckFive(true));
    // Stops here unless exactly one call was recorded, since Calls[0] is read next.
    ASSERT_EQ(g.View.Names(), std::vector<std::string>{"ShowMessage"});
    EXPECT_EQ(g.View.Calls[0].Message, TMessage(c.Message));
    // While the box is open the record still holds its old values.
    EXPECT_EQ(g.View.Calls[0].Winner, CellEmpty);
    EXPECT_EQ(g.View.Calls[0].WinDirection, DirNone);
    EXPECT_EQ(g.Game.Winner, c.Code);
    EXPECT_EQ(g.Game.WinStart, (Point{5, 15}));
    EXPECT_EQ(g.Game.WinDirection, DirEast);
  }
}

// The two texts are swapped, so a computer five has to show YouWin: CheckFive shows whatever
// LoseMessage holds.
TEST(CheckFiveMessageTest, ShowsTheMessageFieldsAsTheyStand) {
  RecordedGame g;
  g.Game.WinMessage = TMessageId::ComputerWins;
  g.Game.LoseMessage = TMessageId::YouWin;
  Place(g.Game.Board, Line({10, 0}, DirSouth, 5, CellComputer));
  ASSERT_TRUE(g.Game.CheckFive(true));
  ASSERT_EQ(g.View.Calls.size(), 1u);
  EXPECT_EQ(g.View.Calls[0].Message, TMessage(TMessageId::YouWin));
}

TEST(CheckFiveMessageTest, ShowsNothingWhenNotAskedOrWhenNothingIsFound) {
  RecordedGame g;
  EXPECT_FALSE(g.Game.CheckFive(true));
  Place(g.Game.Board, Line({10, 0}, DirSouth, 4, CellHuman));
  EXPECT_FALSE(g.Game.CheckFive(true));
  // Extends rows 0..3 of column 10 to rows 0..4. The five is now found and recorded, but with
  // false no box is shown.
  g.Game.Board[10][4] = CellHuman;
  EXPECT_TRUE(g.Game.CheckFive(false));
  EXPECT_TRUE(g.View.Calls.empty());
  EXPECT_EQ(g.Game.Winner, CellHuman);
}

}  // namespace
}  // namespace tavrin
