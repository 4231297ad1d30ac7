// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "record/format.h"
#include "record/record.h"
#include "record/tests/test_games.h"

namespace tavrin {
namespace {

using test::BlackDoubleThree;
using test::BlackFive;
using test::Game;

// Tests what the record formats share: checking a game against its rule, setting up its board,
// telling the format of a text and reading it. The check cases are built with Game, some of them
// changed by Stated or WithMove, and run through one parameterized test that compares the fault
// and, for a game that passes, the result CheckRecord leaves in the record. The later tests hand
// whole texts to DetectFormat and ReadRecord, ending with random bytes that must give the same
// fault when read twice.
struct TCheckCase {
  const char* Name;
  TRecord Record;
  // Empty when the game must pass. The line stays 0 in these cases, since no text stands behind
  // the record; the last number is the move, counted from 1.
  TRecordFault Fault;
  TRecordResult Result = {};  // after the check, when it passes
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TCheckCase. A failing case then prints its name instead of the bytes of the struct.
void PrintTo(const TCheckCase& c, std::ostream* os) { *os << c.Name; }

// Sets the result a game claims before it is checked, so that the cases can pair stones with a
// claim that fits them or contradicts them. It works on its own copy and hands that back.
TRecord Stated(TRecord record, TRecordResult result) {
  record.Result = result;
  return record;
}

// Appends the cell as bare coordinates. Game could not build these cases from names, because
// test::Moves throws for a name that is not on the board, while {15, 3} and {3, -1} must reach
// CheckRecord.
TRecord WithMove(TRecord record, Point cell) {
  record.Moves.push_back({cell, {}});
  return record;
}

// Every cell of 15 lines, black and white in turn, with no five anywhere:
// black's cells are those where (x + 2y) / 2 is even.
TRecord FullBoardWithoutFive() {
  std::vector<Point> black, white;
  // The integer division pairs the columns: row 0 runs black, black, white, white and so on, and
  // the next row swaps the colours. No line in any direction holds more than two of one colour in
  // a row. Black gets 113 cells and white 112, just what taking turns on 225 cells needs.
  for (int x = 0; x < 15; ++x)
    for (int y = 0; y < 15; ++y) ((x + 2 * y) / 2 % 2 == 0 ? black : white).push_back({x, y});
  TRecord record;
  record.Rule = TRule::Freestyle;
  record.Size = 15;
  for (std::size_t i = 0; i < black.size(); ++i) {
    record.Moves.push_back({black[i], {}});
    // Black has one cell more than white, so the last round, i = 112, adds a black stone alone;
    // without the test it would read past the end of white.
    if (i < white.size()) record.Moves.push_back({white[i], {}});
  }
  return record;
}

class CheckRecordTest : public ::testing::TestWithParam<TCheckCase> {};

TEST_P(CheckRecordTest, FindsTheEndAndRefusesWhatCannotHaveBeenPlayed) {
  // A copy, because CheckRecord writes the result it finds into the record and the parameter is
  // const.
  TRecord record = GetParam().Record;
  EXPECT_EQ(CheckRecord(record), GetParam().Fault);
  // The result is compared only for a game that passes; the cases with a fault state none.
  if (GetParam().Fault.Error == TRecordError::None) {
    EXPECT_EQ(record.Result, GetParam().Result);
  }
}

const TRecordResult BlackByFive{TWinner::Black, TEndReason::Five};
// Black made the forbidden move, so white is the winner. The kind of forbidden move is part of the
// result and is compared with it.
const TRecordResult WhiteByDoubleThree{TWinner::White, TEndReason::Forbidden, TForbidden::DoubleThree};

// A stated result may lack its reason: black said to win, with five on the board, comes out as a
// win by five. A claim the stones contradict is a ResultMismatch at the deciding move, here 9, or
// without a move number when no stone decides. A forbidden move is the game's end when it comes
// last, but a fault at move 9 when B2 follows it. The full board has 225 stones, so one more is
// refused as move 226 before its taken cell matters.
INSTANTIATE_TEST_SUITE_P(
    Games, CheckRecordTest,
    ::testing::Values(
        TCheckCase{"five", Game(TRule::Freestyle, 15, BlackFive), {}, BlackByFive},
        TCheckCase{"five stated", Stated(Game(TRule::Renju, 15, BlackFive), {TWinner::Black}), {}, BlackByFive},
        TCheckCase{"unfinished", Game(TRule::Standard, 15, "H8 A1 I8"), {}, {}},
        TCheckCase{"resigned", Stated(Game(TRule::Standard, 15, "H8 A1 I8"), {TWinner::Black, TEndReason::Resignation}),
                   {}, {TWinner::Black, TEndReason::Resignation}},
        TCheckCase{"a move after five", Game(TRule::Freestyle, 15, std::string(BlackFive) + " B2"),
                   {TRecordError::AfterEnd, 0, 10}},
        TCheckCase{"off the board", WithMove(Game(TRule::Freestyle, 15, "H8"), {15, 3}), {TRecordError::OffBoard, 0, 2}},
        TCheckCase{"off above", WithMove(Game(TRule::Freestyle, 15, "H8"), {3, -1}), {TRecordError::OffBoard, 0, 2}},
        TCheckCase{"on a stone", Game(TRule::Freestyle, 15, "H8 I9 H8"), {TRecordError::Taken, 0, 3}},
        TCheckCase{"forbidden as the last move", Game(TRule::Renju, 15, BlackDoubleThree), {}, WhiteByDoubleThree},
        TCheckCase{"forbidden, then a move", Game(TRule::Renju, 15, std::string(BlackDoubleThree) + " B2"),
                   {TRecordError::ForbiddenMove, 0, 9}},
        TCheckCase{"forbidden, black said to win", Stated(Game(TRule::Renju, 15, BlackDoubleThree), {TWinner::Black}),
                   {TRecordError::ResultMismatch, 0, 9}},
        TCheckCase{"no forbidden moves in freestyle", Game(TRule::Freestyle, 15, std::string(BlackDoubleThree) + " B2"),
                   {}, {}},
        // Six in a row: no win under standard, a win under freestyle.
        TCheckCase{"overline in standard", Game(TRule::Standard, 15, "H8 A1 I8 A3 J8 A5 K8 A7 M8 A9 L8 B2"), {}, {}},
        TCheckCase{"overline in freestyle", Game(TRule::Freestyle, 15, "H8 A1 I8 A3 J8 A5 K8 A7 M8 A9 L8 B2"),
                   {TRecordError::AfterEnd, 0, 12}},
        TCheckCase{"the other side said to win", Stated(Game(TRule::Freestyle, 15, BlackFive), {TWinner::White}),
                   {TRecordError::ResultMismatch, 0, 9}},
        TCheckCase{"a draw said", Stated(Game(TRule::Freestyle, 15, BlackFive), {TWinner::Draw}),
                   {TRecordError::ResultMismatch, 0, 9}},
        TCheckCase{"five said, none there", Stated(Game(TRule::Freestyle, 15, "H8 A1"), BlackByFive),
                   {TRecordError::ResultMismatch}},
        // Tournament managers end the game on black's forbidden move
        // without placing it.
        TCheckCase{"forbidden said, stone not written", Stated(Game(TRule::Renju, 15, "H8 A1"), WhiteByDoubleThree), {},
                   WhiteByDoubleThree},
        TCheckCase{"black said to lose by forbidden", Stated(Game(TRule::Renju, 15, "H8 A1"),
                                                            {TWinner::Black, TEndReason::Forbidden}),
                   {TRecordError::ResultMismatch}},
        TCheckCase{"a reason without a result", Stated(Game(TRule::Renju, 15, "H8 A1"), {TWinner::Unknown, TEndReason::Resignation}),
                   {}, {}},
        // Without the rule only the places count.
        TCheckCase{"no rule: after five", Game(std::nullopt, 15, std::string(BlackFive) + " B2"), {}, {}},
        TCheckCase{"no rule: on a stone", Game(std::nullopt, 15, "H8 H8"), {TRecordError::Taken, 0, 2}},
        TCheckCase{"full board", FullBoardWithoutFive(), {}, {TWinner::Draw, TEndReason::FullBoard}},
        TCheckCase{"too many moves", WithMove(FullBoardWithoutFive(), {0, 0}), {TRecordError::TooManyMoves, 0, 226}},
        TCheckCase{"size 14", Game(TRule::Freestyle, 14, ""), {TRecordError::BadSize}},
        TCheckCase{"size 21", Game(TRule::Freestyle, 21, ""), {TRecordError::BadSize}}));

// The first index is the column from the left and the second the row from the top, both from 0: on
// 15 lines I9 is column 8 and row 15 - 9 = 6.
TEST(BoardOfTest, PlacesBlackFirstThenInTurn) {
  const TRecord record = Game(TRule::Freestyle, 15, "H8 I9 J10");
  const BoardGrid board = BoardOf(record);
  EXPECT_EQ(board[7][7], CellBlack);
  EXPECT_EQ(board[8][6], CellWhite);
  EXPECT_EQ(board[9][5], CellBlack);
  // The second argument limits how many moves are placed: after one move only H8 is there, and I9
  // is still empty.
  EXPECT_EQ(BoardOf(record, 1)[8][6], CellEmpty);
}

struct TDetectCase {
  // A std::string and not a char pointer, because one case holds a zero byte. As a pointer that
  // text would end after "h8" and look like a move list.
  std::string Text;
  TRecordFormat Format;
};

// Blanks and a UTF-8 byte order mark before the opening do not change the answer. A move list
// needs more than a good start: "h8 i9!" begins with two names but is Unknown because of the mark
// after them.
TEST(DetectFormatTest, TellsTheFormatFromTheFirstBytes) {
  const TDetectCase cases[] = {
      {"(;FF[4]GM[4]SZ[15];B[hh])", TRecordFormat::Sgf},
      {"\xEF\xBB\xBF\r\n  (;B[hh])", TRecordFormat::Sgf},
      {"Piskvorky 20x20, 11:11, 0\n10,10,0\n", TRecordFormat::Psq},
      {"\nPiskvorky 15x15, 11:11, 0\r\n", TRecordFormat::Psq},
      {"h8 i9 j10", TRecordFormat::MoveList},
      {"H8I9J10\n", TRecordFormat::MoveList},
      {"h8, i9, j10", TRecordFormat::MoveList},
      {"", TRecordFormat::Unknown},
      {" \n\t", TRecordFormat::Unknown},
      {"8h", TRecordFormat::Unknown},
      {"h8 i9!", TRecordFormat::Unknown},
      {"<html>", TRecordFormat::Unknown},
      {"10,10,0", TRecordFormat::Unknown},
      {std::string("h8\0i9", 5), TRecordFormat::Unknown},
  };
  for (const TDetectCase& c : cases) EXPECT_EQ(DetectFormat(c.Text), c.Format) << c.Text;
}

TEST(ReadRecordTest, ReadsEachFormatAlike) {
  // The options fill in what a text leaves out: the move list has neither size nor rule, the
  // Piskvorky texts give no rule for 15 lines, and two of the SGF texts have no RU.
  TReadOptions fifteen;
  fifteen.Rule = TRule::Renju;
  fifteen.Size = 15;
  const TRecord expected = Game(TRule::Renju, 15, "H8 I9 J10");
  // The same three moves in each notation. I9 is "ig" in SGF, with letters from the top left
  // corner, and "9,7" in a Piskvorky file, which counts from 1: column 9, row 15 - 9 + 1 = 7.
  for (const char* text : {"(;GM[4]SZ[15]RU[4];B[hh];W[ig];B[jf])", "Piskvorky 15x15, 11:11, 0\n8,8,0\n9,7,0\n10,6,0\n",
                           "h8 i9 j10", "\xEF\xBB\xBF\n(;SZ[15];B[hh];W[ig];B[jf])", "\xEF\xBB\xBFPiskvorky 15x15\n8,8\n9,7\n10,6",
                           "\xEF\xBB\xBF h8i9j10"}) {
    const TReadResult read = ReadRecord(text, fifteen);
    ASSERT_TRUE(read.Ok()) << text;
    EXPECT_EQ(read.Record.Moves, expected.Moves) << text;
    EXPECT_EQ(read.Record.Rule, expected.Rule) << text;
    EXPECT_EQ(read.Record.Size, 15) << text;
  }
}

TEST(ReadRecordTest, RefusesWhatIsNoRecordWithoutReadingIt) {
  EXPECT_EQ(ReadRecord("").Fault.Error, TRecordError::Empty);
  EXPECT_EQ(ReadRecord("\xEF\xBB\xBF \r\n").Fault.Error, TRecordError::Empty);
  EXPECT_EQ(ReadRecord("%PDF-1.4").Fault, (TRecordFault{TRecordError::NotARecord, 1}));
  // One byte over the limit. The text opens with a move and goes on with blanks, so its size alone
  // is what must be refused; replacing three bytes by three keeps the length.
  std::string huge(MaxRecordBytes + 1, ' ');
  huge.replace(0, 3, "h8 ");
  EXPECT_EQ(ReadRecord(huge).Fault.Error, TRecordError::TooLarge);
}

// Random bytes, and random bytes after each format's opening: a fault (or
// for .psq, whose reader stops at the first line that is no move, a game
// without moves), never a crash, and the same answer for the same bytes.
TEST(ReadRecordTest, RandomBytesGiveAFault) {
  // The fixed seed makes a failing round come back on the next run with the same standard library.
  // The generator is shared by all rounds, so each one goes on where the last stopped and gets
  // other bytes.
  std::mt19937 random(20261218);
  // The distribution is over int because the standard does not allow character types here; each
  // value is cast to char when it is appended.
  std::uniform_int_distribution<int> byte(0, 255);
  for (const std::string opening : {"", "(;", "Piskvorky 15x15, 1:1, 0\n", "h8"}) {
    for (int round = 0; round < 200; ++round) {
      std::string text = opening;
      for (int i = 0; i < 1000; ++i) text += static_cast<char>(byte(random));
      const TReadResult read = ReadRecord(text);
      if (opening.starts_with("Piskvorky")) {
        EXPECT_TRUE(!read.Ok() || read.Record.Moves.empty()) << "round " << round;
      } else {
        EXPECT_FALSE(read.Ok()) << "opening \"" << opening << "\", round " << round;
      }
      EXPECT_EQ(ReadRecord(text).Fault, read.Fault);
    }
  }
}

}  // namespace
}  // namespace tavrin
