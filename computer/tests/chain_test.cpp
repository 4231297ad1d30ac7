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

struct ChainCase {
  std::string Name;
  Stones Position;
  std::vector<int> Draws;  // for DefaultMove, used up exactly
  Point Expected;
  // The five that a stone on Expected makes or blocks, as FindFive finds it
  // with that stone on the board; nothing when no five rule decided.
  std::optional<FiveLine> Five;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.Name; }

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, TheEarliestMatchingRuleDecides) {
  const ChainCase& c = GetParam();
  const BoardGrid board = BoardOf(c.Position);
  TScriptedRandom random(c.Draws);
  ASSERT_EQ(board[c.Expected.X][c.Expected.Y], CellEmpty);

  EXPECT_EQ(ComputerMove(board, CellComputer, random), c.Expected);
  EXPECT_TRUE(random.Exhausted());
  if (c.Five) {
    BoardGrid trial = board;
    trial[c.Expected.X][c.Expected.Y] = c.Five->Code;
    EXPECT_EQ(FindFive(trial), c.Five);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ChainTest,
    ::testing::Values(
        // Blocking would take (2, 1), earlier in scan order.
        ChainCase{"OwnFiveBeforeBlockingFive",
                  H({{2, 2}, {2, 3}, {2, 4}, {2, 5}}) + C({{10, 10}, {11, 10}, {12, 10}, {13, 10}}),
                  {9, 9}, {9, 10}, FiveLine{{9, 10}, DirEast, CellComputer}},
        // The five is the human's, which the board never holds.
        ChainCase{"BlockingFiveBeforeOwnGap",
                  H({{12, 3}, {12, 4}, {12, 5}, {12, 6}}) + C({{2, 8}, {3, 8}, {5, 8}}),
                  {9, 9}, {12, 2}, FiveLine{{12, 2}, DirSouth, CellHuman}},
        ChainCase{"OwnGapBeforeHumanGap",
                  H({{2, 5}, {3, 5}, {5, 5}}) + C({{10, 10}, {11, 10}, {13, 10}}),
                  {9, 9}, {12, 10}, std::nullopt},
        ChainCase{"HumanGapBeforeOwnThree",
                  C({{3, 10}, {4, 10}, {5, 10}}) + H({{10, 3}, {11, 3}, {13, 3}}),
                  {9, 9}, {12, 3}, std::nullopt},
        ChainCase{"OwnThreeBeforeHumanThree",
                  C({{5, 10}, {6, 10}, {7, 10}}) + H({{12, 3}, {12, 4}, {12, 5}}),
                  {9, 9}, {4, 10}, std::nullopt},
        ChainCase{"HumanThreeBeforeOwnTwo",
                  C({{3, 3}, {4, 3}}) + H({{10, 10}, {10, 11}, {10, 12}}),
                  {9, 9}, {10, 9}, std::nullopt},
        ChainCase{"OwnTwoBeforeTheDrift", C({{10, 5}, {9, 6}}), {9, 9}, {11, 4}, std::nullopt},
        // Default (6, 12), drifted to (2, 4) and then (4, 11).
        ChainCase{"DriftedDefaultWhenNothingMatches", C({{3, 4}, {3, 10}}), {1, 7}, {4, 11}, std::nullopt},
        ChainCase{"FirstReplyOnTheDrawnCell", H({{9, 9}}), {2, 3}, {7, 8}, std::nullopt},
        ChainCase{"FirstReplyDrawsAgainOnAStone", H({{7, 8}}), {2, 3, 4, 4}, {9, 9}, std::nullopt},
        // A split four: the trial in its gap makes the five.
        ChainCase{"FillsTheGapOfItsSplitFour", C({{6, 6}, {7, 7}, {9, 9}, {10, 10}}) + H({{5, 5}, {11, 11}}),
                  {0, 1}, {8, 8}, FiveLine{{6, 6}, DirSouthEast, CellComputer}}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace tavrin
