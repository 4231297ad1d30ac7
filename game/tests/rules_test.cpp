// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules.h"

namespace tavrin {
namespace {

// A position drawn row by row from row `Top`, each row starting in column
// `Left`; cells not drawn are empty. 'X' black, 'O' white, '.' empty; the
// empty points black may not play under renju are drawn as '3' (double
// three), '4' (double four) or '6' (overline), and '+' draws an empty point
// worth a look that black may play. '*' marks a move to judge. Spaces only
// separate the cells.
struct TRulesDiagram {
  const char* Name;
  int Size;
  int Left;
  int Top;
  std::vector<std::string_view> Rows;
};

struct TDrawnPosition {
  BoardGrid Board{};
  std::vector<TForbiddenPoint> Forbidden;  // in the order of ForbiddenPoints
  std::optional<Point> Move;
};

TDrawnPosition DrawPosition(const TRulesDiagram& d) {
  TDrawnPosition drawn;
  for (int row = 0; row < static_cast<int>(d.Rows.size()); ++row) {
    int x = d.Left;
    for (char c : d.Rows[row]) {
      if (c == ' ') continue;
      const Point p{x++, d.Top + row};
      switch (c) {
        case 'X': drawn.Board[p.X][p.Y] = CellBlack; break;
        case 'O': drawn.Board[p.X][p.Y] = CellWhite; break;
        case '3': drawn.Forbidden.push_back({p, TForbidden::DoubleThree}); break;
        case '4': drawn.Forbidden.push_back({p, TForbidden::DoubleFour}); break;
        case '6': drawn.Forbidden.push_back({p, TForbidden::Overline}); break;
        case '*': drawn.Move = p; break;
        default: break;
      }
    }
  }
  std::sort(drawn.Forbidden.begin(), drawn.Forbidden.end(),
            [](const TForbiddenPoint& a, const TForbiddenPoint& b) {
              return a.At.X != b.At.X ? a.At.X < b.At.X : a.At.Y < b.At.Y;
            });
  return drawn;
}

char KindMark(TForbidden kind) {
  switch (kind) {
    case TForbidden::DoubleThree: return '3';
    case TForbidden::DoubleFour: return '4';
    case TForbidden::Overline: return '6';
    case TForbidden::None: break;
  }
  return '.';
}

// The diagram's area of a board with the given forbidden points, drawn the
// way the diagrams are, so that a failure shows where the answers differ.
std::string Picture(const TRulesDiagram& d, const BoardGrid& board, const std::vector<TForbiddenPoint>& forbidden) {
  std::string picture = "\n";
  for (int row = 0; row < static_cast<int>(d.Rows.size()); ++row) {
    const int y = d.Top + row;
    for (int x = d.Left; x < d.Left + static_cast<int>(d.Rows[row].size() + 1) / 2; ++x) {
      char c = board[x][y] == CellBlack ? 'X' : board[x][y] == CellWhite ? 'O' : '.';
      for (const TForbiddenPoint& f : forbidden) {
        if (f.At == Point{x, y}) c = KindMark(f.Kind);
      }
      picture += c;
      picture += ' ';
    }
    picture.back() = '\n';
  }
  return picture;
}

std::vector<TRulesDiagram> ForbiddenDiagrams() {
  return {
      {"TwoOpenThrees", 15, 4, 4,
       {". . . . . . .",
        ". . . . . . .",
        ". . . X . . .",
        ". . . X . . .",
        ". X X 3 . . .",
        ". . . . . . .",
        ". . . . . . ."}},
      {"TwoSplitThrees", 15, 4, 3,
       {". . . . . . .",
        ". . . X . . .",
        ". . . . . . .",
        ". . . X . . .",
        ". X . 3 X . .",
        ". . . . . . .",
        ". . . . . . ."}},
      {"FourAndThreeIsAllowed", 15, 2, 3,
       {". . . . . . . .",
        ". . . . . . . .",
        ". . . . . X . .",
        ". . . . . X . .",
        ". O X X X + . .",
        ". . . . . . . .",
        ". . . . . . . ."}},
      {"FourAndTwoThreesIsADoubleThree", 15, 3, 3,
       {". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . X . . . . .",
        ". . . . X . . . . .",
        ". . . . 3 X X X O .",
        ". . . X . . . . . .",
        ". . X . . . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . ."}},
      {"ThreeBlockedByWhiteIsNoThree", 15, 3, 3,
       {". . . . . . . .",
        ". . . . . . . .",
        ". . . . X . . .",
        ". . . . X . . .",
        ". O X X + . . .",
        ". . . . . . . .",
        ". . . . . . . ."}},
      {"ThreeBetweenWhiteStonesIsNoThree", 15, 2, 3,
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . X . . .",
        ". . . . . X . . .",
        ". O . X X + . O .",
        ". . . . . . . . .",
        ". . . . . . . . ."}},
      // Beside the double four, a double three with stones of both fours:
      // falling to the right, and rising past a gap.
      {"TwoFoursInTwoLines", 15, 2, 3,
       {". . . . . . . .",
        ". . . . . X . .",
        ". . . . . X . .",
        ". . . 3 . . . .",
        ". O X X X 4 . .",
        ". . . . . X . .",
        ". . . . . . . .",
        ". . . . . . . ."}},
      {"TwoFoursInOneLineOfSingles", 15, 1, 6,
       {". . . . . . . . . . .",
        ". . X . X 4 X . X . .",
        ". . . . . . . . . . ."}},
      {"TwoFoursInOneLineOfPairs", 15, 0, 6,
       {". . . . . . . . . . . .",
        ". . X X . X 4 . X X . .",
        ". . . . . . . . . . . ."}},
      // The move's other end would make six, not five: one four.
      {"FourAndOverlinePointInOneLine", 15, 0, 6,
       {". . . . . . . . . . .",
        ". X . X + X . X X . .",
        ". . . . . . . . . . ."}},
      {"Overline", 15, 1, 6,
       {". . . . . . . . . .",
        ". . X X X 6 X X . .",
        ". . . . . . . . . ."}},
      // Beside the point that makes six, the other end of the four makes
      // exactly five: a win, never forbidden.
      {"OverlineBesideAFive", 15, 1, 6,
       {". . . . . . . . . .",
        ". + X X X X 6 X . .",
        ". . . . . . . . . ."}},
      // Left of the five down, a double three of stones from both lines.
      {"FiveAndOverlineAtOnce", 15, 1, 5,
       {". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . X X X + X X . .",
        ". . . . . X . . . .",
        ". . . . 3 X . . . .",
        ". . . . . X . . . .",
        ". . . . . X . . . .",
        ". . . . . + . . . .",
        ". . . . . . . . . ."}},
      {"FiveAndTwoFoursAtOnce", 15, 2, 2,
       {". . . . . . . . . . . .",
        ". . . . . O . . . . . .",
        ". . . . . X . . . . . .",
        ". . . . . X . . . . . .",
        ". . . . . X . . . . . .",
        ". . . . . + X X X X O .",
        ". . . . X . . . . . . .",
        ". . . X . . . . . . . .",
        ". . X . . . . . . . . .",
        ". . . . . . . . . . . ."}},
      // In the next six the move in the middle makes a three down, which
      // is real, and a three across, whose only straight four is on the
      // point to its right (white blocks the left end). The move is a double
      // three only where that point, once the move is played, is allowed.
      // Here it is: nothing else lies on its lines.
      {"ThreeWhoseFourIsAllowed", 15, 3, 2,
       {". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . X . . . . .",
        ". . . . X . . . . .",
        ". O . X 3 X . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . ."}},
      // The four's point makes six down. The point below the move is a
      // double three of its own: down, through the move's point, and on the
      // rising diagonal.
      {"ThreeWhoseFourIsAnOverline", 15, 3, 2,
       {". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . . . X . . .",
        ". . . . X . X . . .",
        ". . . . X . X . . .",
        ". O . X + X 6 . . .",
        ". . . . 3 . X . . .",
        ". . . . . . X . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . ."}},
      // The four's point makes a straight four down as well: a double four
      // once the move is played (and a four-three, allowed, before it).
      {"ThreeWhoseFourIsADoubleFour", 15, 3, 2,
       {". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . X 3 X 3 . .",
        ". . . . X . X . . .",
        ". O . X + X . . . .",
        ". . . . 3 . X . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . ."}},
      // The four's point makes two more threes, down and on the rising
      // diagonal: with the straight four, a double three, so the move's
      // three across does not count. The checks go three moves deep.
      {"ThreeWhoseFourIsADoubleThree", 15, 3, 2,
       {". . . . . . . . . .",
        ". . . . 3 . . . . .",
        ". . . . . . . . . .",
        ". . . . X . X . X .",
        ". . . . X . X X . .",
        ". O . X + X 3 . . .",
        ". . . . 3 . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . ."}},
      // The same, but white blocks the four's point's three down. Before
      // the move that point is a double three (across and rising); after
      // it, a four and one three, allowed: the move is a double three.
      {"ThreeWhoseFourIsAFakeDoubleThree", 15, 3, 2,
       {". . . . . . . . . .",
        ". . . . 3 . . . . .",
        ". . . . . . O . . .",
        ". . . . X . X . X .",
        ". . . . X . X X . .",
        ". O . X 3 X 3 . . .",
        ". . . . 3 . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . .",
        ". . . . . . . . . ."}},
      // The four's point makes five on the rising diagonal: that move wins
      // rather than making a straight four, so the three across does not
      // count.
      {"ThreeWhoseFourMakesFive", 15, 3, 2,
       {". . . . . . . . . . . .",
        ". . . . . . . . . . X .",
        ". . . . . . . . . X . .",
        ". . . . X . . . X . . .",
        ". . . . X . . X . . . .",
        ". O . X + X . . . . . .",
        ". . . . . . . . . . . .",
        ". . . . . . . . . . . .",
        ". . . . . . . . . . . .",
        ". . . . . . . . . . . ."}},
      // The horizontal three would need column 15 for its straight four.
      {"ThreeAgainstTheRightEdgeOf15", 15, 8, 4,
       {". . . . . . .",
        ". . . . . . .",
        ". . . . . X .",
        ". . . . . X .",
        ". O . X X + .",
        ". . . . . . .",
        ". . . . . . ."}},
      {"TheSameThreeOn20", 20, 8, 4,
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . X . . .",
        ". . . . . X . . .",
        ". O . X X 3 . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}},
      {"ThreeAgainstTheBottomEdgeOf20", 20, 5, 13,
       {". . . . . . . . . .",
        ". . . . . O . . . .",
        ". . . . . . . . . .",
        ". . . . . X . . . .",
        ". . . . . X . . . .",
        ". . . X X + . . . .",
        ". . . . . . . . . ."}},
      {"ThreeAgainstTheTopEdge", 15, 0, 0,
       {". . . X . . .",
        ". . . X . . .",
        ". . . + X X .",
        ". . . . . . .",
        ". . . . . . ."}},
  };
}

class ForbiddenPointsTest : public ::testing::TestWithParam<TRulesDiagram> {};

TEST_P(ForbiddenPointsTest, FindsExactlyTheDrawnPoints) {
  const TRulesDiagram& d = GetParam();
  const TDrawnPosition drawn = DrawPosition(d);
  const std::vector<TForbiddenPoint> found = ForbiddenPoints(drawn.Board, d.Size);
  EXPECT_EQ(Picture(d, drawn.Board, found), Picture(d, drawn.Board, drawn.Forbidden));
  EXPECT_EQ(found, drawn.Forbidden);
  // The one-point check agrees on every cell of the grid, the taken ones and
  // those off the board included.
  std::vector<TForbiddenPoint> onePoint;
  ForEachCell([&](int x, int y) {
    const TForbidden kind = ForbiddenKind(drawn.Board, d.Size, {x, y});
    if (kind != TForbidden::None) onePoint.push_back({{x, y}, kind});
  });
  EXPECT_EQ(onePoint, drawn.Forbidden);
}

INSTANTIATE_TEST_SUITE_P(Renju, ForbiddenPointsTest, ::testing::ValuesIn(ForbiddenDiagrams()),
                         [](const auto& info) { return std::string(info.param.Name); });

// The diagrams draw the stones of the side to move as X: for a white move
// the colours are swapped.
struct TJudgeCase {
  TRulesDiagram Diagram;
  TRule Rule;
  CellCode Code;
  TMoveOutcome Expected;
};

void PrintTo(const TJudgeCase& c, std::ostream* os) { *os << c.Diagram.Name; }

constexpr TMoveOutcome NoResult{};
constexpr TMoveOutcome Wins{TMoveResult::Win, TForbidden::None};
constexpr TMoveOutcome Loses(TForbidden kind) { return {TMoveResult::Forbidden, kind}; }

const std::vector<std::string_view> FiveRows = {". X X * X X ."};
const std::vector<std::string_view> SixRows = {". X X * X X X ."};
// Six across and five down through the move.
const std::vector<std::string_view> SixAndFiveRows = {
    ". . . X . . .",
    ". . . X . . .",
    "X X X * X X .",
    ". . . X . . .",
    ". . . X . . .",
};
const std::vector<std::string_view> DoubleThreeRows = {
    ". . . . .",
    ". . X . .",
    ". . X . .",
    "X X * . .",
    ". . . . .",
};
const std::vector<std::string_view> DoubleFourRows = {
    ". . X . .",
    ". . X . .",
    ". . X . .",
    "X X * X .",
    ". . . . .",
};
// Five across, four down and four rising.
const std::vector<std::string_view> FiveAndDoubleFourRows = {
    ". . . . . O . . . . . .",
    ". . . . . X . . . . . .",
    ". . . . . X . . . . . .",
    ". . . . . X . . . . . .",
    ". . . . . * X X X X O .",
    ". . . . X . . . . . . .",
    ". . . X . . . . . . . .",
    ". . X . . . . . . . . .",
};
// Four across, four on one diagonal and six on the other.
const std::vector<std::string_view> OverlineAndDoubleFourRows = {
    ". . . . . . . . .",
    "X . . . . . X . .",
    ". X . . . X . . .",
    ". . X . X . . . .",
    ". . . * X X X . .",
    ". . X . . . . . .",
    ". X . . . . . . .",
    ". . . . . . . . .",
};

std::vector<TJudgeCase> JudgeCases() {
  const auto at = [](const char* name, int size, int left, int top, const std::vector<std::string_view>& rows) {
    return TRulesDiagram{name, size, left, top, rows};
  };
  return {
      {at("FreestyleFiveOfBlack", 20, 5, 5, FiveRows), TRule::Freestyle, CellBlack, Wins},
      {at("FreestyleFiveOfWhite", 20, 5, 5, FiveRows), TRule::Freestyle, CellWhite, Wins},
      {at("FreestyleSix", 20, 5, 5, SixRows), TRule::Freestyle, CellBlack, Wins},
      {at("FreestyleFour", 20, 5, 5, {". X * X ."}), TRule::Freestyle, CellBlack, NoResult},
      {at("FreestyleDoubleThree", 20, 5, 5, DoubleThreeRows), TRule::Freestyle, CellBlack, NoResult},
      {at("StandardFive", 15, 5, 5, FiveRows), TRule::Standard, CellWhite, Wins},
      {at("StandardSixOfBlack", 15, 5, 5, SixRows), TRule::Standard, CellBlack, NoResult},
      {at("StandardSixOfWhite", 15, 5, 5, SixRows), TRule::Standard, CellWhite, NoResult},
      {at("StandardSixAndFive", 15, 5, 5, SixAndFiveRows), TRule::Standard, CellWhite, Wins},
      {at("StandardDoubleFour", 15, 5, 5, DoubleFourRows), TRule::Standard, CellBlack, NoResult},
      {at("RenjuFiveOfBlack", 15, 5, 5, FiveRows), TRule::Renju, CellBlack, Wins},
      {at("RenjuSixOfWhite", 15, 5, 5, SixRows), TRule::Renju, CellWhite, Wins},
      {at("RenjuSixOfBlack", 15, 5, 5, SixRows), TRule::Renju, CellBlack, Loses(TForbidden::Overline)},
      {at("RenjuFiveAndSixOfBlack", 15, 5, 5, SixAndFiveRows), TRule::Renju, CellBlack, Wins},
      {at("RenjuDoubleThreeOfBlack", 15, 5, 5, DoubleThreeRows), TRule::Renju, CellBlack,
       Loses(TForbidden::DoubleThree)},
      {at("RenjuDoubleThreeOfWhite", 15, 5, 5, DoubleThreeRows), TRule::Renju, CellWhite, NoResult},
      {at("RenjuDoubleFourOfBlack", 15, 5, 5, DoubleFourRows), TRule::Renju, CellBlack,
       Loses(TForbidden::DoubleFour)},
      {at("RenjuDoubleFourOfWhite", 15, 5, 5, DoubleFourRows), TRule::Renju, CellWhite, NoResult},
      {at("RenjuFiveAndDoubleFourOfBlack", 15, 2, 3, FiveAndDoubleFourRows), TRule::Renju, CellBlack, Wins},
      {at("StandardFiveAndDoubleFour", 15, 2, 3, FiveAndDoubleFourRows), TRule::Standard, CellBlack, Wins},
      {at("RenjuOverlineBeforeDoubleFour", 15, 2, 4, OverlineAndDoubleFourRows), TRule::Renju, CellBlack,
       Loses(TForbidden::Overline)},
      // Four at the right edge of a 15 board, with a stone beyond it in the
      // grid: off the board, it is no part of the line.
      {at("StandardFiveAtTheEdgeOf15", 15, 10, 7, {"X X X X * X"}), TRule::Standard, CellBlack, Wins},
      {at("RenjuFiveAtTheEdgeOf15", 15, 10, 7, {"X X X X * X"}), TRule::Renju, CellBlack, Wins},
      {at("TheSameStonesAreSixOn20", 20, 10, 7, {"X X X X * X"}), TRule::Standard, CellBlack, NoResult},
      {at("MoveOffTheBoard", 15, 11, 7, {"X X X X *"}), TRule::Freestyle, CellBlack, NoResult},
  };
}

class JudgeMoveTest : public ::testing::TestWithParam<TJudgeCase> {};

TEST_P(JudgeMoveTest, JudgesTheMoveWithAndWithoutItsStone) {
  const TJudgeCase& c = GetParam();
  TDrawnPosition drawn = DrawPosition(c.Diagram);
  ASSERT_TRUE(drawn.Move.has_value());
  if (c.Code == CellWhite) {
    ForEachCell([&](int x, int y) {
      CellCode& cell = drawn.Board[x][y];
      if (cell != CellEmpty) cell = cell == CellBlack ? CellWhite : CellBlack;
    });
  }
  const Point p = *drawn.Move;
  const BoardGrid before = drawn.Board;
  EXPECT_EQ(JudgeMove(drawn.Board, c.Diagram.Size, c.Rule, p, c.Code), c.Expected) << "before the stone";
  EXPECT_EQ(drawn.Board, before);
  drawn.Board[p.X][p.Y] = c.Code;
  EXPECT_EQ(JudgeMove(drawn.Board, c.Diagram.Size, c.Rule, p, c.Code), c.Expected) << "with the stone";
}

INSTANTIATE_TEST_SUITE_P(Moves, JudgeMoveTest, ::testing::ValuesIn(JudgeCases()),
                         [](const auto& info) { return std::string(info.param.Diagram.Name); });

TEST(JudgeMoveTakenPointTest, APointOfTheOtherSideIsNoMove) {
  BoardGrid board{};
  for (int x = 3; x < 7; ++x) board[x][7] = CellBlack;
  board[7][7] = CellWhite;
  EXPECT_EQ(JudgeMove(board, 15, TRule::Freestyle, {7, 7}, CellBlack), NoResult);
  board[7][7] = CellEmpty;
  EXPECT_EQ(JudgeMove(board, 15, TRule::Freestyle, {7, 7}, CellBlack), Wins);
}

TEST(SwappedTest, ExchangesBlackAndWhiteAndBackAgain) {
  // Every cell of the board, of each of the three contents.
  BoardGrid board{};
  ForEachCell([&](int x, int y) { board[x][y] = static_cast<CellCode>((x + 2 * y) % 3); });
  const BoardGrid swapped = Swapped(board);
  ForEachCell([&](int x, int y) {
    const CellCode want = board[x][y] == CellBlack ? CellWhite : board[x][y] == CellWhite ? CellBlack : CellEmpty;
    EXPECT_EQ(swapped[x][y], want) << x << "," << y;
  });
  EXPECT_EQ(Swapped(swapped), board);
}

TEST(RuleNamesTest, CodesAndNamesGoBothWays) {
  struct Case {
    TRule Rule;
    int Code;
    std::string_view Name;
    int Size;
  };
  for (const Case& c : {Case{TRule::Freestyle, 0, "freestyle", 20}, Case{TRule::Standard, 1, "standard", 15},
                        Case{TRule::Renju, 4, "renju", 15}}) {
    EXPECT_EQ(RuleCode(c.Rule), c.Code);
    EXPECT_EQ(RuleOfCode(c.Code), c.Rule);
    EXPECT_EQ(RuleName(c.Rule), c.Name);
    EXPECT_EQ(RuleOfName(c.Name), c.Rule);
    EXPECT_EQ(UsualBoardSize(c.Rule), c.Size);
  }
  for (int code : {-1, 2, 3, 5}) EXPECT_EQ(RuleOfCode(code), std::nullopt) << code;
  for (std::string_view name : {"", "Renju", "gomoku", "renju "}) EXPECT_EQ(RuleOfName(name), std::nullopt) << name;
}

TEST(RuleNamesTest, BoardSizesRunFrom15To20) {
  EXPECT_FALSE(IsBoardSize(14));
  EXPECT_TRUE(IsBoardSize(15));
  EXPECT_TRUE(IsBoardSize(20));
  EXPECT_FALSE(IsBoardSize(21));
}

TEST(RuleNamesTest, EachForbiddenKindHasItsMessage) {
  EXPECT_EQ(ForbiddenMessage(TForbidden::DoubleThree), TMessageId::ForbiddenDoubleThree);
  EXPECT_EQ(ForbiddenMessage(TForbidden::DoubleFour), TMessageId::ForbiddenDoubleFour);
  EXPECT_EQ(ForbiddenMessage(TForbidden::Overline), TMessageId::ForbiddenOverline);
  EXPECT_EQ(ForbiddenMessage(TForbidden::None), std::nullopt);
}

}  // namespace

void PrintTo(const TForbiddenPoint& f, std::ostream* os) {
  *os << "(" << f.At.X << ", " << f.At.Y << ") " << KindMark(f.Kind);
}

void PrintTo(const TMoveOutcome& o, std::ostream* os) {
  *os << (o.Result == TMoveResult::Win ? "win" : o.Result == TMoveResult::Forbidden ? "forbidden " : "none");
  if (o.Result == TMoveResult::Forbidden) *os << KindMark(o.Forbidden);
}

}  // namespace tavrin
