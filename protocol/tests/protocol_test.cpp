// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The protocol's lines read and written, as tables of lines.
#include "protocol/protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin::protocol::testing {
namespace {

// Checks the readers against tables of lines and the writers against exact text, then feeds
// written lines back to the readers. The table tests loop over their cases with EXPECT checks that
// print the line, so a failing case is named and the later ones still run. The cases hold their
// text as std::string, which keeps it alive for the views that the readers return.
struct CommandCase {
  std::string Line;
  TCommandKind Kind;
  std::string Word;
  std::string Args;
};

// Blanks may be spaces, tabs or the line end, and those inside the arguments stay: "7 , 8" comes
// back as written. An unknown word is still split off and upper-cased, so a caller can name it in
// its reply.
TEST(Protocol, ReadsCommandLines) {
  const std::vector<CommandCase> cases = {
      {"START 15", TCommandKind::Start, "START", "15"},
      {"  start\t20 \r\n", TCommandKind::Start, "START", "20"},
      {"RECTSTART 20,15", TCommandKind::RectStart, "RECTSTART", "20,15"},
      {"RESTART", TCommandKind::Restart, "RESTART", ""},
      {"Begin", TCommandKind::Begin, "BEGIN", ""},
      {"TURN  7 , 8 ", TCommandKind::Turn, "TURN", "7 , 8"},
      {"BOARD", TCommandKind::Board, "BOARD", ""},
      {"DONE", TCommandKind::Done, "DONE", ""},
      {"TAKEBACK 3,4", TCommandKind::Takeback, "TAKEBACK", "3,4"},
      {"INFO timeout_turn 1000", TCommandKind::Info, "INFO", "timeout_turn 1000"},
      {"ABOUT", TCommandKind::About, "ABOUT", ""},
      {"end", TCommandKind::End, "END", ""},
      {"SWAP2BOARD", TCommandKind::OtherBlock, "SWAP2BOARD", ""},
      {"yxboard", TCommandKind::OtherBlock, "YXBOARD", ""},
      {"PLAY 3,3", TCommandKind::Unknown, "PLAY", "3,3"},
      {"TURN7,8", TCommandKind::Unknown, "TURN7,8", ""},
      {"", TCommandKind::Unknown, "", ""},
  };
  for (const CommandCase& c : cases) {
    const TCommand command = ReadCommand(c.Line);
    EXPECT_EQ(command.Kind, c.Kind) << c.Line;
    EXPECT_EQ(command.Word, c.Word) << c.Line;
    EXPECT_EQ(command.Args, c.Args) << c.Line;
  }
}

// Key is expected as it was sent, in mixed case; only the comparison in Is ignores case.
TEST(Protocol, ReadsInfoKeysInAnyCase) {
  const TInfo info = ReadInfo(" Timeout_Turn   1000 ");
  EXPECT_EQ(info.Key, "Timeout_Turn");
  EXPECT_EQ(info.Value, "1000");
  EXPECT_TRUE(info.Is(info::TimeoutTurn));
  EXPECT_FALSE(info.Is(info::TimeoutMatch));
  // Only the first run of blanks separates key from value, so a path with a space in it stays
  // whole.
  EXPECT_EQ(ReadInfo("folder /tmp/a b").Value, "/tmp/a b");
  // A key alone is no failure: its value is just empty.
  EXPECT_EQ(ReadInfo("rule").Value, "");
}

struct CellCase {
  std::string Text;
  std::optional<Point> Cell;
};

// A cell is exactly two numbers with a comma between them. "7,8,9" has one too many, "7," and ",8"
// each have an empty one, "7;8" has no comma to cut at, and 99999999999 does not fit an int.
// Leading zeros are fine, as the number is read as decimal.
TEST(Protocol, ReadsCells) {
  const std::vector<CellCase> cases = {
      {"7,8", Point{7, 8}},
      {" 7 , 8 ", Point{7, 8}},
      {"0,19", Point{0, 19}},
      {"-1,3", Point{-1, 3}},  // read; whether it is on the board is the caller's
      {"0007,8", Point{7, 8}},
      {"7,8,9", std::nullopt},
      {"7", std::nullopt},
      {"7,", std::nullopt},
      {",8", std::nullopt},
      {"7;8", std::nullopt},
      {"+7,8", std::nullopt},
      {"7.0,8", std::nullopt},
      {"a,b", std::nullopt},
      {"99999999999,1", std::nullopt},
      {"", std::nullopt},
  };
  // Comparing the optionals covers both outcomes: an expected nullopt equals only a refused text.
  for (const CellCase& c : cases) EXPECT_EQ(ReadCell(c.Text), c.Cell) << c.Text;
}

TEST(Protocol, ReadsStoneLinesAndNumbers) {
  EXPECT_EQ(ReadStone("3,4,1"), (TStone{{3, 4}, OwnStone}));
  EXPECT_EQ(ReadStone(" 3, 4 ,2"), (TStone{{3, 4}, OpponentStone}));
  // Reading does not limit the field to TField's values, so a caller must be ready for a code such
  // as 7.
  EXPECT_EQ(ReadStone("3,4,7"), (TStone{{3, 4}, 7}));
  EXPECT_EQ(ReadStone("3,4"), std::nullopt);
  EXPECT_EQ(ReadStone("3,4,1,1"), std::nullopt);
  // The first part up to the comma is "TURN 3", which is no number, so a command inside a block is
  // not taken for a stone.
  EXPECT_EQ(ReadStone("TURN 3,4"), std::nullopt);
  EXPECT_EQ(ReadNumbers("15", 1), std::vector<int>{15});
  // A blank does not separate numbers: reading stops after 15 with " 16" left over, and that
  // refuses the text.
  EXPECT_EQ(ReadNumbers("15 16", 1), std::nullopt);
  EXPECT_EQ(ReadInteger(" 83886080 "), 83886080);
  EXPECT_EQ(ReadInteger("-5"), -5);
  EXPECT_EQ(ReadInteger("5 ms"), std::nullopt);
  EXPECT_EQ(ReadInteger(""), std::nullopt);
}

// Cell stays a default Point in the rows that are not moves, so the test also checks that such
// replies carry no cell of their own.
struct ReplyCase {
  std::string Line;
  TReplyKind Kind;
  std::string Words;
  Point Cell{};
};

// The word must match whole, so "OKAY" is not OK, and "ok\r" passes because trimming removes the
// '\r'. For a move, Words is the trimmed line with its inner blanks, "10 , 0", next to the parsed
// cell.
TEST(Protocol, ReadsReplyLines) {
  const std::vector<ReplyCase> cases = {
      {"OK", TReplyKind::Ok, ""},
      {"ok\r", TReplyKind::Ok, ""},
      {"7,8", TReplyKind::Move, "7,8", {7, 8}},
      {" 10 , 0 ", TReplyKind::Move, "10 , 0", {10, 0}},
      {"ERROR cell is occupied", TReplyKind::Error, "cell is occupied"},
      {"ERROR", TReplyKind::Error, ""},
      {"UNKNOWN PLAY 3,3", TReplyKind::Unknown, "PLAY 3,3"},
      {"MESSAGE thinking  hard", TReplyKind::Message, "thinking  hard"},
      {"DEBUG depth 7", TReplyKind::Debug, "depth 7"},
      {R"(name="Rapfi", version="1.0")", TReplyKind::About, R"(name="Rapfi", version="1.0")"},
      {"7,8,1", TReplyKind::Other, "7,8,1"},
      {"7 8", TReplyKind::Other, "7 8"},
      {"OKAY", TReplyKind::Other, "OKAY"},
      {"", TReplyKind::Other, ""},
  };
  for (const ReplyCase& c : cases) {
    const TReply reply = ReadReply(c.Line);
    EXPECT_EQ(reply.Kind, c.Kind) << c.Line;
    EXPECT_EQ(reply.Words, c.Words) << c.Line;
    EXPECT_EQ(reply.Cell, c.Cell) << c.Line;
  }
}

TEST(Protocol, FindsTheFieldsOfAnAboutLine) {
  const std::string about = R"(name="Tavrin", version="2.9", author="Tavrin developers")";
  EXPECT_EQ(AboutField(about, "name"), "Tavrin");
  EXPECT_EQ(AboutField(about, "author"), "Tavrin developers");
  EXPECT_EQ(AboutField(about, "country"), std::nullopt);
  // Blanks around '=' are allowed, and the key matches in any case.
  EXPECT_EQ(AboutField(R"(NAME = "Rapfi")", "name"), "Rapfi");
  // A comma alone is enough to start a key. An empty value is found and differs from a missing
  // field, which gives nullopt.
  EXPECT_EQ(AboutField(R"(version="1",name="")", "name"), "");
  EXPECT_EQ(AboutField(R"(nickname="x")", "name"), std::nullopt);
  // The "name" inside nickname is passed over and the search goes on to the real key.
  EXPECT_EQ(AboutField(R"(nickname="x" name="y")", "name"), "y");
  // Both quotes are required: a value that is not closed, or not quoted at all as in the next
  // check, counts as missing.
  EXPECT_EQ(AboutField(R"(name="unclosed)", "name"), std::nullopt);
  EXPECT_EQ(AboutField("name=Rapfi", "name"), std::nullopt);
}

TEST(Protocol, WritesCommandsAndReplies) {
  EXPECT_EQ(CommandLine(TCommandKind::Start, 15), "START 15");
  EXPECT_EQ(CommandLine(TCommandKind::Begin), "BEGIN");
  EXPECT_EQ(CommandLine(TCommandKind::Turn, Point{9, 10}), "TURN 9,10");
  EXPECT_EQ(CommandLine(TCommandKind::Takeback, Point{0, 0}), "TAKEBACK 0,0");
  EXPECT_EQ(InfoLine(info::MaxMemory, 83886080), "INFO max_memory 83886080");
  EXPECT_EQ(BoardBlock({{{0, 0}, OwnStone}, {{9, 9}, OpponentStone}}),
            (std::vector<std::string>{"BOARD", "0,0,1", "9,9,2", "DONE"}));
  // An empty board still needs both lines, since DONE is what closes the block.
  EXPECT_EQ(BoardBlock({}), (std::vector<std::string>{"BOARD", "DONE"}));
  // The last line gets its line end too, so the text can be sent as it is.
  EXPECT_EQ(Joined({"BOARD", "DONE"}), "BOARD\r\nDONE\r\n");
  EXPECT_EQ(Joined({"OK"}, "\n"), "OK\n");
  EXPECT_EQ(ReplyLine(TReplyKind::Ok), "OK");
  EXPECT_EQ(ReplyLine(TReplyKind::Error, "cell is occupied"), "ERROR cell is occupied");
  EXPECT_EQ(ReplyLine(TReplyKind::Unknown, "PLAY"), "UNKNOWN PLAY");
  // The separator goes only between fields, with none after the last.
  EXPECT_EQ(AboutLine({{"name", "Tavrin"}, {"version", "2.9"}}), R"(name="Tavrin", version="2.9")");
}

// What one side writes, the other reads back the same.
TEST(Protocol, ReadsWhatItWrites) {
  for (const Point cell : {Point{0, 0}, Point{19, 19}, Point{3, 14}}) {
    const std::string line = CommandLine(TCommandKind::Turn, cell);
    const TCommand turn = ReadCommand(line);
    EXPECT_EQ(turn.Kind, TCommandKind::Turn);
    EXPECT_EQ(ReadCell(turn.Args), cell);
    // A move reply is the bare cell without a word, so CellText alone makes the line.
    const TReply move = ReadReply(CellText(cell));
    EXPECT_EQ(move.Kind, TReplyKind::Move);
    EXPECT_EQ(move.Cell, cell);
  }
  const std::vector<std::string> block = BoardBlock({{{4, 5}, OpponentStone}});
  EXPECT_EQ(ReadCommand(block.front()).Kind, TCommandKind::Board);
  // The first stone is at index 1, after the BOARD line.
  EXPECT_EQ(ReadStone(block[1]), (TStone{{4, 5}, OpponentStone}));
  EXPECT_EQ(ReadCommand(block.back()).Kind, TCommandKind::Done);
  // Move, About and Other are left out: ReplyLine adds no word for them, so "words" alone would
  // read back as Other.
  for (const TReplyKind kind : {TReplyKind::Ok, TReplyKind::Error, TReplyKind::Unknown, TReplyKind::Message,
                                TReplyKind::Debug})
    EXPECT_EQ(ReadReply(ReplyLine(kind, "words")).Kind, kind);
}

}  // namespace
}  // namespace tavrin::protocol::testing
