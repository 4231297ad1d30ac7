// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Talks to the real pbrain-tavrin executable over its stdin and stdout.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tests/engine_process.h"
#include "engine/tests/positions.h"
#include "tavrin_version.h"

namespace tavrin::testing {
namespace {

std::vector<std::string> ReadLines(TEngineProcess& engine, std::size_t count) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) lines.push_back(engine.ReadLine().value_or("<no reply>"));
  return lines;
}

// The cell of an "x,y" reply (one or two digits each, nothing else), or
// nothing when the reply is no move.
std::optional<Point> ParseMove(std::string_view reply) {
  const auto number = [](std::string_view digits) -> std::optional<int> {
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    return value;
  };
  const std::size_t comma = reply.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<int> x = number(reply.substr(0, comma));
  const std::optional<int> y = number(reply.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Point{*x, *y};
}

// Sends END and expects a clean exit with no further output.
void ExpectCleanEnd(TEngineProcess& engine) {
  engine.SendLine("END");
  EXPECT_EQ(engine.ReadToEnd(), "");
  EXPECT_EQ(engine.WaitExit(), 0);
}

class RefusedByEngine : public ::testing::TestWithParam<RefusedCommand> {};

// The refused command gets exactly its one reply, and the base position is
// still in place: the engine still answers the block on (5,2) that it forces.
TEST_P(RefusedByEngine, RepliesOnceAndKeepsTheBoard) {
  const RefusedCommand& refused = GetParam();
  TEngineProcess engine;
  engine.SendLines(BaseLines);
  ASSERT_EQ(ReadLines(engine, BaseReplies.size()), BaseReplies);

  engine.SendLines(refused.Lines);
  EXPECT_EQ(engine.ReadLine(), refused.Reply);
  EXPECT_EQ(engine.Ask("BEGIN"), BaseForcedMove);
  ExpectCleanEnd(engine);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedByEngine, ::testing::ValuesIn(RefusedCommands()),
                         [](const auto& info) { return info.param.Name; });

TEST(EngineProcess, RefusesGameCommandsBeforeStart) {
  TEngineProcess engine;
  for (const std::vector<std::string>& lines : CommandsBeforeStart()) {
    engine.SendLines(lines);
    EXPECT_EQ(engine.ReadLine(), "ERROR game not started") << lines.front();
  }
  // ABOUT and INFO work before START; INFO sends nothing back.
  engine.SendLine("INFO timeout_turn 5000");
  EXPECT_EQ(engine.Ask("ABOUT"), std::string(R"(name="Tavrin", version=")") + tavrin::Version + R"(", author="Tavrin developers")");
  EXPECT_EQ(engine.Ask("START 20"), "OK");
  // The BOARD block sent before START left no stone behind.
  EXPECT_EQ(engine.Ask("TAKEBACK 1,1"), "ERROR cell is empty");
  ExpectCleanEnd(engine);
}

// BOARD, TURN and TAKEBACK in one game, each answer forced by a rule.
TEST(EngineProcess, PlaysForcedMovesAndTakesBack) {
  TEngineProcess engine;
  EXPECT_EQ(engine.Ask("START 20"), "OK");
  // An open three of the opponent on row 2: blocked on its left end.
  engine.SendLines({"BOARD", "1,2,2", "2,2,2", "3,2,2"});
  EXPECT_EQ(engine.Ask("DONE"), "0,2");
  // x is the column: the stone on (4,2) makes a four that must be blocked.
  EXPECT_EQ(engine.Ask("TURN 4,2"), "5,2");
  EXPECT_EQ(engine.Ask("TAKEBACK 4,2"), "OK");
  EXPECT_EQ(engine.Ask("TAKEBACK 5,2"), "OK");
  EXPECT_EQ(engine.Ask("TAKEBACK 5,2"), "ERROR cell is empty");
  EXPECT_EQ(engine.Ask("TURN 4,2"), "5,2");
  ExpectCleanEnd(engine);
}

// Field 1 is the engine's own stone: with a four of each side it completes
// its own five on (9,10) rather than block the opponent's on (0,2), and after
// that win every further move is refused.
TEST(EngineProcess, CompletesItsOwnFiveThenRefusesToPlayOn) {
  TEngineProcess engine;
  EXPECT_EQ(engine.Ask("START 20"), "OK");
  engine.SendLines({"BOARD", "10,10,1", "11,10,1", "12,10,1", "13,10,1", "1,2,2", "2,2,2", "3,2,2",
                    "4,2,2"});
  EXPECT_EQ(engine.Ask("DONE"), "9,10");
  EXPECT_EQ(engine.Ask("TURN 15,15"), "ERROR board holds five");
  EXPECT_EQ(engine.Ask("BEGIN"), "ERROR board holds five");
  EXPECT_EQ(engine.Ask("TAKEBACK 15,15"), "ERROR cell is empty");
  ExpectCleanEnd(engine);
}

TEST(EngineProcess, StartAndRestartEmptyTheBoard) {
  for (const char* reset : {"START 20", "RESTART"}) {
    TEngineProcess engine;
    engine.SendLines(BaseLines);
    ASSERT_EQ(ReadLines(engine, BaseReplies.size()), BaseReplies);
    EXPECT_EQ(engine.Ask(reset), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 1,2"), "ERROR cell is empty") << reset;
    EXPECT_EQ(engine.Ask("TAKEBACK 0,2"), "ERROR cell is empty") << reset;
    ExpectCleanEnd(engine);
  }
}

// The last empty cell: the engine takes it; when the opponent takes it
// instead, no move is left, and the opponent's stone is not kept.
TEST(EngineProcess, FullBoardLeavesNoMove) {
  TEngineProcess engine;
  EXPECT_EQ(engine.Ask("START 20"), "OK");
  engine.SendLines(FullBoardLines(true));
  EXPECT_EQ(engine.ReadLine(), "0,0");
  EXPECT_EQ(engine.Ask("BEGIN"), "ERROR board is full");
  EXPECT_EQ(engine.Ask("TAKEBACK 0,0"), "OK");
  EXPECT_EQ(engine.Ask("TURN 0,0"), "ERROR board is full");
  EXPECT_EQ(engine.Ask("TAKEBACK 0,0"), "ERROR cell is empty");
  ExpectCleanEnd(engine);
}

TEST(EngineProcess, BeginOnAnEmptyBoardPlaysInTheCentre) {
  TEngineProcess engine;
  EXPECT_EQ(engine.Ask("START 20"), "OK");
  const std::string move = engine.Ask("BEGIN");
  const std::optional<Point> cell = ParseMove(move);
  ASSERT_TRUE(cell) << move;
  EXPECT_TRUE(cell->X >= 5 && cell->X <= 14 && cell->Y >= 5 && cell->Y <= 14) << move;
  EXPECT_EQ(engine.Ask("TURN " + move), "ERROR cell is occupied");
  ExpectCleanEnd(engine);
}

// Line ends, case, blank lines and spaces the way different managers send them.
TEST(EngineProcess, ToleratesLineEndsCaseAndSpaces) {
  TEngineProcess engine;
  engine.Send("\r\n  \t \r\n start 20 \r\n");
  EXPECT_EQ(engine.ReadLine(), "OK");
  engine.Send("Board\n 1 , 2 , 2 \r\n\r\n2,2,2\n3,2,2\ndone\n");
  EXPECT_EQ(engine.ReadLine(), "0,2");
  engine.Send("tUrN   4, 2\r\n");
  EXPECT_EQ(engine.ReadLine(), "5,2");
  engine.Send("about\n");
  EXPECT_EQ(engine.ReadLine(), std::string(R"(name="Tavrin", version=")") + tavrin::Version + R"(", author="Tavrin developers")");
  engine.Send("end\r\n");
  EXPECT_EQ(engine.ReadToEnd(), "");
  EXPECT_EQ(engine.WaitExit(), 0);
}

TEST(EngineProcess, EndOfInputExitsCleanly) {
  TEngineProcess engine;
  EXPECT_EQ(engine.Ask("START 20"), "OK");
  engine.Send("TURN 10,10");  // an unfinished last line still counts
  engine.CloseInput();
  const std::optional<std::string> reply = engine.ReadLine();
  ASSERT_TRUE(reply);
  const std::optional<Point> cell = ParseMove(*reply);
  ASSERT_TRUE(cell) << *reply;
  EXPECT_NE(*cell, (Point{10, 10}));
  EXPECT_EQ(engine.ReadToEnd(), "");
  EXPECT_EQ(engine.WaitExit(), 0);
}

TEST(EngineProcess, EndInsideBoardBlockExits) {
  TEngineProcess engine;
  EXPECT_EQ(engine.Ask("START 20"), "OK");
  engine.SendLines({"BOARD", "10,10,1", "END"});
  EXPECT_EQ(engine.ReadToEnd(), "");
  EXPECT_EQ(engine.WaitExit(), 0);
}

// Exactly five (rule 1) is played: six in a row is no win, and the engine
// moves on a board that holds six. A rule the engine does not play is
// refused at once with one line and changes nothing.
TEST(EngineProcess, PlaysExactFiveAndRefusesOtherRules) {
  TEngineProcess engine;
  EXPECT_EQ(engine.Ask("START 20"), "OK");
  engine.SendLine("INFO rule 0");
  engine.SendLine("INFO rule 1");
  EXPECT_EQ(engine.Ask("INFO rule 2"),
            "ERROR rule 2 is not supported, only 0 (freestyle), 1 (standard), 4 (renju)");
  EXPECT_EQ(engine.Ask("INFO rule 8"),
            "ERROR rule 8 is not supported, only 0 (freestyle), 1 (standard), 4 (renju)");
  engine.SendLines({"BOARD", "3,3,2", "4,3,2", "5,3,2", "6,3,2", "7,3,2", "8,3,2"});
  const std::string move = engine.Ask("DONE");
  const std::optional<Point> cell = ParseMove(move);
  ASSERT_TRUE(cell) << move;
  EXPECT_FALSE(cell->Y == 3 && cell->X >= 3 && cell->X <= 8) << move;
  EXPECT_EQ(engine.Ask("TAKEBACK " + move), "OK");
  // Back under freestyle the six ends the game again.
  engine.SendLine("INFO rule 0");
  EXPECT_EQ(engine.Ask("BEGIN"), "ERROR board holds five");
  ExpectCleanEnd(engine);
}

// A 40 MB line is skipped without being kept or echoed and refused once;
// the next command is served as usual.
TEST(EngineProcess, RefusesAHugeLineOnceAndGoesOn) {
  TEngineProcess engine;
  engine.Send("TURN " + std::string(40u << 20, '7') + "\r\n");
  EXPECT_EQ(engine.ReadLine(), "ERROR line too long");
  EXPECT_EQ(engine.Ask("START 20"), "OK");
  ExpectCleanEnd(engine);
}

TEST(EngineProcess, HelpAndVersionPrintAndExit) {
  for (const char* option : {"-v", "--version"}) {
    const TRunResult run = RunEngineOnce({option}, "START 20\r\n");
    EXPECT_EQ(run.ExitCode, 0) << option;
    EXPECT_EQ(run.Out, std::string("pbrain-tavrin ") + tavrin::Version + "\n") << option;
    EXPECT_EQ(run.Err, "") << option;
  }
  for (const char* option : {"-h", "--help"}) {
    const TRunResult run = RunEngineOnce({option}, "START 20\r\n");
    EXPECT_EQ(run.ExitCode, 0) << option;
    EXPECT_NE(run.Out.find("gomoku brain protocol"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("SWAP2BOARD"), std::string::npos) << run.Out;
    EXPECT_EQ(run.Out.find("OK"), std::string::npos) << "read a command: " << run.Out;
    EXPECT_EQ(run.Err, "") << option;
  }
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--bogus"}, {"-v", "-h"}, {""}, {"--level"}}) {
    const TRunResult run = RunEngineOnce(args, "START 20\r\n");
    EXPECT_EQ(run.ExitCode, 2) << args.front();
    EXPECT_EQ(run.Out, "") << args.front();
    EXPECT_NE(run.Err.find("Usage: pbrain-tavrin"), std::string::npos) << run.Err;
  }
}

// --level N plays at that level; anything else is refused on stderr.
TEST(EngineProcess, LevelOption) {
  const TRunResult run = RunEngineOnce({"--level", "3"}, "START 20\r\nTURN 9,9\r\nEND\r\n");
  EXPECT_EQ(run.ExitCode, 0);
  ASSERT_EQ(run.Out.rfind("OK\n", 0), 0u) << run.Out;
  int x = -1, y = -1;
  ASSERT_EQ(std::sscanf(run.Out.c_str() + 3, "%d,%d", &x, &y), 2) << run.Out;
  EXPECT_TRUE(OnBoard(x, y) && !(x == 9 && y == 9)) << run.Out;
  for (const char* level : {"0", "5", "x", "22", ""}) {
    const TRunResult refused = RunEngineOnce({"--level", level}, "START 20\r\n");
    EXPECT_EQ(refused.ExitCode, 2) << level;
    EXPECT_EQ(refused.Out, "") << level;
    EXPECT_NE(refused.Err.find("--level takes 1, 2, 3 or 4"), std::string::npos) << refused.Err;
  }
}

// --seed N fixes every chance decision: the same session gets the same
// replies at every level, other seeds open elsewhere; a bad number is refused.
TEST(EngineProcess, SeedOption) {
  const std::string session = "START 20\r\nBEGIN\r\nTURN 3,3\r\nTURN 16,4\r\nEND\r\n";
  for (const char* level : {"1", "2"}) {
    const TRunResult first = RunEngineOnce({"--seed", "11", "--level", level}, session);
    const TRunResult again = RunEngineOnce({"--level", level, "--seed", "11"}, session);
    EXPECT_EQ(first.ExitCode, 0) << first.Err;
    EXPECT_EQ(std::count(first.Out.begin(), first.Out.end(), '\n'), 4) << first.Out;
    EXPECT_EQ(first.Out, again.Out) << "level " << level;
  }
  std::set<std::string> openings;
  for (const char* seed : {"0", "1", "2", "3", "4", "5", "4294967295"})
    openings.insert(RunEngineOnce({"--seed", seed}, "START 20\r\nBEGIN\r\nEND\r\n").Out);
  EXPECT_GT(openings.size(), 1u);
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--seed", "-1"}, {"--seed", "x"}, {"--seed", "4294967296"}, {"--seed", ""},
           {"--seed", "1", "--seed", "2"}, {"--seed"}}) {
    const TRunResult refused = RunEngineOnce(args, "START 20\r\n");
    EXPECT_EQ(refused.ExitCode, 2) << args.back();
    EXPECT_EQ(refused.Out, "") << args.back();
    EXPECT_NE(refused.Err.find("--seed"), std::string::npos) << refused.Err;
  }
}

// Replies that cannot be written end the engine at once with a non-zero
// code and a word on stderr; the commands after the first are never read.
TEST(EngineProcess, LostOutputExitsNonZero) {
  const std::string session = "START 20\r\nBEGIN\r\nEND\r\n";
  for (const auto& [output, sigpipe] :
       {std::pair{TOutput::FullDevice, true}, std::pair{TOutput::Closed, true},
        std::pair{TOutput::ReaderGone, false}}) {
    const TRunResult run = RunEngineOnce({}, session, output, sigpipe);
    EXPECT_EQ(run.ExitCode, 1) << static_cast<int>(output);
    EXPECT_NE(run.Err.find("cannot write a reply"), std::string::npos) << run.Err;
  }
  // With SIGPIPE's default action a reader that goes away ends it quietly.
  const TRunResult gone = RunEngineOnce({}, session, TOutput::ReaderGone, true);
  EXPECT_EQ(gone.Signal, SIGPIPE);
  EXPECT_EQ(gone.Err, "");
  // The same session with its output kept runs to a clean end.
  const TRunResult kept = RunEngineOnce({}, session);
  EXPECT_EQ(kept.ExitCode, 0);
  EXPECT_EQ(kept.Out.substr(0, 3), "OK\n");
}

}  // namespace
}  // namespace tavrin::testing
