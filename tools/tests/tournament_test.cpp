// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The tournament: its openings, its referee, and games against the real
// pbrain-tavrin and against small scripted engines that misbehave.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/tournament_games.h"
#include "tools/referee.h"

namespace tavrin {
namespace {

// A file in the temporary folder, removed at the end. Its name holds the
// process's id: the tests of this program run as separate processes, at the
// same time.
struct TTempFile {
  TTempFile(const std::string& name, const std::string& text, bool executable = false)
      : Path(::testing::TempDir() + "tavrin_tournament_" + std::to_string(getpid()) + "_" + name) {
    std::ofstream(Path) << text;
    if (executable) chmod(Path.c_str(), 0755);
  }
  ~TTempFile() { std::remove(Path.c_str()); }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  const std::string Path;
};

TEST(TournamentOpenings, LinesAreReadAsOffsetsFromTheCentre) {
  struct Case {
    const char* Line;
    std::vector<Point> Stones;
  };
  const Case cases[] = {
      {"8,-3, 6,-4, 5,-4", {{18, 7}, {16, 6}, {15, 6}}},
      {"0,0 1,1\t-1,1\r", {{10, 10}, {11, 11}, {9, 11}}},
      {"0,0,1,0  # two stones", {{10, 10}, {11, 10}}},
      {"-10,9", {{0, 19}}},
      {"", {}},
      {"   # only a comment", {}},
  };
  for (const Case& c : cases) {
    const TOpeningLine line = ParseOpeningLine(c.Line, 20);
    EXPECT_EQ(line.Error, "") << c.Line;
    EXPECT_EQ(line.Stones, c.Stones) << c.Line;
  }
  // A 15 board's centre is (7, 7).
  EXPECT_EQ(ParseOpeningLine("1,-1", 15).Stones, (std::vector<Point>{{8, 6}}));
}

TEST(TournamentOpenings, BadLinesAreRefusedWithTheReason) {
  struct Case {
    const char* Line;
    const char* Reason;
  };
  const Case cases[] = {
      {"0,0, 1", "an x offset without its y"},
      {"0,0, a,1", "'a' is no number"},
      {"1.5,2", "'1.5' is no number"},
      {"3-4,1", "'3-4' is no number"},
      {"99999999999,1", "'99999999999' is no number"},
      {"400,1", "offset 400 is off any board"},
      {"10,0", "stone 10,0 is off the board or on another stone"},
      {"0,0, 1,1, 0,0", "stone 0,0 is off the board or on another stone"},
      {"0,0, 0,5, 1,0, 1,5, 2,0, 2,5, 3,0, 3,5, 4,0", "stone 4,0 makes five: the game would be over"},
  };
  for (const Case& c : cases) {
    const TOpeningLine line = ParseOpeningLine(c.Line, 20);
    EXPECT_EQ(line.Error, c.Reason) << c.Line;
    EXPECT_TRUE(line.Stones.empty()) << c.Line;
  }
}

TEST(TournamentOpenings, AFileKeepsItsOpeningsAndNamesItsBadLine) {
  std::string error;
  const TTempFile good("good_openings.txt", "# balanced\n\n0,0, 1,1\n-2,3, 4,4, 5,-5\n");
  const std::vector<TOpening> openings = ReadOpenings(good.Path, 20, error);
  ASSERT_EQ(openings.size(), 2u) << error;
  EXPECT_EQ(openings[0].LineNumber, 3);
  EXPECT_EQ(openings[1].LineNumber, 4);
  EXPECT_EQ(openings[1].Stones.size(), 3u);

  const TTempFile bad("bad_openings.txt", "0,0\n\n0,0, 1\n");
  EXPECT_TRUE(ReadOpenings(bad.Path, 20, error).empty());
  EXPECT_EQ(error, bad.Path + ":3: an x offset without its y");
  const TTempFile empty("empty_openings.txt", "# nothing\n");
  EXPECT_TRUE(ReadOpenings(empty.Path, 20, error).empty());
  EXPECT_EQ(error, empty.Path + ": no openings");
  EXPECT_TRUE(ReadOpenings(empty.Path + ".missing", 20, error).empty());
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

TEST(Referee, FiveOrMoreWinsInEveryDirection) {
  // Black's stones in the order given, white answering far away each time;
  // the last black stone joins the line from either end or the middle.
  const std::vector<std::vector<Point>> lines = {
      {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}},          // across
      {{9, 9}, {9, 10}, {9, 12}, {9, 13}, {9, 11}},      // down, closed in the middle
      {{5, 5}, {6, 6}, {8, 8}, {9, 9}, {7, 7}},          // down to the right
      {{10, 4}, {9, 5}, {8, 6}, {6, 8}, {7, 7}},         // down to the left
      {{0, 0}, {1, 0}, {2, 0}, {4, 0}, {5, 0}, {3, 0}},  // six, also a win in freestyle
  };
  for (const std::vector<Point>& line : lines) {
    TReferee referee(20);
    for (std::size_t i = 0; i < line.size(); ++i) {
      ASSERT_EQ(referee.SideToMove(), CellBlack);
      const TVerdict verdict = referee.Place(line[i]);
      EXPECT_EQ(verdict, i + 1 == line.size() ? TVerdict::Five : TVerdict::Play) << i;
      if (verdict == TVerdict::Play) {
        EXPECT_EQ(referee.Place({static_cast<int>(i) * 3, 19}), TVerdict::Play);
      }
    }
  }
  // Black's four and its fifth stone, with white's stone between them.
  TReferee referee(20);
  for (const Point cell : {Point{0, 5}, Point{4, 5}, Point{1, 5}, Point{19, 19}, Point{2, 5}, Point{18, 19},
                           Point{3, 5}, Point{17, 19}, Point{5, 5}})
    EXPECT_EQ(referee.Place(cell), TVerdict::Play);
}

TEST(Referee, AnIllegalMoveChangesNothing) {
  TReferee referee(20);
  ASSERT_EQ(referee.Place({10, 10}), TVerdict::Play);
  for (const Point cell : {Point{10, 10}, Point{20, 3}, Point{3, -1}, Point{-1, 0}})
    EXPECT_EQ(referee.Place(cell), TVerdict::Illegal) << cell.X << "," << cell.Y;
  EXPECT_EQ(referee.Moves().size(), 1u);
  EXPECT_EQ(referee.SideToMove(), CellWhite);
}

TEST(Referee, AFullBoardWithoutFiveIsADraw) {
  // A 5 x 5 board filled with 13 black and 12 white stones, no five of
  // either anywhere; the stones alternate in reading order of each colour.
  const char* rows[] = {"WBBBB", "BWWBB", "BBWWB", "WBWBW", "WBWWW"};
  std::vector<Point> black, white;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) (rows[y][x] == 'B' ? black : white).push_back({x, y});
  ASSERT_EQ(black.size(), 13u);
  TReferee referee(5);
  for (std::size_t i = 0; i < 25; ++i) {
    const Point cell = i % 2 == 0 ? black[i / 2] : white[i / 2];
    EXPECT_EQ(referee.Place(cell), i == 24 ? TVerdict::Full : TVerdict::Play) << i;
  }
}

// The engine built next to this test, at a level and seed.
std::string Tavrin(int level, int seed) {
  return std::string(PBRAIN_TAVRIN_PATH) + " --level " + std::to_string(level) + " --seed " + std::to_string(seed);
}

// A generous turn: only a move that never comes runs out of it.
TTournamentSettings Generous(const std::string& second) {
  TTournamentSettings settings;
  settings.Engines = {TEngineSetup{Tavrin(1, 3), 0}, TEngineSetup{second, 0}};
  settings.TurnMs = 60000;
  return settings;
}

// What the tournament did and saw, checked on every game it plays.
void ExpectConsistent(const TGameRecord& game, const std::vector<Point>& opening) {
  ASSERT_GE(game.Moves.size(), opening.size());
  EXPECT_TRUE(std::equal(opening.begin(), opening.end(), game.Moves.begin()));
  EXPECT_EQ(game.OpeningStones, static_cast<int>(opening.size()));
  if (game.End == TEnd::Five) {
    // The last stone made the five: its colour's engine won.
    const bool blackWon = game.Moves.size() % 2 == 1;
    EXPECT_EQ(game.Winner, blackWon == game.FirstIsBlack ? 0 : 1);
  }
  // The record holds every stone once, by colour.
  std::string sgf = SgfOf(game, TTournamentSettings{});
  std::size_t stones = 0;
  for (std::size_t at = sgf.find(";B["); at != std::string::npos; at = sgf.find(";B[", at + 1)) ++stones;
  for (std::size_t at = sgf.find(";W["); at != std::string::npos; at = sgf.find(";W[", at + 1)) ++stones;
  EXPECT_EQ(stones, game.Moves.size());
}

TEST(TournamentGames, TwoLevelsPlayBothColoursOfAnOpening) {
  std::string error;
  const TTempFile file("one_opening.txt", "# one line\n0,0, 1,1, 1,0\n");
  const std::vector<TOpening> openings = ReadOpenings(file.Path, 20, error);
  ASSERT_EQ(openings.size(), 1u) << error;
  TTournamentSettings settings = Generous(Tavrin(2, 5));
  settings.Engines[1].Nodes = 5000;
  int reported = 0;
  const std::vector<TGameRecord> games =
      PlayTournament(settings, openings, 2, 2, [&](const TGameRecord&) { ++reported; });
  EXPECT_EQ(reported, 2);
  ASSERT_EQ(games.size(), 2u);
  for (int g = 0; g < 2; ++g) {
    const TGameRecord& game = games[static_cast<std::size_t>(g)];
    SCOPED_TRACE(g);
    EXPECT_EQ(game.Game, g);
    EXPECT_EQ(game.Opening, 0);
    EXPECT_EQ(game.FirstIsBlack, g == 0);
    // A real game, ended on the board, not by a fault.
    EXPECT_TRUE(game.End == TEnd::Five || game.End == TEnd::Full) << NameOf(game.End) << ": " << game.Detail;
    EXPECT_EQ(game.Detail, "");
    EXPECT_GT(game.Moves.size(), 9u);
    EXPECT_GT(game.Times[0].Moves, 0);
    EXPECT_GT(game.Times[1].Moves, 0);
    ExpectConsistent(game, openings[0].Stones);
  }
}

TEST(TournamentGames, TheMoveLimitDrawsAGame) {
  const std::vector<Point> opening = {{10, 10}, {11, 11}, {11, 10}};
  TTournamentSettings settings = Generous(Tavrin(2, 5));
  settings.MaxMoves = 6;
  const TGameRecord game = PlayGame(settings, opening, true);
  EXPECT_EQ(game.End, TEnd::MaxMoves);
  EXPECT_EQ(game.Winner, -1);
  EXPECT_EQ(game.Moves.size(), 6u);
  ExpectConsistent(game, opening);
}

// A scripted engine: answers START with OK and every move request with its
// first argument ("silent": nothing), and keeps what it is sent in the file
// named by its second.
constexpr const char* FakeEngine =
    "#!/bin/sh\n"
    "while read -r line; do\n"
    "  [ -n \"$2\" ] && printf '%s\\n' \"$line\" | tr -d '\\r' >> \"$2\"\n"
    "  case \"$line\" in\n"
    "    START*) echo OK ;;\n"
    "    DONE*|TURN*) [ \"$1\" = silent ] || echo \"$1\" ;;\n"
    "  esac\n"
    "done\n";

TEST(TournamentGames, AFaultyEngineLosesAndTheFaultIsNamed) {
  // White moves first after the opening; engine 1 plays black.
  const std::vector<Point> opening = {{10, 10}, {11, 11}, {11, 10}};
  struct Case {
    std::string Engine;
    std::int64_t TurnMs;
    std::int64_t MatchMs;
    TEnd End;
    std::string Detail;
  };
  const TTempFile script("fake_engine.sh", FakeEngine, true);
  const std::string& fake = script.Path;
  const Case cases[] = {
      {fake + " 10,10", 60000, 0, TEnd::Illegal, "played 10,10"},
      {fake + " 20,3", 60000, 0, TEnd::Illegal, "played 20,3"},
      {fake + " silent", 100, 0, TEnd::Time, "no move within 100 ms and the tolerance"},
      {fake + " silent", 0, 200, TEnd::Time, "no move within 200 ms and the tolerance"},
      {"/bin/false", 60000, 0, TEnd::Crash, "exited before its OK to START"},
      {fake + ".missing", 60000, 0, TEnd::Crash, "exited before its OK to START"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Engine);
    TTournamentSettings settings = Generous(c.Engine);
    settings.TurnMs = c.TurnMs;
    settings.MatchMs = c.MatchMs;
    settings.ToleranceMs = 0;  // the silent engine never answers: no need to wait longer
    const TGameRecord game = PlayGame(settings, opening, true);
    EXPECT_EQ(game.End, c.End) << NameOf(game.End);
    EXPECT_EQ(game.Winner, 0);
    EXPECT_EQ(game.Detail, c.Detail);
    EXPECT_EQ(game.Moves, opening);
  }
}

TEST(TournamentGames, TheEngineToMoveGetsTheOpeningAndItsLimits) {
  const TTempFile script("fake_engine.sh", FakeEngine, true);
  const TTempFile log("fake_engine.log", "");
  TTournamentSettings settings = Generous(script.Path + " 10,10 " + log.Path);
  settings.Engines[1].Nodes = 1234;
  PlayGame(settings, {{10, 10}, {11, 11}, {11, 10}}, true);
  std::ifstream file(log.Path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  // Its own (white) stone is 1, black's are 2, in the order played.
  const std::vector<std::string> expected = {
      "START 20",           "INFO rule 0", "INFO timeout_turn 60000", "INFO timeout_match 0",
      "INFO max_memory 67108864", "INFO max_node 1234", "INFO time_left 2147483647", "BOARD", "10,10,2", "11,11,1", "11,10,2", "DONE", "END"};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace tavrin
