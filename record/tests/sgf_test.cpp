// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/sgf.h"
#include "record/tests/test_games.h"

namespace tavrin {
namespace {

using test::BlackDoubleThree;
using test::BlackFive;
using test::Game;

// Tests the SGF reader and writer on the texts Tavrin writes, on games of a tournament manager and
// on short texts written by hand. Full loads a game with names and comments that need escaping and
// sets its result, so that the round trip through WriteSgf and ReadSgf touches every kind of
// field; it needs at least one move, because it writes to the first and the last. The other tests
// cover faults with their line and move, deep nesting, variations, the source of the rule, text
// values, results and the choice of one game among several.
TRecord Full(TRecord record, TRecordResult result) {
  record.Black = {TPlayerKind::Person, "Ann [the] \\best\\"};
  record.White = {TPlayerKind::Level, "4"};
  record.Date = "2026-12-18";
  record.Comment = "first line\nsecond ] line \\ end\\";
  record.Moves.front().Comment = "C[ in a comment";
  record.Moves.back().Comment = "last\r\nmove";
  record.Result = result;
  return record;
}

// Tavrin's own files read back as they were written, every field.
TEST(SgfTest, WhatIsWrittenReadsBackTheSame) {
  // Covers the two kinds of player that Full does not set, Engine and Unknown, and a size other
  // than 15, 16 or 20.
  TRecord engines = Game(TRule::Standard, 17, "H8 I9 J10");
  engines.Black = {TPlayerKind::Engine, "pbrain-other 1.0"};
  engines.White = {TPlayerKind::Unknown, "someone"};
  // Each result must be one its stones allow, or reading would end in a ResultMismatch. The
  // overline case has only two stones, so its reason can come back from the written text alone.
  // The last game has no moves and therefore does not go through Full.
  const std::vector<TRecord> records = {
      Full(Game(TRule::Freestyle, 20, BlackFive), {TWinner::Black, TEndReason::Five}),
      Full(Game(TRule::Renju, 15, BlackDoubleThree), {TWinner::White, TEndReason::Forbidden, TForbidden::DoubleThree}),
      Full(Game(TRule::Renju, 15, "H8 I9"), {TWinner::White, TEndReason::Forbidden, TForbidden::Overline}),
      Full(Game(TRule::Standard, 15, "H8 I9"), {TWinner::Black, TEndReason::Resignation}),
      Full(Game(TRule::Standard, 15, "H8 I9"), {TWinner::White, TEndReason::Fault}),
      Full(Game(TRule::Standard, 15, "H8 I9"), {TWinner::Draw}),
      Full(Game(TRule::Freestyle, 16, "H8 I9"), {TWinner::Black}),
      Full(Game(TRule::Freestyle, 16, "H8 I9"), {}),
      engines,
      Game(TRule::Freestyle, 15, ""),
  };
  for (const TRecord& record : records) {
    const std::string text = WriteSgf(record);
    // No options are passed: size and rule have to come from the text itself.
    const TReadResult read = ReadSgf(text);
    ASSERT_TRUE(read.Ok()) << text;
    EXPECT_EQ(read.Record, record) << text;
    EXPECT_EQ(read.Games, 1);
    EXPECT_FALSE(read.DroppedVariations);
  }
}

TEST(SgfTest, WritesTheFormTournamentManagersWrite) {
  TRecord record = Game(TRule::Renju, 15, "H8 H9");
  record.Black = {TPlayerKind::Level, "2"};
  record.White = {TPlayerKind::Unknown, "x]y"};
  record.Result = {TWinner::Black, TEndReason::Resignation};
  // The whole text is compared, so the order of the properties and the line breaks count too. H9
  // becomes "hg" because SGF counts rows from the top: 15 - 9 = 6, the seventh letter. The bracket
  // in white's name is escaped, and only the level player gets a kind, in BK.
  EXPECT_EQ(WriteSgf(record),
            "(;FF[4]GM[4]CA[UTF-8]AP[Tavrin]SZ[15]RU[4]PB[2]BK[level]PW[x\\]y]RE[B+R]"
            "TE[Black win by White resignation]\n;B[hh];W[hg])\n");
}

// Games that c-gomoku-cli played between two copies of pbrain-tavrin and
// wrote with -sgf, and what it printed of each game: the winner, the
// reason, and the stones (the opening's and the played ones, which its
// PGN counts).
struct TManagerFile {
  const char* Name;
  TRule Rule;
  int Size;
  // One count for each game in the order of the file, so entry 0 belongs to game 1; the loop below
  // reads ten of them.
  std::vector<int> Stones;
};

TEST(SgfTest, ReadsEveryGameOfATournamentManagersMatch) {
  // Black won games 1, 4, 6, 7 and 9, white the others, all by five.
  const std::string winners = "BWWBWBBWBW";
  // How many stones at the start of each game carry the comment "opening move".
  const std::vector<int> opening = {1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
  for (const TManagerFile& file : {
           TManagerFile{"c-gomoku-cli-freestyle.sgf", TRule::Freestyle, 20, {21, 24, 24, 21, 22, 43, 27, 28, 23, 20}},
           TManagerFile{"c-gomoku-cli-standard.sgf", TRule::Standard, 15, {17, 22, 22, 21, 24, 25, 19, 16, 23, 18}},
           TManagerFile{"c-gomoku-cli-renju.sgf", TRule::Renju, 15, {21, 30, 26, 21, 18, 29, 23, 26, 27, 20}},
       }) {
    const std::string text = test::FileText(file.Name);
    for (int game = 0; game < 10; ++game) {
      SCOPED_TRACE(std::string(file.Name) + ", game " + std::to_string(game + 1));
      TReadOptions options;
      // Games are chosen from 0, while the trace above counts them from 1. The whole file is read
      // again for each choice.
      options.Game = game;
      const TReadResult read = ReadSgf(text, options);
      ASSERT_TRUE(read.Ok()) << static_cast<int>(read.Fault.Error) << " line " << read.Fault.Line;
      // The count covers the whole file, whichever game was asked for.
      EXPECT_EQ(read.Games, 10);
      const TRecord& record = read.Record;
      EXPECT_EQ(record.Rule, file.Rule);
      EXPECT_EQ(record.Size, file.Size);
      // An assertion that stops the test, because the loop below indexes the moves by the expected
      // count.
      ASSERT_EQ(static_cast<int>(record.Moves.size()), file.Stones[game]);
      const TWinner winner = winners[game] == 'B' ? TWinner::Black : TWinner::White;
      EXPECT_EQ(record.Result, (TRecordResult{winner, TEndReason::Five}));
      // The winner's colour played the last stone.
      EXPECT_EQ(ColourOfMove(record.Moves.size() - 1), winner == TWinner::Black ? CellBlack : CellWhite);
      // Comparing the two conditions checks both sides at once: each opening stone has the
      // comment, and no later stone has it.
      for (int i = 0; i < file.Stones[game]; ++i)
        EXPECT_EQ(record.Moves[i].Comment == "opening move", i < opening[game]) << "move " << i + 1;
      EXPECT_EQ(record.Black.Name, winners[game] == 'B' ? "level2" : "level1");  // level 2 won every game
      EXPECT_FALSE(record.Date.empty());
      // The manager's game must also survive Tavrin's own writer, with its date and the comment of
      // each move.
      EXPECT_EQ(ReadSgf(WriteSgf(record)).Record, record);
    }
  }
}

// c-gomoku-cli ends a renju game on black's forbidden move without writing
// the stone: the reason comes from TE.
TEST(SgfTest, ReadsAForbiddenMoveAsTheManagerWritesIt) {
  const TReadResult read = ReadSgf(
      "(;FF[4]GM[4]GN[1]EV[a x b]DT[2026.12.18 12:00:00]RO[1.1]RU[4]SZ[15]PB[a]PW[b]RE[W+1]"
      "TE[Black play forbidden move - double four]\n;B[hh]C[opening move]\n;W[ih]C[3ms];B[ii]C[5ms])\n\n");
  ASSERT_TRUE(read.Ok());
  // RE says only that white won, and the three stones on the board form no double four, so the
  // kind of forbidden move can be known only from the words in TE.
  EXPECT_EQ(read.Record.Result, (TRecordResult{TWinner::White, TEndReason::Forbidden, TForbidden::DoubleFour}));
}

// Takes a part of any length, which the repeating constructor of std::string, made for single
// characters, cannot do; the nesting test needs "(;" repeated.
std::string Repeated(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

struct TSgfCase {
  const char* Name;
  // A std::string, because one of the cases puts its text together in a loop.
  std::string Text;
  TRecordFault Fault;
};

// Like the fixture's parameter type it stays in this namespace, where GoogleTest looks it up to
// show the name of a failing case.
void PrintTo(const TSgfCase& c, std::ostream* os) { *os << c.Name; }

class SgfFaultTest : public ::testing::TestWithParam<TSgfCase> {};

TEST_P(SgfFaultTest, NamesWhatIsWrongAndWhere) {
  // Read without options: a text without RU has no rule, so in such a case only the places, the
  // turns and the form of the text can be at fault.
  EXPECT_EQ(ReadSgf(GetParam().Text).Fault, GetParam().Fault);
}

// Lines and moves count from 1, and a fault outside the moves, such as a bad size or a cut text,
// has no move number. "W[ap]" is off 15 lines because p is the sixteenth row. In the forbidden
// case black's ninth move, ih, makes two open threes and is named itself, although it becomes a
// fault only through the white move after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, SgfFaultTest,
    ::testing::Values(
        TSgfCase{"fine", "(;GM[4]SZ[15]RU[0];B[hh];W[ii])", {}},
        TSgfCase{"blanks everywhere", " ( ; GM [4] SZ\n[15] ; B [hh] \n ; W[ii] ) ", {}},
        TSgfCase{"not SGF", "GM[4]", {TRecordError::NotARecord, 1}},
        TSgfCase{"another game", "(;GM[1]SZ[19];B[pd])", {TRecordError::NotARecord, 1}},
        TSgfCase{"no node", "()", {TRecordError::Syntax, 1}},
        TSgfCase{"stray text", "(;SZ[15]\n;B[hh] 5)", {TRecordError::Syntax, 2}},
        TSgfCase{"no value", "(;SZ[15];B)", {TRecordError::Syntax, 1}},
        TSgfCase{"cut in a value", "(;SZ[15]\n;B[h", {TRecordError::Truncated, 2}},
        TSgfCase{"cut after a node", "(;SZ[15];B[hh]\n", {TRecordError::Truncated, 2}},
        TSgfCase{"cut in a variation", "(;SZ[15];B[hh](;W[ii])(;W[jj]", {TRecordError::Truncated, 1}},
        TSgfCase{"cut in an escape", "(;C[\\", {TRecordError::Truncated, 1}},
        TSgfCase{"size 19", "(;SZ[19];B[hh])", {}},
        TSgfCase{"square size", "(;SZ[19:19];B[hh])", {}},
        TSgfCase{"oblong size", "(;SZ[15:20];B[hh])", {TRecordError::BadSize, 1}},
        TSgfCase{"size 21", "(;SZ[21];B[hh])", {TRecordError::BadSize, 1}},
        TSgfCase{"size 9", "(;\nSZ[9];B[hh])", {TRecordError::BadSize, 2}},
        TSgfCase{"size in words", "(;SZ[big];B[hh])", {TRecordError::BadSize, 1}},
        TSgfCase{"continuous rule", "(;SZ[15]RU[2];B[hh])", {TRecordError::BadRule, 1}},
        TSgfCase{"caro", "(;SZ[15]RU[caro];B[hh])", {TRecordError::BadRule, 1}},
        TSgfCase{"a pass", "(;SZ[15];B[])", {TRecordError::BadMove, 1, 1}},
        TSgfCase{"one letter", "(;SZ[15];B[hh];W[h])", {TRecordError::BadMove, 1, 2}},
        TSgfCase{"upper case", "(;SZ[15];B[HH])", {TRecordError::BadMove, 1, 1}},
        TSgfCase{"off the board", "(;SZ[15];B[hh];W[ap])", {TRecordError::OffBoard, 1, 2}},
        TSgfCase{"on a stone", "(;SZ[15];B[hh]\n\n;W[hh])", {TRecordError::Taken, 3, 2}},
        TSgfCase{"white first", "(;SZ[15];W[hh])", {TRecordError::OutOfTurn, 1, 1}},
        TSgfCase{"black twice", "(;SZ[15];B[hh]\n;B[ii])", {TRecordError::OutOfTurn, 2, 2}},
        TSgfCase{"setup stones", "(;SZ[15]AB[hh][ii];W[jj])", {TRecordError::SetupStones, 1}},
        TSgfCase{"after five", "(;SZ[15]RU[0];B[hh];W[aa];B[ih];W[ab];B[jh];W[ac];B[kh];W[ad];B[lh];W[ae])",
                 {TRecordError::AfterEnd, 1, 10}},
        TSgfCase{"result against the stones", "(;SZ[15]RU[0]RE[W+];B[hh];W[aa];B[ih];W[ab];B[jh];W[ac];B[kh];W[ad];B[lh])",
                 {TRecordError::ResultMismatch, 1, 9}},
        TSgfCase{"forbidden, then a move", "(;SZ[15]RU[4];B[gh];W[aa];B[hh];W[ac];B[ig];W[ae];B[if];W[ag];B[ih];W[bb])",
                 {TRecordError::ForbiddenMove, 1, 9}},
        TSgfCase{"too many moves",
                 [] {
                   std::string text = "(;SZ[20]";
                   // 401 moves for the 400 cells of 20 lines, all on one cell. The colours
                   // alternate so that the turn is not at fault, and the case expects TooManyMoves
                   // at move 401 although move 2 already falls on a stone: the number of moves is
                   // judged before the places.
                   for (int i = 0; i < 401; ++i) text += i % 2 == 0 ? ";B[aa]" : ";W[aa]";
                   return text + ")";
                 }(),
                 {TRecordError::TooManyMoves, 1, 401}},
        TSgfCase{"a tree without a node", "(;SZ[15](B[hh]))", {TRecordError::Syntax, 1}}));

// Nesting deeper than any stack would take, in the main line and in a
// dropped variation.
TEST(SgfTest, ReadsNestingOfAnyDepth) {
  // A million trees inside the first one, hence one closing bracket more than the repeated
  // openings. A reader that called itself for each level would run out of stack here.
  const TReadResult main = ReadSgf("(;SZ[15]" + Repeated("(;", 1'000'000) + "B[hh]" + Repeated(")", 1'000'001));
  ASSERT_TRUE(main.Ok());
  EXPECT_EQ(main.Record.Moves.size(), 1u);
  // The short first branch is the main line, so its B[hh] is the one move kept. The deep second
  // branch is skipped, but its brackets still have to be matched to find the end of the game.
  const TReadResult variation =
      ReadSgf("(;SZ[15](;B[hh])" + Repeated("(;", 1'000'000) + "B[ii]" + Repeated(")", 1'000'001));
  ASSERT_TRUE(variation.Ok());
  EXPECT_EQ(variation.Record.Moves.size(), 1u);
  EXPECT_TRUE(variation.DroppedVariations);
  EXPECT_EQ(ReadSgf("(;SZ[15]" + Repeated("(;", 1'000'000)).Fault, (TRecordFault{TRecordError::Truncated, 1}));
}

TEST(SgfTest, ReadsTheMainLineOfAGameTree) {
  // At each branching the first variation is followed: hh, then ii and jj, then kk. W[aa] and
  // W[ab] lie in later variations and are dropped, and the comment "gone" with them.
  const TReadResult read = ReadSgf("(;SZ[15]C[root];B[hh]C[one](;W[ii];B[jj](;W[kk])(;W[aa]))(;W[ab]C[gone]))");
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Record.Moves,
            (std::vector<TRecordMove>{{{7, 7}, "one"}, {{8, 8}, ""}, {{9, 9}, ""}, {{10, 10}, ""}}));
  EXPECT_EQ(read.Record.Comment, "root");
  EXPECT_TRUE(read.DroppedVariations);
}

TEST(SgfTest, TakesTheRuleFromANumberOrAWordOrTheCaller) {
  struct TRuleCase {
    const char* Ru;
    std::optional<TRule> Rule;
  };
  // Words are matched without regard to case or to blanks around them, and "gomoku" means
  // freestyle.
  for (const TRuleCase& c : {TRuleCase{"0", TRule::Freestyle}, TRuleCase{"1", TRule::Standard}, TRuleCase{"4", TRule::Renju},
                             TRuleCase{" Renju ", TRule::Renju}, TRuleCase{"GOMOKU", TRule::Freestyle},
                             TRuleCase{"freestyle", TRule::Freestyle}, TRuleCase{"Standard", TRule::Standard}}) {
    const TReadResult read = ReadSgf("(;GM[4]SZ[15]RU[" + std::string(c.Ru) + "];B[hh])");
    ASSERT_TRUE(read.Ok()) << c.Ru;
    EXPECT_EQ(read.Record.Rule, c.Rule) << c.Ru;
  }
  EXPECT_EQ(ReadSgf("(;SZ[15];B[hh])").Record.Rule, std::nullopt);
  TReadOptions renju;
  renju.Rule = TRule::Renju;
  // The caller's rule fills the gap when the text has no RU; the next line shows that an RU in the
  // text goes before it.
  EXPECT_EQ(ReadSgf("(;SZ[15];B[hh])", renju).Record.Rule, TRule::Renju);
  EXPECT_EQ(ReadSgf("(;SZ[15]RU[1];B[hh])", renju).Record.Rule, TRule::Standard);
  // Without SZ, and with no size from the caller, the board has 15 lines.
  EXPECT_EQ(ReadSgf("(;B[hh])").Record.Size, 15);
}

TEST(SgfTest, ReadsTextValuesAndResults) {
  // A backslash before a line break removes both, so "soft" and "break" join; before any other
  // character it only vanishes. FooBar and XX are unknown properties and are skipped, XX with both
  // its values. The last node has a comment but no move.
  const TReadResult read = ReadSgf(
      "(;SZ[15]PB[a\\]b]PW[c\\\\d]DT[2026-12-18]RE[w+resign]C[soft\\\nbreak \\: x]FooBar[kept out]XX[1][2];B[hh]C[m1]"
      ";W[ii];C[m2 part])");
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Record.Black.Name, "a]b");
  EXPECT_EQ(read.Record.White.Name, "c\\d");
  EXPECT_EQ(read.Record.Date, "2026-12-18");
  EXPECT_EQ(read.Record.Comment, "softbreak : x");
  EXPECT_EQ(read.Record.Moves[0].Comment, "m1");
  // The comment of a node without a move goes to the move before it, here W[ii].
  EXPECT_EQ(read.Record.Moves[1].Comment, "m2 part");
  EXPECT_EQ(read.Record.Result, (TRecordResult{TWinner::White, TEndReason::Resignation}));

  struct TResultCase {
    const char* Re;
    TRecordResult Result;
  };
  // A win needs only the colour and the plus sign: a score such as 1 adds no reason, while T and F
  // both give Fault. "?", "Void" and an empty value leave the result unknown and are no fault.
  for (const TResultCase& c : {TResultCase{"B+", {TWinner::Black}}, TResultCase{"B+1", {TWinner::Black}},
                               TResultCase{"W+T", {TWinner::White, TEndReason::Fault}},
                               TResultCase{"B+F", {TWinner::Black, TEndReason::Fault}}, TResultCase{"0", {TWinner::Draw}},
                               TResultCase{"Draw", {TWinner::Draw}}, TResultCase{"?", {}}, TResultCase{"Void", {}},
                               TResultCase{"", {}}}) {
    const TReadResult r = ReadSgf("(;SZ[15]RE[" + std::string(c.Re) + "];B[hh])");
    ASSERT_TRUE(r.Ok()) << c.Re;
    EXPECT_EQ(r.Record.Result, c.Result) << c.Re;
  }
}

TEST(SgfTest, ReadsTheAskedGameOfACollection) {
  // Two whole games and a third cut off after its size, to tell a game that is cut from one that
  // is not there.
  const std::string text = "(;SZ[15];B[hh])\n\n(;SZ[16];B[ii];W[jj])\n(;SZ[17]";
  TReadOptions second;
  second.Game = 1;
  const TReadResult read = ReadSgf(text, second);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Record.Size, 16);
  EXPECT_EQ(read.Record.Moves.size(), 2u);
  // The count is of whole games, though the broken third does not keep the second from being read.
  EXPECT_EQ(read.Games, 2);  // the third is cut short: no game
  EXPECT_EQ(ReadSgf(text).Record.Size, 15);
  TReadOptions third;
  third.Game = 2;
  // Index 2 is the broken game itself, so asking for it gives the fault.
  EXPECT_EQ(ReadSgf(text, third).Fault.Error, TRecordError::Truncated);
  TReadOptions fifth;
  fifth.Game = 4;
  // The last 8 characters are exactly "(;SZ[17]". Without them the text holds two whole games and
  // nothing cut, so index 4 is simply past the end.
  EXPECT_EQ(ReadSgf(text.substr(0, text.size() - 8), fifth).Fault.Error, TRecordError::NoSuchGame);
}

}  // namespace
}  // namespace tavrin
