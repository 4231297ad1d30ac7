// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include "search/tests/diagram.h"
#include "game/game_state.h"
#include "search/position.h"
#include "game/random.h"

namespace tavrin {
namespace {

using testing::Diagram;

// The five-making cells of `side`, counted from the board alone.
int FivePointsByBoard(const BoardGrid& board, CellCode side) {
  int n = 0;
  ForEachCell([&](int x, int y) { n += board[x][y] == CellEmpty && MakesFive(board, x, y, side); });
  return n;
}

// Checks every empty cell's threat shape against the plain rules: a cell is
// a five exactly where MakesFive says so, and, for a side with no five to
// make, a stone there leaves two or more five-making cells exactly when its
// shape is an open four, one exactly when it is a four.
void ExpectShapesMatchTheRules(TPosition& position) {
  const BoardGrid board = position.Grid();
  for (CellCode side : {CellBlack, CellWhite}) {
    const bool hasFive = position.ShapeCount(side, TShape::Five) > 0;
    for (int cell : TPosition::BoardCells()) {
      if (!position.IsEmpty(cell)) continue;
      const Point p = PointOf(cell);
      const TShape shape = position.ShapeAt(side, cell);
      ASSERT_EQ(shape == TShape::Five, MakesFive(board, p.X, p.Y, side));
      if (hasFive) continue;
      BoardGrid after = board;
      after[p.X][p.Y] = side;
      const int points = FivePointsByBoard(after, side);
      ASSERT_EQ(shape == TShape::OpenFour, points >= 2) << p.X << "," << p.Y;
      ASSERT_EQ(shape == TShape::Four || shape == TShape::FourThree, points == 1) << p.X << "," << p.Y;
    }
  }
}

// Random games of stones near each other (none making five), every move
// and every undo compared with a position worked out afresh.
TEST(Position, MakeAndUnmakeAgreeWithARescan) {
  TSeededRandom random(20260);
  for (int game = 0; game < 6; ++game) {
    TPosition position;
    CellCode side = CellBlack;
    for (int move = 0; move < 90; ++move) {
      int cell = NoCell;
      for (int tries = 0; tries < 400 && cell == NoCell; ++tries) {
        const int x = position.Stones() == 0 ? 9 : random.Draw(BoardSize);
        const int y = position.Stones() == 0 ? 9 : random.Draw(BoardSize);
        const int c = CellOf(x, y);
        if (position.IsEmpty(c) && (position.Stones() == 0 || position.IsNear(c)) &&
            position.ShapeAt(side, c) != TShape::Five)
          cell = c;
      }
      if (cell == NoCell) break;
      position.Make(cell, side);
      ASSERT_TRUE(position.MatchesRescan()) << "game " << game << " move " << move;
      side = Opponent(side);
    }
    ExpectShapesMatchTheRules(position);
    while (position.Stones() > 0) {
      position.Unmake();
      ASSERT_TRUE(position.MatchesRescan()) << "game " << game << " undo at " << position.Stones();
    }
    EXPECT_EQ(position.Hash(), 0u);
  }
}

TEST(Position, ShapesNearTheEdgeAndAcrossLines) {
  // Black: a four on the top edge row (open at its right end only) and an
  // open three down column 10; white: a broken three on a diagonal.
  TPosition position;
  position.SetBoard(Diagram(0, {
      "XXXX................",
      "..........X.........",
      "..........X...O.....",
      "..........X..O......",
      "....................",
      "...........O........",
  }));
  EXPECT_EQ(position.ShapeAt(CellBlack, CellOf(4, 0)), TShape::Five);
  EXPECT_EQ(position.ShapeCount(CellBlack, TShape::Five), 1);
  EXPECT_EQ(position.ShapeAt(CellBlack, CellOf(10, 4)), TShape::OpenFour);
  EXPECT_EQ(position.ShapeAt(CellBlack, CellOf(10, 0)), TShape::Four);  // the edge closes it
  EXPECT_EQ(position.ShapeAt(CellWhite, CellOf(12, 4)), TShape::OpenFour);
  EXPECT_EQ(position.ShapeAt(CellWhite, CellOf(15, 1)), TShape::Four);
  ExpectShapesMatchTheRules(position);
  EXPECT_TRUE(position.MatchesRescan());
}

}  // namespace
}  // namespace tavrin
