// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <string>

#include "record/psq.h"
#include "record/tests/test_games.h"

namespace tavrin {
namespace {

using test::BlackDoubleThree;
using test::Game;

// A file written by hand as Piskvork writes one (CR LF line ends, a time a
// move, the two brains' names and the end line): black's five along the
// tenth row from the top.
TEST(PsqTest, ReadsPiskvorksFile) {
  const TReadResult read = ReadPsq(test::FileText("piskvork.psq"));
  ASSERT_TRUE(read.Ok());
  const TRecord& record = read.Record;
  EXPECT_EQ(record.Size, 20);
  EXPECT_EQ(record.Rule, TRule::Freestyle);
  EXPECT_EQ(record.Moves, test::Moves("J11 K10 K11 L9 L11 J9 M11 I11 N11", 20));
  EXPECT_EQ(record.Black.Name, "pbrain-first.exe");
  EXPECT_EQ(record.White.Name, "pbrain-second.exe");
  EXPECT_EQ(record.Result, (TRecordResult{TWinner::Black, TEndReason::Five}));
}

TEST(PsqTest, WhatIsWrittenReadsBackTheSame) {
  TRecord twenty = Game(TRule::Freestyle, 20, "J11 K10 A20 T1");
  twenty.Black.Name = "pbrain-a";
  twenty.White.Name = "pbrain-b";
  TReadOptions renju;
  renju.Rule = TRule::Renju;
  for (const TRecord& record : {twenty, Game(TRule::Renju, 15, BlackDoubleThree), Game(TRule::Renju, 15, "")}) {
    const std::string text = WritePsq(record);
    TReadResult read = ReadPsq(text, renju);
    ASSERT_TRUE(read.Ok()) << text;
    read.Record.Result = record.Result;  // the file keeps no result: the stones give it
    EXPECT_EQ(read.Record, record) << text;
  }
  EXPECT_EQ(WritePsq(Game(TRule::Standard, 15, "H8 I9")), "Piskvorky 15x15, 11:11, 0\n8,8,0\n9,7,0\n\n\n-1\n");
}

// Gomocup's archives add their own lines after the moves.
TEST(PsqTest, StopsAtTheFirstLineThatIsNoMove) {
  const TReadResult read = ReadPsq("Piskvorky 20x20, 11:11, 0\n10,10,0\n11,11,0\nresult: 1\n12,12,0\n");
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Record.Moves.size(), 2u);
  EXPECT_EQ(read.Record.Black.Name, "");
}

// Only a 20-line file says its rule; for 15 lines the caller decides.
TEST(PsqTest, LeavesTheRuleOfFifteenLinesToTheCaller) {
  const std::string text = WritePsq(Game(TRule::Renju, 15, std::string(BlackDoubleThree) + " B2"));
  const TReadResult unknown = ReadPsq(text);
  ASSERT_TRUE(unknown.Ok());
  EXPECT_EQ(unknown.Record.Rule, std::nullopt);
  TReadOptions options;
  options.Rule = TRule::Renju;
  EXPECT_EQ(ReadPsq(text, options).Fault, (TRecordFault{TRecordError::ForbiddenMove, 10, 9}));
  options.Rule = TRule::Standard;
  EXPECT_TRUE(ReadPsq(text, options).Ok());
  TRecord record = unknown.Record;
  record.Rule = TRule::Renju;
  EXPECT_EQ(CheckRecord(record).Error, TRecordError::ForbiddenMove);
  options.Rule = TRule::Renju;
  EXPECT_EQ(ReadPsq("Piskvorky 20x20, 11:11, 0\n", options).Record.Rule, TRule::Freestyle);
}

TEST(PsqTest, NamesWhatIsWrongAndWhere) {
  struct TPsqCase {
    const char* Text;
    TRecordFault Fault;
  };
  for (const TPsqCase& c : {
           TPsqCase{"Piskvork 20x20, 11:11, 0\n10,10,0\n", {TRecordError::NotARecord, 1}},
           TPsqCase{"\n\nPiskvorky 20x20\n10,10,0\n", {}},
           TPsqCase{"Piskvorky twenty, 11:11, 0\n", {TRecordError::Syntax, 1}},
           TPsqCase{"Piskvorky 20x15, 11:11, 0\n", {TRecordError::BadSize, 1}},
           TPsqCase{"Piskvorky 10x10, 11:11, 0\n", {TRecordError::BadSize, 1}},
           TPsqCase{"Piskvorky 30x30, 11:11, 0\n", {TRecordError::BadSize, 1}},
           TPsqCase{"Piskvorky 20x20, 11:11, 0\n10,10,0\n21,10,0\n", {TRecordError::OffBoard, 3, 2}},
           TPsqCase{"Piskvorky 20x20, 11:11, 0\n10,10,0\n0,10,0\n", {TRecordError::OffBoard, 3, 2}},
           TPsqCase{"Piskvorky 20x20, 11:11, 0\n10,10,0\n10,10,0\n", {TRecordError::Taken, 3, 2}},
           TPsqCase{"Piskvorky 20x20, 11:11, 0\n10,10,0\n99999999999,1,0\n", {TRecordError::BadMove, 3, 2}},
           TPsqCase{"Piskvorky 20x20, 11:11, 0\n1,1\n1,2\n2,1\n2,2\n3,1\n3,2\n4,1\n4,2\n5,1\n5,2\n",
                    {TRecordError::AfterEnd, 11, 10}},
       })
    EXPECT_EQ(ReadPsq(c.Text).Fault, c.Fault) << c.Text;
}

}  // namespace
}  // namespace tavrin
