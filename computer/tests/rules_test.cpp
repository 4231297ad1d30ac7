// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "computer/computer_move.h"
#include "game/rules.h"
#include "computer/tests/position.h"

namespace tavrin {
namespace {

using testing::BoardOf;
using testing::C;
using testing::H;
using testing::Stones;

// ---- Immediate win and block ----

enum class FiveRule { Complete, Block };

// One position for the search that finds a winning cell. Trial and Cell are set together or both
// left empty: a case without a Cell makes no trial board, so a Trial given alone would never be
// compared.
struct FiveCase {
  // Also becomes the test's name through the lambda at the end of the instantiation, so it must be
  // unique within the suite and hold only letters, digits and underscores.
  std::string Name;
  Stones Position;
  FiveRule Rule;
  std::optional<FiveLine> Trial;  // the five a stone on Cell makes, as FindFive finds it
  // Empty when no single stone makes a five for the side searched, as when human stones stand on
  // both ends of a computer four.
  std::optional<Point> Cell;
};

// GoogleTest finds this overload through the namespace of the argument and shows the case's name
// in its messages instead of the raw bytes of the struct.
void PrintTo(const FiveCase& c, std::ostream* os) { *os << c.Name; }

class FiveRuleTest : public ::testing::TestWithParam<FiveCase> {};

// Checks the cell in two steps: the search must return the expected cell, and a stone really
// placed there must give the expected five. The second step ties the search to FindFive, so the
// two cannot disagree unnoticed about what wins.
TEST_P(FiveRuleTest, FindsTheFirstCellAndItsFive) {
  const FiveCase& c = GetParam();
  const BoardGrid board = BoardOf(c.Position);
  // Completing and blocking are one search with a different stone code: the cell that blocks the
  // human is the cell where the human would win.
  const CellCode code = c.Rule == FiveRule::Complete ? CellComputer : CellHuman;

  // Where several cells win, the smallest column counts first and then the smallest row. The four
  // on columns 4 to 7 of row 7 could be completed at (3, 7) or (8, 7), and (3, 7) is expected.
  const std::optional<Point> cell = FirstWinningCell(board, ClassicRules, code);

  EXPECT_EQ(cell, c.Cell);
  // Keeps the empty optional from being dereferenced in the cases that expect no cell.
  if (c.Cell) {
    // The stone goes on a copy, as the searched board is const. The grid is indexed by column
    // first, then row.
    BoardGrid trial = board;
    trial[c.Cell->X][c.Cell->Y] = code;
    EXPECT_EQ(FindFive(trial), c.Trial);
  }
}

// A five is named by its start and direction, which need not be the cell just filled. In the split
// four, the stone at (2, 4) joins rows 2, 3, 5 and 6 into a five that starts at (2, 2). A
// south-west line starts at its upper right end, so the rising five starts at (10, 3) although its
// new stone is at (6, 7), the far end.
INSTANTIATE_TEST_SUITE_P(
    Positions, FiveRuleTest,
    ::testing::Values(
        FiveCase{"CompleteFourAtTheFirstEnd", C({{4, 7}, {5, 7}, {6, 7}, {7, 7}}), FiveRule::Complete,
                 FiveLine{{3, 7}, DirEast, CellComputer}, Point{3, 7}},
        FiveCase{"CompleteSplitFour", C({{2, 2}, {2, 3}, {2, 5}, {2, 6}}), FiveRule::Complete,
                 FiveLine{{2, 2}, DirSouth, CellComputer}, Point{2, 4}},
        // The stone makes six; FindFive names its left five.
        FiveCase{"CompleteIntoSix", C({{3, 7}, {4, 7}, {5, 7}, {6, 7}, {8, 7}}) + H({{2, 7}}),
                 FiveRule::Complete, FiveLine{{3, 7}, DirEast, CellComputer}, Point{7, 7}},
        FiveCase{"CompleteIgnoresHumanFour", H({{4, 7}, {5, 7}, {6, 7}, {7, 7}}), FiveRule::Complete,
                 std::nullopt, std::nullopt},
        FiveCase{"CompleteIgnoresBlockedFour", C({{4, 7}, {5, 7}, {6, 7}, {7, 7}}) + H({{3, 7}, {8, 7}}),
                 FiveRule::Complete, std::nullopt, std::nullopt},
        FiveCase{"BlockOpenFourAtTheTopEnd", H({{5, 8}, {5, 9}, {5, 10}, {5, 11}}), FiveRule::Block,
                 FiveLine{{5, 7}, DirSouth, CellHuman}, Point{5, 7}},
        // Of the ends (11, 2) and (6, 7), the smaller column comes first.
        FiveCase{"BlockRisingFourAtItsLowerEnd", H({{10, 3}, {9, 4}, {8, 5}, {7, 6}}), FiveRule::Block,
                 FiveLine{{10, 3}, DirSouthWest, CellHuman}, Point{6, 7}},
        FiveCase{"BlockSplitFour", H({{2, 2}, {2, 3}, {2, 5}, {2, 6}}), FiveRule::Block,
                 FiveLine{{2, 2}, DirSouth, CellHuman}, Point{2, 4}},
        FiveCase{"BlockIgnoresComputerFour", C({{2, 2}, {2, 3}, {2, 5}, {2, 6}}), FiveRule::Block, std::nullopt,
                 std::nullopt}),
    [](const auto& info) { return info.param.Name; });

// ---- Gap patterns ----

struct GapCase {
  std::string Name;
  Stones Position;  // CellComputer for the side searched, CellHuman for the other
  // The empty cell inside the shape, or nothing if no shape on the board qualifies.
  std::optional<Point> Gap;
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.Name; }

class GapRuleTest : public ::testing::TestWithParam<GapCase> {};

// Both rules run the same patterns with the codes exchanged.
TEST_P(GapRuleTest, FindsTheFirstGapOfTheSideSearched) {
  const GapCase& c = GetParam();
  // Each position is written once, for the computer as the side searched. The three checks below
  // reuse this board for both rules.
  const BoardGrid board = BoardOf(c.Position);
  EXPECT_EQ(FillComputerGap(board), c.Gap);
  // With the codes exchanged, the human rule sees the very shape the computer rule saw and must
  // choose the same cell.
  EXPECT_EQ(FillHumanGap(Swapped(board)), c.Gap);
  // On the board as written, the human has at most two stones, too few for a shape of three, so an
  // answer here would mean that the rule had matched the wrong colour. A new case must keep to
  // this limit or the check fails.
  EXPECT_EQ(FillHumanGap(board), std::nullopt);
}

// A shape spans six cells in a line: an empty cell, four cells holding three stones and the gap,
// and another empty cell. For stones at columns 5, 6 and 8 the window is columns 4 to 9, so a
// stone at 4 or 9 spoils it while stones at 3 and 10 do not matter. Both end cells must be on the
// board: stones at 15, 16 and 18 fit because 19 is the last column, but 16, 17 and 19 would need
// column 20. Shapes that share their first stone are tried east, south-east, south, south-west.
INSTANTIATE_TEST_SUITE_P(
    Positions, GapRuleTest,
    ::testing::Values(
        GapCase{"EastTwoGapOne", C({{5, 5}, {6, 5}, {8, 5}}), Point{7, 5}},
        GapCase{"EastOneGapTwo", C({{5, 5}, {7, 5}, {8, 5}}), Point{6, 5}},
        GapCase{"SouthEastTwoGapOne", C({{5, 5}, {6, 6}, {8, 8}}), Point{7, 7}},
        GapCase{"SouthEastOneGapTwo", C({{5, 5}, {7, 7}, {8, 8}}), Point{6, 6}},
        GapCase{"SouthTwoGapOne", C({{5, 5}, {5, 6}, {5, 8}}), Point{5, 7}},
        GapCase{"SouthOneGapTwo", C({{5, 5}, {5, 7}, {5, 8}}), Point{5, 6}},
        GapCase{"SouthWestTwoGapOne", C({{10, 3}, {9, 4}, {7, 6}}), Point{8, 5}},
        GapCase{"SouthWestOneGapTwo", C({{10, 3}, {8, 5}, {7, 6}}), Point{9, 4}},
        GapCase{"TouchingTheLeftEdge", C({{0, 7}, {1, 7}, {3, 7}}), std::nullopt},
        GapCase{"EndingAtTheRightEdge", C({{15, 7}, {16, 7}, {18, 7}}), Point{17, 7}},
        GapCase{"PastTheRightEdge", C({{16, 7}, {17, 7}, {19, 7}}), std::nullopt},
        GapCase{"TouchingTheTopEdge", C({{7, 0}, {7, 1}, {7, 3}}), std::nullopt},
        GapCase{"EndingAtTheBottomEdge", C({{7, 15}, {7, 16}, {7, 18}}), Point{7, 17}},
        GapCase{"PastTheBottomEdge", C({{7, 16}, {7, 17}, {7, 19}}), std::nullopt},
        GapCase{"RisingFromTheRightEdge", C({{19, 3}, {18, 4}, {16, 6}}), std::nullopt},
        GapCase{"RisingNextToTheRightEdge", C({{18, 3}, {17, 4}, {15, 6}}), Point{16, 5}},
        GapCase{"RisingPastTheLeftEdge", C({{3, 5}, {2, 6}, {0, 8}}), std::nullopt},
        GapCase{"RisingToTheLeftEdge", C({{4, 5}, {3, 6}, {1, 8}}), Point{2, 7}},
        GapCase{"OtherStoneBeforeTheShape", C({{5, 5}, {6, 5}, {8, 5}}) + H({{4, 5}}), std::nullopt},
        GapCase{"OtherStoneAtTheFarEnd", C({{5, 5}, {6, 5}, {8, 5}}) + H({{9, 5}}), std::nullopt},
        GapCase{"OwnStoneAtTheFarEnd", C({{5, 5}, {6, 5}, {8, 5}, {9, 5}}), std::nullopt},
        GapCase{"StonesBeyondTheWindowDoNotMatter", C({{5, 5}, {6, 5}, {8, 5}}) + H({{3, 5}, {10, 5}}),
                Point{7, 5}},
        GapCase{"SolidThreeIsNoGapShape", C({{5, 5}, {6, 5}, {7, 5}}), std::nullopt},
        GapCase{"OtherStoneInTheGap", C({{5, 5}, {6, 5}, {8, 5}}) + H({{7, 5}}), std::nullopt},
        // The anchor (3, 10) comes before (4, 2) in scan order.
        GapCase{"SmallerAnchorColumnWins", C({{4, 2}, {5, 2}, {7, 2}}) + C({{3, 10}, {3, 11}, {3, 13}}),
                Point{3, 12}},
        GapCase{"EastBeforeSouthEast", C({{5, 5}, {6, 5}, {8, 5}, {6, 6}, {8, 8}}), Point{7, 5}},
        GapCase{"SouthEastBeforeSouth", C({{5, 5}, {6, 6}, {8, 8}, {5, 6}, {5, 8}}), Point{7, 7}},
        GapCase{"SouthBeforeSouthWest", C({{5, 5}, {5, 6}, {5, 8}, {4, 6}, {2, 8}}), Point{5, 7}}),
    [](const auto& info) { return info.param.Name; });

// ---- Run rules ----

enum class RunRule { ExtendThree, BlockThree, ExtendTwo };

struct RunCase {
  std::string Name;
  Stones Position;
  RunRule Rule;
  // The cell the rule plays, or nothing if no run in its list qualifies.
  std::optional<Point> Cell;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.Name; }

class RunRuleTest : public ::testing::TestWithParam<RunCase> {};

// Goes through CollectRuns instead of handing the rules made-up lists, so the order in which runs
// are recorded also decides which cell is expected.
TEST_P(RunRuleTest, TakesTheFirstQualifyingEntry) {
  const RunCase& c = GetParam();
  const BoardGrid board = BoardOf(c.Position);
  TRunLists lists;
  // Must come before the switch: the rules choose among the recorded runs, and lists that were
  // never filled would offer none.
  CollectRuns(board, lists);
  std::optional<Point> cell;
  switch (c.Rule) {
    // The board goes in beside the list because an entry holds only a start and a direction.
    // Whether the cells around the run are free has to be read from the board.
    case RunRule::ExtendThree: cell = ExtendComputerThree(board, lists.ComputerThrees); break;
    // A human three counts only if the cells just before and just after it are both on the board
    // and empty; the cell before is then taken. Rows 5 to 7 of column 5 give (5, 4), but a
    // computer stone at (5, 4) or (5, 8) leaves no answer.
    case RunRule::BlockThree: cell = BlockHumanThree(board, lists.HumanThrees); break;
    // A two needs just one free neighbour: the cell before it is preferred, then the cell after.
    case RunRule::ExtendTwo: cell = ExtendComputerTwo(board, lists.ComputerTwos); break;
  }
  EXPECT_EQ(cell, c.Cell);
}

// Shared by several cases that differ in the human stones around it. Its near cells are columns 4
// and 8 of row 10, its far cells columns 3 and 9.
const Stones Three = C({{5, 10}, {6, 10}, {7, 10}});

// In the cases for extending a three, two cells on either side must lie on the board. Rows 15 to
// 17 of a column pass because row 19 exists; rows 16 to 18 fail because row 20 does not. The same
// stones can still serve as twos: at columns 0 to 2 the pair 0-1 has the edge before it and a
// stone after it, but the pair 1-2 can grow to column 3.
INSTANTIATE_TEST_SUITE_P(
    Positions, RunRuleTest,
    ::testing::Values(
        RunCase{"ThreeTakesTheCellBefore", Three, RunRule::ExtendThree, Point{4, 10}},
        RunCase{"ThreeBlockedBeforeTakesTheCellAfter", Three + H({{4, 10}}), RunRule::ExtendThree, Point{8, 10}},
        RunCase{"ThreeWithSecondCellBeforeTakenStillQualifies", Three + H({{3, 10}}), RunRule::ExtendThree,
                Point{4, 10}},
        RunCase{"ThreeWithTwoFarCellsTaken", Three + H({{3, 10}, {9, 10}}), RunRule::ExtendThree, std::nullopt},
        RunCase{"TwoWhereTheThreeFails", Three + H({{3, 10}, {9, 10}}), RunRule::ExtendTwo, Point{4, 10}},
        RunCase{"ThreeAtTheLeftEdge", C({{0, 10}, {1, 10}, {2, 10}}), RunRule::ExtendThree, std::nullopt},
        RunCase{"TwoAtTheLeftEdge", C({{0, 10}, {1, 10}, {2, 10}}), RunRule::ExtendTwo, Point{3, 10}},
        RunCase{"ThreeNearTheRightEdge", C({{16, 4}, {17, 4}, {18, 4}}), RunRule::ExtendThree, std::nullopt},
        RunCase{"TwoNearTheRightEdge", C({{16, 4}, {17, 4}, {18, 4}}), RunRule::ExtendTwo, Point{15, 4}},
        RunCase{"RisingThreeWithRoom", C({{17, 2}, {16, 3}, {15, 4}}), RunRule::ExtendThree, Point{18, 1}},
        RunCase{"RisingThreeStartingInColumn18", C({{18, 2}, {17, 3}, {16, 4}}), RunRule::ExtendThree,
                std::nullopt},
        RunCase{"RisingThreeEndingInColumn2", C({{6, 5}, {5, 6}, {4, 7}}), RunRule::ExtendThree, Point{7, 4}},
        RunCase{"RisingThreeEndingInColumn1", C({{3, 5}, {2, 6}, {1, 7}}), RunRule::ExtendThree, std::nullopt},
        RunCase{"FallingThreeInTheCorner", C({{2, 2}, {3, 3}, {4, 4}}), RunRule::ExtendThree, Point{1, 1}},
        RunCase{"FallingThreeAtTheTop", C({{2, 1}, {3, 2}, {4, 3}}), RunRule::ExtendThree, std::nullopt},
        RunCase{"DownwardThreeReachingTheBottom", C({{9, 15}, {9, 16}, {9, 17}}), RunRule::ExtendThree,
                Point{9, 14}},
        RunCase{"DownwardThreeTooLow", C({{9, 16}, {9, 17}, {9, 18}}), RunRule::ExtendThree, std::nullopt},
        RunCase{"DownwardThreeAboveTheBottom", C({{9, 14}, {9, 15}, {9, 16}}) + H({{9, 13}}),
                RunRule::ExtendThree, Point{9, 17}},
        RunCase{"OpenHumanThreeBlockedAtTheTop", H({{5, 5}, {5, 6}, {5, 7}}), RunRule::BlockThree, Point{5, 4}},
        RunCase{"HumanThreeAtTheLeftEdge", H({{0, 3}, {1, 3}, {2, 3}}), RunRule::BlockThree, std::nullopt},
        RunCase{"HumanThreeAtTheRightEdge", H({{17, 8}, {18, 8}, {19, 8}}), RunRule::BlockThree, std::nullopt},
        RunCase{"HumanThreeOneFromTheEdge", H({{1, 3}, {2, 3}, {3, 3}}), RunRule::BlockThree, Point{0, 3}},
        RunCase{"HumanThreeClosedAfter", H({{5, 5}, {5, 6}, {5, 7}}) + C({{5, 8}}), RunRule::BlockThree,
                std::nullopt},
        RunCase{"HumanThreeClosedBefore", H({{5, 5}, {5, 6}, {5, 7}}) + C({{5, 4}}), RunRule::BlockThree,
                std::nullopt},
        RunCase{"RisingHumanThree", H({{10, 5}, {9, 6}, {8, 7}}), RunRule::BlockThree, Point{11, 4}},
        RunCase{"RisingHumanThreeAtTheBottom", H({{5, 17}, {4, 18}, {3, 19}}), RunRule::BlockThree,
                std::nullopt},
        RunCase{"ClosedThreePassedOverForAnOpenOne", H({{2, 3}, {2, 4}, {2, 5}, {8, 8}, {8, 9}, {8, 10}}) + C({{2, 6}}),
                RunRule::BlockThree, Point{8, 7}},
        // Both windows of a four have a stone at one end.
        RunCase{"HumanFour", H({{5, 5}, {5, 6}, {5, 7}, {5, 8}}), RunRule::BlockThree, std::nullopt},
        RunCase{"RisingTwo", C({{10, 5}, {9, 6}}), RunRule::ExtendTwo, Point{11, 4}},
        RunCase{"SmallerStartColumnFirst", C({{3, 8}, {4, 8}, {2, 15}, {2, 16}}), RunRule::ExtendTwo,
                Point{2, 14}},
        RunCase{"TwoBlockedBeforeTakesTheCellAfter", C({{5, 5}, {6, 5}}) + H({{4, 5}}), RunRule::ExtendTwo,
                Point{7, 5}},
        RunCase{"TwoClosedOnBothSides", C({{5, 5}, {6, 5}}) + H({{4, 5}, {7, 5}}), RunRule::ExtendTwo,
                std::nullopt},
        RunCase{"RisingTwoInTheCorner", C({{19, 0}, {18, 1}}), RunRule::ExtendTwo, Point{17, 2}},
        RunCase{"RisingTwoAtTheBottomLeft", C({{1, 18}, {0, 19}}), RunRule::ExtendTwo, Point{2, 17}},
        RunCase{"DownwardTwoAtTheBottom", C({{12, 18}, {12, 19}}) + H({{12, 17}}), RunRule::ExtendTwo,
                std::nullopt},
        RunCase{"NoRuns", C({{3, 3}, {5, 3}}) + H({{4, 4}, {4, 5}}), RunRule::ExtendTwo, std::nullopt}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace tavrin
