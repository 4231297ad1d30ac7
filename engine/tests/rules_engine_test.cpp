// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The engine under each rule and on boards of 15 to 20 lines, through the
// protocol.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/brain_engine.h"
#include "game/rules.h"

namespace tavrin::testing::rules_engine {
namespace {

std::string Ask(TBrainEngine& engine, const std::string& line) {
  const TBrainReply reply = engine.Handle(line);
  return reply.Lines.size() == 1 ? reply.Lines.front() : std::to_string(reply.Lines.size()) + " replies";
}

std::optional<Point> MoveOf(const std::string& reply) {
  int x = 0, y = 0;
  char end = 0;
  if (std::sscanf(reply.c_str(), "%d,%d%c", &x, &y, &end) != 2) return std::nullopt;
  return Point{x, y};
}

// A BOARD block of `stones`: field 1 for the engine's, 2 for the other's.
std::string AskBoard(TBrainEngine& engine, const std::vector<std::pair<Point, int>>& stones) {
  engine.Handle("BOARD");
  for (const auto& [p, field] : stones)
    engine.Handle(std::to_string(p.X) + "," + std::to_string(p.Y) + "," + std::to_string(field));
  return Ask(engine, "DONE");
}

TEST(RulesEngine, StartTakesFifteenToTwentyAndCoordinatesKeepToTheSize) {
  TBrainEngine engine(1u);
  EXPECT_EQ(Ask(engine, "START 14"), "ERROR unsupported board size 14, only 15 to 20 are supported");
  EXPECT_TRUE(engine.Handle("INFO rule 4").Lines.empty());
  EXPECT_EQ(Ask(engine, "START 15"), "OK");
  EXPECT_EQ(engine.Rules(), (TGameRules{TRule::Renju, 15}));
  for (const char* refused : {"TURN 15,0", "TURN 3,15", "TAKEBACK 15,15"})
    EXPECT_EQ(Ask(engine, refused), "ERROR coordinates off the board") << refused;
  engine.Handle("BOARD");
  engine.Handle("14,14,1");
  engine.Handle("14,15,2");
  EXPECT_EQ(Ask(engine, "DONE"), "ERROR coordinates off the board");
  EXPECT_EQ(engine.Board(), BoardGrid{});
  // The board's last cell is on it; the rule outlives a new START.
  EXPECT_TRUE(MoveOf(Ask(engine, "TURN 14,14")));
  EXPECT_EQ(Ask(engine, "START 20"), "OK");
  EXPECT_EQ(engine.Rules(), (TGameRules{TRule::Renju, 20}));
  EXPECT_TRUE(engine.Handle("INFO rule 1").Lines.empty());
  EXPECT_EQ(engine.Rules().Rule, TRule::Standard);
}

// Two engines play each other on 15 lines, by BEGIN and TURN, until a win
// under the rule or a full board: every reply is a move on an empty cell of
// the board, and under renju black's are never forbidden.
TEST(RulesEngine, PlaysWholeGamesOnFifteenLinesUnderEachRule) {
  struct TMatch {
    int BlackLevel, WhiteLevel;
  };
  for (const TRule rule : {TRule::Freestyle, TRule::Standard, TRule::Renju}) {
    for (const TMatch match : {TMatch{1, 2}, TMatch{2, 1}, TMatch{2, 2}}) {
      const std::string name = std::string(RuleName(rule)) + " " + std::to_string(match.BlackLevel) + "-" +
                               std::to_string(match.WhiteLevel);
      TBrainEngine black(11u), white(12u);
      black.SetLevel(match.BlackLevel);
      white.SetLevel(match.WhiteLevel);
      for (TBrainEngine* engine : {&black, &white}) {
        EXPECT_TRUE(engine->Handle("INFO rule " + std::to_string(RuleCode(rule))).Lines.empty());
        ASSERT_EQ(Ask(*engine, "START 15"), "OK");
      }
      BoardGrid board{};
      std::string reply = Ask(black, "BEGIN");
      CellCode side = CellBlack;
      bool won = false;
      for (int ply = 0; ply < 225 && !won; ++ply) {
        const std::optional<Point> move = MoveOf(reply);
        ASSERT_TRUE(move) << name << " ply " << ply << ": " << reply;
        ASSERT_TRUE(OnBoardOfSize(*move, 15)) << name << " ply " << ply << ": " << reply;
        ASSERT_EQ(board[move->X][move->Y], CellEmpty) << name << " ply " << ply;
        const TMoveOutcome outcome = JudgeMove(board, 15, rule, *move, side);
        ASSERT_NE(outcome.Result, TMoveResult::Forbidden) << name << " ply " << ply << ": " << reply;
        board[move->X][move->Y] = side;
        won = outcome.Result == TMoveResult::Win;
        side = side == CellBlack ? CellWhite : CellBlack;
        if (!won) reply = Ask(side == CellBlack ? black : white, "TURN " + reply);
      }
      // Level 2 beats the chain of rules; between equals the board may fill.
      if (match.BlackLevel != match.WhiteLevel) {
        EXPECT_TRUE(won) << name;
      }
    }
  }
}

// (7,7) is a double four for black: its row 4..6 and its column 4..6 are
// each blocked at one end by white and both become fours there. White's
// diagonal 9..11, blocked by black at (12,12), becomes a four at (8,8)
// whose only five point is (7,7).
std::vector<std::pair<Point, int>> DoubleFourTrap(int blackField) {
  const int whiteField = 3 - blackField;
  std::vector<std::pair<Point, int>> stones;
  for (const Point p : {Point{4, 7}, Point{5, 7}, Point{6, 7}, Point{7, 4}, Point{7, 5}, Point{7, 6}, Point{12, 12}})
    stones.push_back({p, blackField});
  for (const Point p : {Point{3, 7}, Point{7, 3}, Point{9, 9}, Point{10, 10}, Point{11, 11}, Point{0, 14}})
    stones.push_back({p, whiteField});
  return stones;
}

TEST(RulesEngine, UnderRenjuBlackNeverTakesAForbiddenPointAndWhiteForcesItOn) {
  // The engine black (its stones field 1), with as many stones as white:
  // one more white stone far off.
  std::vector<std::pair<Point, int>> asBlack = DoubleFourTrap(1);
  asBlack.push_back({{1, 14}, 2});
  BoardGrid coloured{};
  for (const auto& [p, field] : asBlack) coloured[p.X][p.Y] = field == 1 ? CellBlack : CellWhite;
  ASSERT_EQ(ForbiddenKind(coloured, 15, {7, 7}), TForbidden::DoubleFour);
  for (int level = 1; level <= 3; ++level) {
    TBrainEngine engine(5u);
    engine.SetLevel(level);
    engine.Handle("INFO rule 4");
    ASSERT_EQ(Ask(engine, "START 15"), "OK");
    const std::string reply = AskBoard(engine, asBlack);
    const std::optional<Point> move = MoveOf(reply);
    ASSERT_TRUE(move && OnBoardOfSize(*move, 15)) << "level " << level << ": " << reply;
    EXPECT_NE(*move, (Point{7, 7})) << "level " << level;
    EXPECT_EQ(JudgeMove(coloured, 15, TRule::Renju, *move, CellBlack).Result, TMoveResult::None)
        << "level " << level << ": " << reply;
  }
  // Under freestyle the same point is black's win by two fours.
  TBrainEngine free(5u);
  free.SetLevel(2);
  ASSERT_EQ(Ask(free, "START 15"), "OK");
  EXPECT_EQ(AskBoard(free, asBlack), "7,7");

  // The engine white, one stone fewer than black: its four at (8,8) wins.
  TBrainEngine engine(5u);
  engine.SetLevel(2);
  engine.Handle("INFO rule 4");
  ASSERT_EQ(Ask(engine, "START 15"), "OK");
  EXPECT_EQ(AskBoard(engine, DoubleFourTrap(2)), "8,8");
}

}  // namespace
}  // namespace tavrin::testing::rules_engine
