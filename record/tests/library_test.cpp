// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "record/library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "record/sgf.h"
#include "record/tests/test_games.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using test::BlackDoubleThree;
using test::BlackFive;
using test::Game;

// With the name empty, a saved game carries BK or WK but no PB or PW, and the player still
// compares equal after reading.
const TRecordPlayer You{TPlayerKind::Person, ""};
TRecordPlayer Level(const char* number) { return {TPlayerKind::Level, number}; }
TRecordPlayer Engine(const char* name) { return {TPlayerKind::Engine, name}; }

// A folder of its own for each test, empty at the start.
class LibraryFolder : public ::testing::Test {
 protected:
  // Named after the running test, so that tests run side by side do not share files. Clearing it
  // first removes what an interrupted run left behind.
  LibraryFolder() {
    folder = fs::path(::testing::TempDir()) /
             ("tavrin-library-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~LibraryFolder() override { fs::remove_all(folder); }

  // Binary mode keeps the bytes as given, without line break translation on Windows. The stream is
  // a temporary, so the file is closed when the statement ends.
  void Put(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  // Takes a copy because CheckRecord may fill in the result. A failed ASSERT leaves this helper,
  // not the test that called it.
  void PutGame(const std::string& name, TRecord record) const {
    ASSERT_EQ(CheckRecord(record).Error, TRecordError::None);
    Put(name, WriteSgf(record));
  }

  fs::path folder;
};

// The default moves are three stones that end nothing, so the result stays open. The date is
// fixed, whatever the file name says.
TRecord Played(TRecordPlayer black, TRecordPlayer white, std::string_view moves = "H8 I9 J10") {
  TRecord record = Game(TRule::Standard, 15, moves);
  record.Black = std::move(black);
  record.White = std::move(white);
  record.Date = "2026-12-18";
  return record;
}

// The last check crosses from month 9 to 10: without the leading zero "9" would sort after "10" as
// text.
TEST(LibraryNames, StampsAndNamesSortByTime) {
  EXPECT_EQ(LibraryStamp(2026, 12, 18, 13, 5, 2), "2026-12-18T13-05-02");
  EXPECT_EQ(LibraryFileName(LibraryStamp(2026, 1, 2, 3, 4, 5), 1), "2026-01-02T03-04-05-1.sgf");
  EXPECT_LT(LibraryStamp(2026, 9, 30, 23, 59, 59), LibraryStamp(2026, 10, 1, 0, 0, 0));
}

TEST_F(LibraryFolder, ListsTheNewestFirstAndSkipsWhatIsNoGame) {
  PutGame("2026-12-18T13-05-02-1.sgf", Played(You, Level("2")));
  PutGame("2026-12-18T13-05-02-10.sgf", Played(You, Level("3")));  // after -2 in the same second
  PutGame("2026-12-18T13-05-02-2.sgf", Played(You, Level("4")));
  PutGame("2026-12-19T08-00-00-1.sgf", Played(Level("1"), Level("1"), BlackFive));
  PutGame("2025-01-01T00-00-00-1.sgf", Played(You, Engine("pbrain-x")));
  PutGame("from a friend.sgf", Played(Engine("a"), Engine("b")));
  // No games: broken, empty, a stone on a stone, no SGF at all.
  Put("2026-12-20T00-00-00-1.sgf", "(;FF[4]GM[4]SZ[15];B[hh];W[h");
  Put("2026-12-20T00-00-00-2.sgf", "");
  // Well-formed SGF, so it takes the check of the stones to find the second one on hh.
  Put("2026-12-20T00-00-00-3.sgf", "(;FF[4]GM[4]SZ[15];B[hh];W[hh])");
  Put("notes.sgf", "Piskvorky 15x15, 11:11, 0\n");
  // Not .sgf: not looked at.
  Put("2026-12-21T00-00-00-1.txt", "h8 i9");
  // A folder whose name looks like a game's must be neither listed nor counted.
  fs::create_directory(folder / "2026-12-22T00-00-00-1.sgf");

  const TLibrary library = ReadLibrary(folder);
  std::vector<std::string> files;
  for (const TLibraryGame& game : library.Games) files.push_back(game.File);
  // Within the same second the number decides, 10 before 2 before 1. Sorted as text, newest first,
  // the 2 would come before the 10. The file without a stamp goes last.
  EXPECT_EQ(files, (std::vector<std::string>{"2026-12-19T08-00-00-1.sgf", "2026-12-18T13-05-02-10.sgf",
                                             "2026-12-18T13-05-02-2.sgf", "2026-12-18T13-05-02-1.sgf",
                                             "2025-01-01T00-00-00-1.sgf", "from a friend.sgf"}));
  // Three stamped files that hold no game, and notes.sgf. The .txt file and the folder are not in
  // the count.
  EXPECT_EQ(library.Skipped, 4);

  // What the list shows of a game comes from the file.
  const TLibraryGame& automatic = library.Games[0];
  EXPECT_EQ(automatic.Stamp, "2026-12-19T08-00-00");
  EXPECT_EQ(automatic.Number, 1);
  // From DT inside the file: the name says the 19th.
  EXPECT_EQ(automatic.Date, "2026-12-18");
  EXPECT_EQ(automatic.Rule, TRule::Standard);
  EXPECT_EQ(automatic.Size, 15);
  EXPECT_EQ(automatic.Black, Level("1"));
  EXPECT_EQ(automatic.White, Level("1"));
  // Black's fifth stone is the ninth move: five black and four white.
  EXPECT_EQ(automatic.Moves, 9);
  // Played states no result; it was found from the stones when the game was checked.
  EXPECT_EQ(automatic.Result, (TRecordResult{TWinner::Black, TEndReason::Five}));
  EXPECT_EQ(library.Games[1].Number, 10);
  EXPECT_TRUE(library.Games[5].Stamp.empty());
}

TEST_F(LibraryFolder, AMissingFolderIsAnEmptyLibrary) {
  const TLibrary library = ReadLibrary(folder / "not-there");
  EXPECT_TRUE(library.Games.empty());
  EXPECT_TRUE(library.Scores.empty());
  EXPECT_EQ(library.Skipped, 0);
}

TEST(LibraryScores, ThePlayersGamesCountAgainstEachLevelAndEngine) {
  // Fills in the players and the winner alone, which is what scoring is tested on here.
  const auto game = [](TRecordPlayer black, TRecordPlayer white, TWinner winner) {
    TLibraryGame g;
    g.Black = std::move(black);
    g.White = std::move(white);
    g.Result.Winner = winner;
    return g;
  };
  const std::vector<TLibraryGame> games = {
      game(You, Level("2"), TWinner::Black),          // won as black
      game(Level("2"), You, TWinner::Black),          // lost as white
      game(Level("2"), You, TWinner::White),          // won as white
      game(You, Level("2"), TWinner::Draw),           // drawn
      game(You, Engine("zeta"), TWinner::White),      // lost
      game(You, Engine("alpha"), TWinner::Black),     // won
      game(You, Level("1"), TWinner::Black),          // won
      game(You, Level("1"), TWinner::Unknown),        // no result: not counted
      game(Level("3"), Level("3"), TWinner::Black),   // automatic play: nobody's
      game(Engine("a"), Engine("b"), TWinner::Black), // nor this
      game(You, You, TWinner::Black),                 // nor two people
  };
  // The figures are won, lost, drawn: against level 2 the games 1 and 3 are won, 2 is lost and 4
  // drawn. Levels come before engines, and alpha before zeta although zeta was played first.
  EXPECT_EQ(ScoreByOpponent(games), (std::vector<TOpponentScore>{{Level("1"), 1, 0, 0},
                                                                 {Level("2"), 2, 1, 1},
                                                                 {Engine("alpha"), 1, 0, 0},
                                                                 {Engine("zeta"), 0, 1, 0}}));
  EXPECT_EQ(OutcomeOf(games[1]), TOutcome::Lost);
  EXPECT_EQ(OpponentOf(games[1]), Level("2"));
  // Game 8 is a level against itself, so there is neither an outcome for the player nor an
  // opponent.
  EXPECT_EQ(OutcomeOf(games[8]), TOutcome::None);
  EXPECT_FALSE(OpponentOf(games[8]));
}

TEST(RecordOfPlay, KeepsTheGameWithItsPlayersAndResult) {
  // Builds the moves as play delivers them, with a colour on each stone. The colour of the first
  // is a parameter so that white can open.
  const auto moves = [](std::string_view names, int size, CellCode first) {
    std::vector<TMove> played;
    CellCode code = first;
    for (const TRecordMove& m : test::Moves(names, size)) {
      played.push_back({m.Cell, code});
      code = code == CellBlack ? CellWhite : CellBlack;
    }
    return played;
  };
  // Black's five, stated by the stones.
  std::optional<TRecord> five = RecordOfPlay({TRule::Standard, 15}, moves(BlackFive, 15, CellBlack), You,
                                             Level("3"), {TWinner::Black, TEndReason::Five}, "2026-12-18");
  // Stops the test here if there is no record, since the lines below dereference it.
  ASSERT_TRUE(five);
  EXPECT_EQ(five->Rule, TRule::Standard);
  EXPECT_EQ(five->Black, You);
  EXPECT_EQ(five->White, Level("3"));
  EXPECT_EQ(five->Result, (TRecordResult{TWinner::Black, TEndReason::Five}));
  EXPECT_EQ(five->Moves.size(), 9u);
  // The whole record has to survive writing and reading, the empty name and the date included.
  EXPECT_EQ(ReadSgf(WriteSgf(*five)).Record, *five);

  // White opened under freestyle: the colours change places, the winner too.
  std::optional<TRecord> opened = RecordOfPlay({TRule::Freestyle, 20}, moves("K10 L11 M12", 20, CellWhite), You,
                                               Level("2"), {TWinner::Black, TEndReason::Fault}, "2026-12-18");
  ASSERT_TRUE(opened);
  // A record gives its first move to black, so the level that opened as white becomes Black, and
  // the win of the person who played black is now White's.
  EXPECT_EQ(opened->Black, Level("2"));
  EXPECT_EQ(opened->White, You);
  EXPECT_EQ(opened->Result, (TRecordResult{TWinner::White, TEndReason::Fault}));
  // The stones keep their order and cells; the change is in the colours.
  EXPECT_EQ(opened->Moves.front().Cell, *CellOfName("K10", 20));

  // Renju's forbidden move, and stones that are no game.
  std::optional<TRecord> forbidden =
      RecordOfPlay({TRule::Renju, 15}, moves(BlackDoubleThree, 15, CellBlack), Level("4"), You,
                   {TWinner::White, TEndReason::Forbidden, TForbidden::DoubleThree}, "2026-12-18");
  ASSERT_TRUE(forbidden);
  EXPECT_EQ(forbidden->Result, (TRecordResult{TWinner::White, TEndReason::Forbidden, TForbidden::DoubleThree}));
  // The second stone falls on the first, and the answer is no record at all.
  EXPECT_FALSE(RecordOfPlay({TRule::Standard, 15}, moves("H8 H8", 15, CellBlack), You, Level("1"), {}, ""));
}

}  // namespace
}  // namespace tavrin
