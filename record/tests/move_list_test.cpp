// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <string>

#include "record/move_list.h"
#include "record/tests/test_games.h"

namespace tavrin {
namespace {

using test::Game;

// Checks the reading and writing of plain move lists such as "H8 I9 J10". Such text holds only
// cell names, so the board size, and where it matters the rule, goes in through TReadOptions
// before ReadMoveList is called. Good texts are compared with moves built by test::Moves or with
// the record that was written, bad ones with a fault made of the error, the line and the move,
// both counted from 1.
TEST(MoveListTest, ReadsNamesInEitherCaseApartOrTogether) {
  TReadOptions options;
  options.Size = 15;
  const std::vector<TRecordMove> expected = test::Moves("H8 I9 J10 A1 O15", 15);
  for (const char* text : {"h8 i9 j10 a1 o15", "h8i9j10a1o15", "H8, I9, J10,A1\r\nO15\n", "  H8i9J10 a1o15  "}) {
    const TReadResult read = ReadMoveList(text, options);
    ASSERT_TRUE(read.Ok()) << text;
    EXPECT_EQ(read.Record.Moves, expected) << text;
    EXPECT_EQ(read.Record.Size, 15);
    EXPECT_EQ(read.Record.Rule, std::nullopt);
  }
}

TEST(MoveListTest, WhatIsWrittenReadsBackTheSame) {
  for (const TRecord& record : {Game(TRule::Renju, 15, "H8 I9 J10 A1 O15"), Game(TRule::Freestyle, 20, "T20 A1 J11 K10")}) {
    const std::string text = WriteMoveList(record);
    // The text carries neither size nor rule, so both are handed back from the record; without
    // them the comparison of whole records below would fail.
    TReadOptions options;
    options.Size = record.Size;
    options.Rule = record.Rule;
    const TReadResult read = ReadMoveList(text, options);
    ASSERT_TRUE(read.Ok()) << text;
    EXPECT_EQ(read.Record, record) << text;
  }
  EXPECT_EQ(WriteMoveList(Game(TRule::Renju, 15, "H8 I9 J10")), "H8 I9 J10");
}

TEST(MoveListTest, NamesWhatIsWrongAndWhere) {
  struct TListCase {
    const char* Text;
    TRecordFault Fault;
    int Size = 15;
  };
  // The move number is that of the move being read: the stray dot after h8 and i9 is reported as
  // move 3. BadSize has no line or move, since the options are at fault and not the text.
  for (const TListCase& c : {
           TListCase{"h8 h8", {TRecordError::Taken, 1, 2}},
           TListCase{"h8\ni9\nh8", {TRecordError::Taken, 3, 3}},
           TListCase{"h8 h16", {TRecordError::OffBoard, 1, 2}},
           TListCase{"h8 h16", {}, 16},
           TListCase{"h8 p1", {TRecordError::OffBoard, 1, 2}},
           TListCase{"h8 z9", {TRecordError::OffBoard, 1, 2}},
           TListCase{"h8 h0", {TRecordError::BadMove, 1, 2}},
           TListCase{"h8 h08", {TRecordError::BadMove, 1, 2}},
           TListCase{"h8 h123", {TRecordError::BadMove, 1, 2}},
           TListCase{"h8 9", {TRecordError::Syntax, 1, 2}},
           TListCase{"h8\nhh", {TRecordError::Syntax, 2, 2}},
           TListCase{"h8 i9.", {TRecordError::Syntax, 1, 3}},
           TListCase{"h8", {TRecordError::BadSize}, 21},
       }) {
    TReadOptions options;
    options.Size = c.Size;
    EXPECT_EQ(ReadMoveList(c.Text, options).Fault, c.Fault) << c.Text;
  }
  TReadOptions freestyle;
  freestyle.Size = 15;
  freestyle.Rule = TRule::Freestyle;
  EXPECT_EQ(ReadMoveList("h8 a1 i8 a3 j8 a5 k8 a7 l8\nb2", freestyle).Fault, (TRecordFault{TRecordError::AfterEnd, 2, 10}));
}

}  // namespace
}  // namespace tavrin
