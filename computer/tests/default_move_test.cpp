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
using testing::TRangeLog;

// Every cell with both coordinates in 5..14 holds a stone.
BoardGrid CentreFull() {
  // Cells outside the square stay empty, so 300 of the 400 are free for the draw that follows a
  // full centre.
  BoardGrid board{};
  for (int x = 5; x <= 14; ++x)
    for (int y = 5; y <= 14; ++y) board[x][y] = CellHuman;
  return board;
}

struct DrawCase {
  std::string Name;
  BoardGrid Board;
  // Raw draws, before DefaultMove adds 5 to each: {3, 7} stands for the cell (8, 12).
  std::vector<int> Script;
  Point Expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure, so it
// must stay in the namespace of DrawCase.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.Name; }

class DefaultMoveTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DefaultMoveTest, TakesTheDrawnCellAndUsesTheWholeScript) {
  const DrawCase& c = GetParam();
  TScriptedRandom script(c.Script);
  TRangeLog random(script);
  EXPECT_EQ(DefaultMove(c.Board, random), c.Expected);
  // A matching cell alone would not show that a retry redraws both coordinates or that no draw was
  // left over, so the script has to be used up exactly.
  EXPECT_TRUE(script.Exhausted()) << "draws used: " << script.Used();
}

// With 99 of the 100 centre cells taken, DefaultMove must still draw inside the centre and retry,
// not turn to the whole board.
BoardGrid CentreFullBut(Point empty) {
  BoardGrid board = CentreFull();
  board[empty.X][empty.Y] = CellEmpty;
  return board;
}

// Centre draws come in pairs, x then y, each raised by 5. RetriesUntilEmpty meets stones on (8,
// 12) and (8, 13), then {0, 9} gives the free (5, 14). With the centre full, the single draw
// counts empty cells from zero, column by column: columns 0 to 4 hold numbers 0 to 99, (5, 0) to
// (5, 4) hold 100 to 104, and number 105 is (5, 15), just past the square.
INSTANTIATE_TEST_SUITE_P(
    Draws, DefaultMoveTest,
    ::testing::Values(
        DrawCase{"FirstDrawIsTheColumn", BoardGrid{}, {3, 7}, {8, 12}},
        DrawCase{"ExtremesOfTheSquare", BoardGrid{}, {9, 0}, {14, 5}},
        DrawCase{"OccupiedCellDrawsBothAgain", BoardOf(C({{8, 12}})), {3, 7, 3, 8}, {8, 13}},
        DrawCase{"RetriesUntilEmpty", BoardOf(C({{8, 12}}) + H({{8, 13}})), {3, 7, 3, 8, 0, 9}, {5, 14}},
        DrawCase{"LastFreeCentreCell", CentreFullBut({14, 5}), {9, 9, 0, 0, 9, 0}, {14, 5}},
        DrawCase{"StonesOutsideTheCentreDoNotMatter", BoardOf(H({{0, 0}, {4, 4}, {15, 15}})), {0, 0}, {5, 5}},
        // Once the centre is full: one draw over the E empty cells, the r-th
        // empty cell in scan order.
        DrawCase{"FullCentreFirstEmptyCell", CentreFull(), {0}, {0, 0}},
        DrawCase{"FullCentreLastCellAboveTheCentre", CentreFull(), {104}, {5, 4}},
        DrawCase{"FullCentreFirstCellBelowTheCentre", CentreFull(), {105}, {5, 15}},
        DrawCase{"FullCentreLastEmptyCell", CentreFull(), {299}, {19, 19}},
        DrawCase{"FullCentreSkipsOtherStones", [] {
                   BoardGrid b = CentreFull();
                   // Both extra stones come before (5, 15) in scan order, so its number falls from
                   // 105 to 103.
                   b[0][0] = CellComputer;
                   b[5][2] = CellHuman;
                   return b;
                 }(),
                 {103}, {5, 15}}),
    [](const auto& info) { return info.param.Name; });

TEST(DefaultMoveRangeTest, DrawsOverTenInTheCentreAndOverTheEmptyCellsOnceItIsFull) {
  {
    TScriptedRandom script({3, 7, 3, 8});
    TRangeLog random(script);
    DefaultMove(BoardOf(C({{8, 12}})), random);
    // Four draws over ten: the first pair lands on the stone at (8, 12), and the second pair draws
    // x again as well as y.
    EXPECT_EQ(random.Ranges, (std::vector<int>{10, 10, 10, 10}));
  }
  {
    BoardGrid board = CentreFull();
    // One stone outside the full centre leaves 400 - 100 - 1 = 299 cells to draw over.
    board[19][0] = CellComputer;
    TScriptedRandom script({7});
    TRangeLog random(script);
    DefaultMove(board, random);
    EXPECT_EQ(random.Ranges, std::vector<int>{299});
  }
  {
    // One empty cell left anywhere: a draw over one.
    BoardGrid board;
    // Writes every cell, which is why the board above needs no initialiser.
    for (auto& column : board) column.fill(CellHuman);
    board[17][3] = CellEmpty;
    TScriptedRandom script({0});
    TRangeLog random(script);
    EXPECT_EQ(DefaultMove(board, random), (Point{17, 3}));
    EXPECT_EQ(random.Ranges, std::vector<int>{1});
  }
}

// A full board without five: pairs of columns alternate codes row by row.
BoardGrid FullBoardWithoutFive() {
  BoardGrid board;
  // Codes are 1 or 2. Down a column they alternate at each step; along rows and both diagonals at
  // most two equal codes are adjacent, so no line reaches five. Row 0, for example, starts 1, 1,
  // 2, 2.
  ForEachCell([&](int x, int y) { board[x][y] = static_cast<CellCode>(1 + (x / 2 + y) % 2); });
  return board;
}

TEST(FullBoardTest, ComputerMoveChoosesNothingAndDrawsNothing) {
  const BoardGrid board = FullBoardWithoutFive();
  // ComputerMove requires a board without a win, so the pattern is checked before it is used.
  ASSERT_FALSE(FindFive(board));
  TScriptedRandom noDraws({});

  EXPECT_EQ(DefaultMove(board, noDraws), std::nullopt);
  EXPECT_FALSE(ComputerMove(board, CellComputer, noDraws));
  EXPECT_EQ(noDraws.Used(), 0u);
}

// A centre of human stones alone would already hold fives, which ComputerMove does not accept,
// hence the pattern. The rules may override the default cell, so the test fixes the range of the
// draw and only asks that the chosen cell be empty.
TEST(FullCentreTest, ComputerMoveStillChoosesAnEmptyCell) {
  // The centre square of the no-five pattern, and nothing else.
  const BoardGrid full = FullBoardWithoutFive();
  BoardGrid board{};
  for (int x = 5; x <= 14; ++x)
    for (int y = 5; y <= 14; ++y) board[x][y] = full[x][y];
  // One value is enough: a full centre takes a single draw, and number 42 is the empty cell (2,
  // 2).
  TScriptedRandom script({42});
  TRangeLog random(script);

  const std::optional<Point> move = ComputerMove(board, CellComputer, random);
  // Stops the test here when there is no move, since the lines below dereference it.
  ASSERT_TRUE(move);
  EXPECT_EQ(random.Ranges, std::vector<int>{300});
  EXPECT_EQ(board[move->X][move->Y], CellEmpty);
}

struct DriftCase {
  std::string Name;
  Stones Position;
  // The candidate before any drift; its coordinate sum picks the direction taken at the first
  // computer stone.
  Point Default;
  Point Expected;
};

void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.Name; }

class NeighbourDriftTest : public ::testing::TestWithParam<DriftCase> {};

TEST_P(NeighbourDriftTest, MovesTheCandidate) {
  const DriftCase& c = GetParam();
  EXPECT_EQ(NeighbourDrift(BoardOf(c.Position), c.Default), c.Expected);
}

// At each computer stone k is the candidate's x + y modulo 5, choosing east, south-east, south,
// west or north of that stone for 0 to 4. A target that is taken or off the board leaves the
// candidate, and so k, unchanged for the next stone. In OccupiedByOwnStoneThenNextStone, (5, 5)
// gives k = 0; east of (7, 7) is taken, so k is still 0 at (8, 7) and the result is (9, 7).
INSTANTIATE_TEST_SUITE_P(
    Drifts, NeighbourDriftTest,
    ::testing::Values(
        // k = 18 mod 5 = 3 at (3, 4) gives (2, 4); then k = 6 mod 5 = 1 at
        // (3, 10) gives (4, 11).
        DriftCase{"WorkedExample", C({{3, 4}, {3, 10}}), {6, 12}, {4, 11}},
        DriftCase{"OneStone", C({{3, 4}}), {6, 12}, {2, 4}},
        DriftCase{"LastStoneBlockedKeepsEarlierDrift", C({{3, 4}, {3, 10}}) + H({{4, 11}}), {6, 12}, {2, 4}},
        DriftCase{"NoComputerStones", H({{7, 7}, {8, 8}}), {5, 5}, {5, 5}},
        DriftCase{"HumanStonesAreIgnored", H({{2, 3}}) + C({{7, 7}}), {5, 5}, {8, 7}},
        DriftCase{"K0East", C({{7, 7}}), {5, 5}, {8, 7}},
        DriftCase{"K1SouthEast", C({{7, 7}}), {5, 6}, {8, 8}},
        DriftCase{"K2South", C({{7, 7}}), {5, 7}, {7, 8}},
        DriftCase{"K3West", C({{7, 7}}), {5, 8}, {6, 7}},
        DriftCase{"K4North", C({{7, 7}}), {5, 9}, {7, 6}},
        DriftCase{"K0OffTheRightEdge", C({{19, 7}}), {5, 5}, {5, 5}},
        DriftCase{"K1OffTheRightEdge", C({{19, 7}}), {5, 6}, {5, 6}},
        DriftCase{"K2AtTheRightEdge", C({{19, 7}}), {5, 7}, {19, 8}},
        DriftCase{"K1OffTheBottomEdge", C({{7, 19}}), {5, 6}, {5, 6}},
        DriftCase{"K2OffTheBottomEdge", C({{7, 19}}), {5, 7}, {5, 7}},
        DriftCase{"K3OffTheLeftEdge", C({{0, 7}}), {5, 8}, {5, 8}},
        DriftCase{"K0AtTheLeftEdge", C({{0, 7}}), {5, 5}, {1, 7}},
        DriftCase{"K4OffTheTopEdge", C({{7, 0}}), {5, 9}, {5, 9}},
        DriftCase{"OccupiedByOwnStoneThenNextStone", C({{7, 7}, {8, 7}}), {5, 5}, {9, 7}},
        // Column by column, (2, 9) comes before (6, 3): k = 0 there gives
        // (3, 9), whose k = 2 then gives (6, 4). Row by row would give (3, 9).
        DriftCase{"ScanGoesColumnByColumn", C({{6, 3}, {2, 9}}), {5, 5}, {6, 4}}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace tavrin
