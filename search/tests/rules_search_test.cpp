// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The searcher under standard and renju and on boards smaller than 20.
#include <gtest/gtest.h>

#include "game/random.h"
#include "game/rules.h"
#include "search/position.h"
#include "search/searcher.h"
#include "search/tests/diagram.h"
#include "search/threats.h"

namespace tavrin::rules_search {
namespace {

using testing::Diagram;

constexpr std::size_t SmallTable = std::size_t{1} << 20;
constexpr TSearchLimits Quick{0, 20'000};
constexpr TGameRules Freestyle{TRule::Freestyle, 20};
constexpr TGameRules Standard{TRule::Standard, 15};
constexpr TGameRules Renju{TRule::Renju, 15};

TSearchResult SearchUnder(const TGameRules& rules, const BoardGrid& board, CellCode side) {
  TSearcher searcher(SmallTable, 4);
  searcher.SetRules(rules);
  return searcher.Search(board, side, Quick);
}

bool VcfUnder(const TGameRules& rules, const BoardGrid& board, CellCode attacker) {
  TPosition position;
  position.SetBoard(board, rules);
  TSearchBudget budget;
  const std::atomic<bool> stop{false};
  budget.Start(2'000'000, 0, &stop);
  TThreatCache cache(1 << 16);
  return TThreatSearch(position, budget, cache).Vcf(attacker, 30);
}

// The cells where a stone of `side` wins under the rules, from the rules.
int WinningPoints(const BoardGrid& board, const TGameRules& rules, CellCode side) {
  int n = 0;
  for (int x = 0; x < rules.Size; ++x)
    for (int y = 0; y < rules.Size; ++y)
      n += board[x][y] == CellEmpty &&
           JudgeMove(board, rules.Size, rules.Rule, {x, y}, side).Result == TMoveResult::Win;
  return n;
}

// Every empty cell's shape against the rules themselves: a five exactly
// where the stone wins, an open four or a four where it leaves two or more
// winning points or one; and black's forbidden points under renju exactly
// where the rules find them.
void ExpectShapesMatchTheRules(const TPosition& position) {
  const TGameRules& rules = position.Rules();
  const BoardGrid board = position.Grid();
  for (CellCode side : {CellBlack, CellWhite}) {
    const bool hasFive = position.ShapeCount(side, TShape::Five) > 0;
    for (int cell : TPosition::BoardCells()) {
      const Point p = PointOf(cell);
      if (!OnBoardOfSize(p, rules.Size)) {
        ASSERT_FALSE(position.IsEmpty(cell)) << "past the edge: " << p.X << "," << p.Y;
        continue;
      }
      if (!position.IsEmpty(cell)) continue;
      const TShape shape = position.ShapeAt(side, cell);
      const bool wins = JudgeMove(board, rules.Size, rules.Rule, p, side).Result == TMoveResult::Win;
      ASSERT_EQ(shape == TShape::Five, wins) << p.X << "," << p.Y << " side " << int(side);
      if (side == CellBlack && rules.Rule == TRule::Renju) {
        ASSERT_EQ(position.IsForbidden(cell), ForbiddenKind(board, rules.Size, p) != TForbidden::None)
            << p.X << "," << p.Y;
      }
      if (hasFive) continue;
      BoardGrid after = board;
      after[p.X][p.Y] = side;
      const int points = WinningPoints(after, rules, side);
      ASSERT_EQ(shape == TShape::OpenFour, points >= 2) << p.X << "," << p.Y << " side " << int(side);
      ASSERT_EQ(shape == TShape::Four || shape == TShape::FourThree, points == 1)
          << p.X << "," << p.Y << " side " << int(side);
    }
  }
}

// Dense random games in a corner of the board (stones out to its edges,
// sixes and more allowed where they win nothing): every move and undo
// agrees with a fresh position, and the shapes with the rules.
TEST(RulesPosition, MakeAndUnmakeAgreeWithTheRulesOnASmallBoard) {
  TSeededRandom random(2027);
  for (const TGameRules& rules : {Standard, Renju, TGameRules{TRule::Renju, 17}}) {
    for (int game = 0; game < 4; ++game) {
      TPosition position;
      position.SetBoard(BoardGrid{}, rules);
      CellCode side = CellBlack;
      // Half the games in the corner by the far edges, half in the middle.
      const int low = game % 2 == 0 ? rules.Size - 8 : 4;
      for (int move = 0; move < 48; ++move) {
        int cell = NoCell;
        for (int tries = 0; tries < 200 && cell == NoCell; ++tries) {
          const int c = CellOf(low + random.Draw(8), low + random.Draw(8));
          if (position.IsEmpty(c) && position.ShapeAt(side, c) != TShape::Five) cell = c;
        }
        if (cell == NoCell) break;
        position.Make(cell, side);
        ASSERT_TRUE(position.MatchesRescan()) << RuleName(rules.Rule) << " game " << game << " move " << move;
        if (move % 12 == 11) ExpectShapesMatchTheRules(position);
        side = Opponent(side);
      }
      ExpectShapesMatchTheRules(position);
      while (position.Stones() > 0) {
        position.Unmake();
        ASSERT_TRUE(position.MatchesRescan()) << RuleName(rules.Rule) << " undo at " << position.Stones();
      }
    }
  }
}

// Black's gap on row 3 makes six, its gap on row 9 exactly five.
const BoardGrid SixAndFive = Diagram(3, {
    "..XXX.XX............",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
    ".OXXXX..............",
    "....................",
    "...O....O...........",
});

TEST(RulesSearch, UnderStandardSixIsNoWinAndExactlyFiveIs) {
  TPosition position;
  position.SetBoard(SixAndFive, Standard);
  EXPECT_EQ(position.ShapeAt(CellBlack, CellOf(5, 3)), TShape::Quiet);
  EXPECT_EQ(position.ShapeAt(CellBlack, CellOf(6, 9)), TShape::Five);
  position.SetBoard(SixAndFive, Freestyle);
  EXPECT_EQ(position.ShapeAt(CellBlack, CellOf(5, 3)), TShape::Five);

  // Freestyle takes the first five in board order, the six; standard only
  // the five.
  const TSearchResult free = SearchUnder(Freestyle, SixAndFive, CellBlack);
  EXPECT_EQ(free.Move, (Point{5, 3}));
  const TSearchResult standard = SearchUnder(Standard, SixAndFive, CellBlack);
  EXPECT_EQ(standard.Move, (Point{6, 9}));
  EXPECT_TRUE(standard.ForcedWin);
}

TEST(RulesSearch, UnderStandardAFourThatOnlyMakesSixNeedsNoBlock) {
  // White to move. Black's (4,3) makes six: under freestyle a five white
  // must block; under standard nothing, and white's open three on row 10
  // makes an open four, a win.
  const BoardGrid board = Diagram(3, {
      ".XXX.XX.............",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      ".....OOO............",
  });
  const TSearchResult free = SearchUnder(Freestyle, board, CellWhite);
  EXPECT_EQ(free.Move, (Point{4, 3}));
  EXPECT_FALSE(free.ForcedWin);
  const TSearchResult standard = SearchUnder(Standard, board, CellWhite);
  EXPECT_TRUE(standard.ForcedWin);
  EXPECT_TRUE(standard.Move == (Point{4, 10}) || standard.Move == (Point{8, 10}))
      << standard.Move.X << "," << standard.Move.Y;
}

// (7,7) is a double four for black: its row (4..6, blocked by white on the
// left) and its column (4..6, blocked above) both become fours there.
// White's diagonal 9..11, blocked by black at (12,12), becomes a four at
// (8,8) whose only five point is (7,7).
const BoardGrid DoubleFourTrap = Diagram(3, {
    ".......O............",
    ".......X............",
    ".......X............",
    ".......X............",
    "...OXXX.............",
    "....................",
    ".........O..........",
    "..........O.........",
    "...........O........",
    "............X.......",
});

TEST(RulesSearch, UnderRenjuBlackNeverTakesTheForbiddenDoubleFour) {
  TPosition position;
  position.SetBoard(DoubleFourTrap, Renju);
  EXPECT_TRUE(position.IsForbidden(CellOf(7, 7)));
  EXPECT_EQ(ForbiddenKind(DoubleFourTrap, 15, {7, 7}), TForbidden::DoubleFour);

  // Freestyle: two fours at once, a win by fours.
  EXPECT_TRUE(VcfUnder(Freestyle, DoubleFourTrap, CellBlack));
  const TSearchResult free = SearchUnder(Freestyle, DoubleFourTrap, CellBlack);
  EXPECT_EQ(free.Move, (Point{7, 7}));
  EXPECT_TRUE(free.ForcedWin);
  // Renju: the point is forbidden; black's other fours ((8,7) and (7,8))
  // each make white block on (7,7) and lead nowhere.
  EXPECT_FALSE(VcfUnder(Renju, DoubleFourTrap, CellBlack));
  const TSearchResult renju = SearchUnder(Renju, DoubleFourTrap, CellBlack);
  EXPECT_NE(renju.Move, (Point{7, 7}));
  EXPECT_EQ(JudgeMove(DoubleFourTrap, 15, TRule::Renju, renju.Move, CellBlack).Result, TMoveResult::None);
}

TEST(RulesSearch, UnderRenjuWhiteWinsByForcingBlackOntoAForbiddenPoint) {
  // White's four at (8,8) leaves black one block, (7,7), forbidden to it.
  // Under freestyle black blocks there and has two fours itself.
  EXPECT_TRUE(VcfUnder(Renju, DoubleFourTrap, CellWhite));
  EXPECT_FALSE(VcfUnder(Freestyle, DoubleFourTrap, CellWhite));
  const TSearchResult renju = SearchUnder(Renju, DoubleFourTrap, CellWhite);
  EXPECT_EQ(renju.Move, (Point{8, 8}));
  EXPECT_TRUE(renju.ForcedWin);
  EXPECT_FALSE(SearchUnder(Freestyle, DoubleFourTrap, CellWhite).ForcedWin);
}

// The searcher against itself on 15 lines under each rule until a win:
// every move on the board and empty, no black move forbidden under renju,
// and the first stone in the middle of the smaller board.
TEST(RulesSearch, PlaysWholeGamesOnFifteenLinesWithinTheRules) {
  for (const TGameRules& rules : {Standard, Renju}) {
    TSearcher black(SmallTable, 5), white(SmallTable, 6);
    black.SetRules(rules);
    white.SetRules(rules);
    BoardGrid board{};
    CellCode side = CellBlack;
    bool won = false;
    for (int ply = 0; ply < 225 && !won; ++ply) {
      const Point move = (side == CellBlack ? black : white).Search(board, side, {0, 4000}).Move;
      if (ply == 0) {
        EXPECT_EQ(move, (Point{7, 7}));
      }
      ASSERT_TRUE(OnBoardOfSize(move, 15)) << RuleName(rules.Rule) << " ply " << ply;
      ASSERT_EQ(board[move.X][move.Y], CellEmpty);
      const TMoveOutcome outcome = JudgeMove(board, 15, rules.Rule, move, side);
      ASSERT_NE(outcome.Result, TMoveResult::Forbidden) << RuleName(rules.Rule) << " ply " << ply;
      board[move.X][move.Y] = side;
      won = outcome.Result == TMoveResult::Win;
      side = Opponent(side);
    }
    EXPECT_TRUE(won) << RuleName(rules.Rule);
  }
}

}  // namespace
}  // namespace tavrin::rules_search
