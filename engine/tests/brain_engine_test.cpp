// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// TBrainEngine driven line by line in this process, where the board can be
// looked at directly.
#include "engine/brain_engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/tests/positions.h"
#include "game/random.h"

namespace tavrin::testing {
namespace {

// Feeds the lines in order and gathers every reply line.
std::vector<std::string> Feed(TBrainEngine& engine, const std::vector<std::string>& lines) {
  std::vector<std::string> replies;
  for (const std::string& line : lines) {
    const TBrainReply reply = engine.Handle(line);
    EXPECT_FALSE(reply.Exit) << line;
    replies.insert(replies.end(), reply.Lines.begin(), reply.Lines.end());
  }
  return replies;
}

std::string Ask(TBrainEngine& engine, const std::string& line) {
  const std::vector<std::string> replies = Feed(engine, {line});
  if (replies.size() == 1) return replies.front();
  std::string count = std::to_string(replies.size());
  count += " replies";
  return count;
}

class RefusedInProcess : public ::testing::TestWithParam<RefusedCommand> {};

TEST_P(RefusedInProcess, LeavesTheBoardExactlyAsItWas) {
  const RefusedCommand& refused = GetParam();
  TBrainEngine engine;
  ASSERT_EQ(Feed(engine, BaseLines), BaseReplies);
  const BoardGrid before = engine.Board();

  EXPECT_EQ(Feed(engine, refused.Lines), std::vector<std::string>{refused.Reply});
  EXPECT_EQ(engine.Board(), before);
  EXPECT_TRUE(engine.Started());
  EXPECT_FALSE(engine.InBlock());
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedInProcess, ::testing::ValuesIn(RefusedCommands()),
                         [](const auto& info) { return info.param.Name; });

TEST(BrainEngine, RefusedBeforeStartLeavesNothing) {
  for (const std::vector<std::string>& lines : CommandsBeforeStart()) {
    TBrainEngine engine;
    EXPECT_EQ(Feed(engine, lines), std::vector<std::string>{"ERROR game not started"}) << lines.front();
    EXPECT_EQ(engine.Board(), BoardGrid{}) << lines.front();
    EXPECT_FALSE(engine.Started());
    EXPECT_FALSE(engine.InBlock());
  }
}

// The move is ComputerMove with the engine's generator: on an empty board
// the draws 3 and 4 give the centre cell (8,9), answered as column,row.
TEST(BrainEngine, BeginPlaysTheDrawnCellAsColumnThenRow) {
  TScriptedRandom random({3, 4});
  TBrainEngine engine(random);
  EXPECT_EQ(Ask(engine, "START 20"), "OK");
  EXPECT_EQ(Ask(engine, "BEGIN"), "8,9");
  BoardGrid expected{};
  expected[8][9] = CellWhite;
  EXPECT_EQ(engine.Board(), expected);
  EXPECT_TRUE(random.Exhausted());
}

// TURN adds the opponent's stone and exactly one stone of the engine, on the
// cell it answers.
TEST(BrainEngine, TurnAddsBothStones) {
  TScriptedRandom random({0, 0});  // default cell (5,5)
  TBrainEngine engine(random);
  EXPECT_EQ(Ask(engine, "START 20"), "OK");
  EXPECT_EQ(Ask(engine, "TURN 3,17"), "5,5");
  BoardGrid expected{};
  expected[3][17] = CellBlack;
  expected[5][5] = CellWhite;
  EXPECT_EQ(engine.Board(), expected);
}

// BOARD replaces the whole position: the base position's stones are gone,
// field 1 is the engine's, field 2 the opponent's, plus the one answered move.
TEST(BrainEngine, BoardSetsExactlyTheGivenStones) {
  TBrainEngine engine;
  ASSERT_EQ(Feed(engine, BaseLines), BaseReplies);
  // The opponent's four on column 9 forces the block on (9,3).
  const std::vector<std::string> replies =
      Feed(engine, {"BOARD", "15,15,1", "9,4,2", "9,5,2", "9,6,2", "9,7,2", "DONE"});
  EXPECT_EQ(replies, std::vector<std::string>{"9,3"});
  BoardGrid expected{};
  expected[15][15] = CellWhite;
  for (int y = 4; y <= 7; ++y) expected[9][y] = CellBlack;
  expected[9][3] = CellWhite;
  EXPECT_EQ(engine.Board(), expected);
}

TEST(BrainEngine, StartAndRestartEmptyTheBoard) {
  for (const std::string reset : {"START 20", "RESTART"}) {
    TBrainEngine engine;
    ASSERT_EQ(Feed(engine, BaseLines), BaseReplies);
    EXPECT_EQ(Ask(engine, reset), "OK");
    EXPECT_EQ(engine.Board(), BoardGrid{}) << reset;
  }
}

TEST(BrainEngine, SilentLinesAndExit) {
  TBrainEngine engine;
  for (const char* line : {"", "  \r", "INFO max_memory 83886080", "info rule 0"}) {
    const TBrainReply reply = engine.Handle(line);
    EXPECT_TRUE(reply.Lines.empty()) << line;
    EXPECT_FALSE(reply.Exit) << line;
  }
  const TBrainReply end = engine.Handle("END\r\n");
  EXPECT_TRUE(end.Lines.empty());
  EXPECT_TRUE(end.Exit);
}

// A line too long to be kept is refused at once outside a block; inside a
// block it is the block's fault, answered once at DONE.
TEST(BrainEngine, OverlongLineIsRefusedOnce) {
  TBrainEngine engine;
  ASSERT_EQ(Feed(engine, BaseLines), BaseReplies);
  const BoardGrid before = engine.Board();
  EXPECT_EQ(engine.HandleOverlongLine().Lines, std::vector<std::string>{"ERROR line too long"});

  EXPECT_EQ(Feed(engine, {"BOARD", "7,7,1"}), std::vector<std::string>{});
  EXPECT_TRUE(engine.HandleOverlongLine().Lines.empty());
  EXPECT_EQ(Feed(engine, {"7,8,3", "DONE"}), std::vector<std::string>{"ERROR line too long"});
  EXPECT_EQ(engine.Board(), before);
  EXPECT_FALSE(engine.InBlock());
}

// Under a refused rule a move request on a board with five still gets a
// move, on an empty cell, with only that stone added; rule 0 restores the
// freestyle refusal.
TEST(BrainEngine, RefusedRuleStillMovesOnABoardWithFive) {
  TBrainEngine engine;
  EXPECT_EQ(Ask(engine, "START 20"), "OK");
  EXPECT_EQ(Ask(engine, "INFO rule 2"),
            "ERROR rule 2 is not supported, only 0 (freestyle), 1 (standard), 4 (renju)");
  EXPECT_TRUE(engine.OtherRuleAnnounced());
  const std::vector<std::string> six = {"BOARD", "3,3,2", "4,3,2", "5,3,2", "6,3,2", "7,3,2", "8,3,2"};
  Feed(engine, six);
  const std::string move = Ask(engine, "DONE");
  const std::size_t comma = move.find(',');
  ASSERT_NE(comma, std::string::npos) << move;
  const int x = std::stoi(move.substr(0, comma));
  const int y = std::stoi(move.substr(comma + 1));
  BoardGrid expected{};
  for (int col = 3; col <= 8; ++col) expected[col][3] = CellBlack;
  ASSERT_TRUE(OnBoard(x, y)) << move;
  EXPECT_EQ(expected[x][y], CellEmpty) << move;
  expected[x][y] = CellWhite;
  EXPECT_EQ(engine.Board(), expected);

  EXPECT_TRUE(Feed(engine, {"INFO rule 0"}).empty());
  EXPECT_FALSE(engine.OtherRuleAnnounced());
  EXPECT_EQ(Ask(engine, "BEGIN"), "ERROR board holds five");
  EXPECT_EQ(engine.Board(), expected);
}

// The searching levels keep within what the manager allows; the chain of
// rules, which answers at once, takes no notice.
TEST(BrainEngine, SearchingLevelsTakeTheirTimeFromTheManager) {
  struct Case {
    int Level;
    std::vector<std::string> Info;
    std::int64_t MoveMs;
  };
  const Case cases[] = {
      {1, {"INFO timeout_turn 1000", "INFO time_left 5000"}, 0},
      {4, {}, 0},  // nothing said: the level's own budget
      {4, {"INFO timeout_turn 1000"}, 840},
      // An empty board: the time left is shared over 32 moves.
      {4, {"INFO timeout_turn 1000", "INFO timeout_match 180000", "INFO time_left 5000"}, 96},
      {3, {"INFO timeout_match 100000"}, 3065},
      {2, {"INFO time_left 2147483647", "INFO timeout_turn 0"}, 0},  // no limit at all
      {4, {"INFO timeout_turn 5"}, 1},
      {4, {"INFO timeout_turn soon"}, 0},
  };
  for (const Case& c : cases) {
    TScriptedRandom random({});
    TBrainEngine engine(random);
    engine.SetLevel(c.Level);
    EXPECT_EQ(Feed(engine, c.Info), std::vector<std::string>{});
    EXPECT_EQ(engine.MoveTimeMs(), c.MoveMs) << c.Level << " " << (c.Info.empty() ? "" : c.Info.back());
  }
}

// Seeded or not, a searching level keeps to its node budget: only a time
// limit from the manager stops it on the clock, so that its moves do not
// depend on how busy the machine is. The level's own time cap is the
// window's.
TEST(BrainEngine, SearchesEndOnTheirNodeBudget) {
  for (int level = 2; level <= HighestLevel; ++level) {
    TBrainEngine seeded(7u);
    seeded.SetLevel(level);
    EXPECT_EQ(seeded.MoveLimits().TimeMs, 0) << level;
    EXPECT_EQ(seeded.MoveLimits().Nodes, LevelOf(level).Limits.Nodes) << level;
    TScriptedRandom random({});
    TBrainEngine unseeded(random);
    unseeded.SetLevel(level);
    EXPECT_EQ(unseeded.MoveLimits().TimeMs, 0) << level;
    EXPECT_EQ(unseeded.MoveLimits().Nodes, LevelOf(level).Limits.Nodes) << level;
  }
  // Told a time, the strongest level spends it; the others keep their
  // budget within it.
  for (int level = 2; level <= HighestLevel; ++level) {
    TBrainEngine told(7u);
    told.SetLevel(level);
    EXPECT_EQ(Feed(told, {"START 20", "INFO timeout_turn 1000"}), std::vector<std::string>{"OK"});
    EXPECT_EQ(told.MoveLimits().TimeMs, 840) << level;
    EXPECT_EQ(told.MoveLimits().Nodes, level == HighestLevel ? 0 : LevelOf(level).Limits.Nodes) << level;
    // A node limit from the manager takes the budget's place, clock or not.
    EXPECT_EQ(Feed(told, {"INFO max_node 5000"}), std::vector<std::string>{});
    EXPECT_EQ(told.MoveLimits().Nodes, 5000u) << level;
    EXPECT_EQ(told.MoveLimits().TimeMs, 840) << level;
  }
  TScriptedRandom random({});
  TBrainEngine chain(random);
  EXPECT_EQ(Feed(chain, {"START 20", "INFO max_node 5000"}), std::vector<std::string>{"OK"});
  EXPECT_EQ(chain.MoveLimits().Nodes, 0u);
}

TEST(BrainEngine, SearchingLevelsPlayLegalMovesAndTakeTheirWin) {
  TScriptedRandom random({});
  TBrainEngine engine(random);
  engine.SetLevel(2);
  EXPECT_EQ(Feed(engine, {"START 20", "INFO max_memory 67108864", "INFO timeout_turn 2000"}),
            std::vector<std::string>{"OK"});
  // Four of the engine's own stones and one of the opponent's at one end.
  EXPECT_EQ(Feed(engine, {"BOARD", "5,5,1", "6,5,1", "7,5,1", "8,5,1", "4,5,2", "9,9,2", "DONE"}),
            std::vector<std::string>{"9,5"});
  EXPECT_EQ(engine.Board()[9][5], CellWhite);
  EXPECT_EQ(Ask(engine, "RESTART"), "OK");
  const std::string opening = Ask(engine, "BEGIN");
  int x = -1, y = -1;
  ASSERT_EQ(std::sscanf(opening.c_str(), "%d,%d", &x, &y), 2) << opening;
  ASSERT_TRUE(OnBoard(x, y)) << opening;
  EXPECT_EQ(engine.Board()[x][y], CellWhite);
}

}  // namespace
}  // namespace tavrin::testing
