// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The chain of rules on a smaller board, under exactly five and under renju.
#include <gtest/gtest.h>

#include "computer/computer_move.h"
#include "computer/tests/position.h"
#include "game/rules.h"

namespace tavrin::chain_rules {
namespace {

using testing::BoardOf;
using testing::C;
using testing::H;

// The chain's move on `board` under `rules`, the computer's stones (C)
// standing for `colour`, with DefaultMove drawing (0, 0): the cell (5, 5).
Point ChainMove(const BoardGrid& board, const TGameRules& rules, CellCode colour = CellWhite) {
  TScriptedRandom random({0, 0});
  const std::optional<Point> move =
      ComputerMove(colour == CellComputer ? board : Swapped(board), colour, random, rules);
  EXPECT_TRUE(move.has_value());
  return move.value_or(Point{-1, -1});
}

TEST(ChainUnderRules, KeepsToASmallerBoard) {
  // The computer's two at the right end of row 7 on 15 lines, blocked on
  // its left: on 20 lines the chain extends it to (15,7); on 15 that cell
  // is off the board, no rule matches, and the default cell (5,5) stays
  // where it is, its drift east of (14,7) being off the board too.
  const BoardGrid board = BoardOf(C({{13, 7}, {14, 7}}) + H({{12, 7}}));
  EXPECT_EQ(ChainMove(board, {}), (Point{15, 7}));
  EXPECT_EQ(ChainMove(board, {TRule::Freestyle, 15}), (Point{5, 5}));
}

TEST(ChainUnderRules, UnderExactlyFiveTakesNoSix) {
  // Row 7's gap (5,7) makes six, row 12's end (6,12) exactly five; the
  // first in board order wins under freestyle, only the five under
  // standard.
  const BoardGrid board =
      BoardOf(C({{2, 7}, {3, 7}, {4, 7}, {6, 7}, {7, 7}, {2, 12}, {3, 12}, {4, 12}, {5, 12}}) + H({{1, 12}}));
  EXPECT_EQ(ChainMove(board, {}), (Point{5, 7}));
  EXPECT_EQ(ChainMove(board, {TRule::Standard, 15}), (Point{6, 12}));
  EXPECT_EQ(ChainMove(board, {TRule::Standard, 20}), (Point{6, 12}));
}

TEST(ChainUnderRules, AsBlackUnderRenjuSkipsAForbiddenPoint) {
  // The computer's stones are black: its row 4..6 and column 4..6, each
  // blocked at one end, make (7,7) a double four. The chain's three rule
  // extends the row to (7,7) under freestyle; under renju that point is
  // forbidden, and so is the two rule's choice, (7,7) again.
  const BoardGrid board = BoardOf(C({{4, 7}, {5, 7}, {6, 7}, {7, 4}, {7, 5}, {7, 6}, {12, 12}}) +
                                  H({{3, 7}, {7, 3}, {9, 9}, {10, 10}, {11, 11}}));
  EXPECT_EQ(ChainMove(board, {TRule::Freestyle, 15}, CellBlack), (Point{7, 7}));
  BoardGrid coloured = Swapped(board);
  ASSERT_EQ(ForbiddenKind(coloured, 15, {7, 7}), TForbidden::DoubleFour);
  const Point move = ChainMove(board, {TRule::Renju, 15}, CellBlack);
  EXPECT_NE(move, (Point{7, 7}));
  EXPECT_EQ(JudgeMove(coloured, 15, TRule::Renju, move, CellBlack).Result, TMoveResult::None);
  // White has no forbidden points: as white the chain takes (7,7).
  EXPECT_EQ(ChainMove(board, {TRule::Renju, 15}, CellWhite), (Point{7, 7}));
}

}  // namespace
}  // namespace tavrin::chain_rules
