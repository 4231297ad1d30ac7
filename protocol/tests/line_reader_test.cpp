// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "protocol/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin::protocol::testing {
namespace {

// A delivered line as text, "<too long>" for a skipped one.
constexpr char TooLong[] = "<too long>";

// Every line the chunks give, fed in turn, before the stream ends.
std::vector<std::string> Read(TLineReader& reader, const std::vector<std::string>& chunks) {
  std::vector<std::string> lines;
  const auto take = [&](std::optional<TLine> line) {
    if (line) lines.push_back(line->TooLong ? TooLong : line->Text);
  };
  for (const std::string& chunk : chunks)
    for (std::string_view rest = chunk; !rest.empty();) {
      rest = reader.Take(rest);
      take(reader.Next());
    }
  return lines;
}

struct SplitCase {
  std::string Name;
  std::vector<std::string> Chunks;  // fed in turn, then the stream ends
  std::vector<std::string> Lines;
};

void PrintTo(const SplitCase& split, std::ostream* out) { *out << split.Name; }

class SplitsLines : public ::testing::TestWithParam<SplitCase> {};

// With a limit of 4 bytes a line.
TEST_P(SplitsLines, DeliversEachLineOnce) {
  const SplitCase& split = GetParam();
  TLineReader reader(4);
  std::vector<std::string> lines = Read(reader, split.Chunks);
  reader.Finish();
  if (const std::optional<TLine> last = reader.Next()) lines.push_back(last->TooLong ? TooLong : last->Text);
  EXPECT_EQ(lines, split.Lines);
  EXPECT_FALSE(reader.Next());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitsLines,
    ::testing::ValuesIn(std::vector<SplitCase>{
        {"LfAndCrLf", {"ab\ncd\r\n"}, {"ab", "cd"}},
        {"EmptyLines", {"\n\r\n"}, {"", ""}},
        {"AtTheLimit", {"abcd\nabcd\r\n"}, {"abcd", "abcd"}},
        {"OneOver", {"abcde\nab\n"}, {TooLong, "ab"}},
        {"OneOverWithCr", {"abcd\r\r\n"}, {TooLong}},
        {"CrAtTheLimitAcrossChunks", {"abcd\r", "\nx\n"}, {"abcd", "x"}},
        {"AcrossChunks", {"a", "b\r", "\ncd", "e", "\n"}, {"ab", "cde"}},
        {"LongAcrossChunks", {"abc", "def", "ghi", "\nxy"}, {TooLong, "xy"}},
        {"UnfinishedLast", {"ab\ncd"}, {"ab", "cd"}},
        {"UnfinishedLastWithCr", {"ab\ncd\r"}, {"ab", "cd"}},
        {"UnfinishedLongLast", {"abcdefgh"}, {TooLong}},
        {"NothingAtAll", {}, {}},
    }),
    [](const auto& info) { return info.param.Name; });

// A line is refused as soon as it passes the limit, with its first bytes,
// and nothing of it is kept while the rest streams past.
TEST(LineReader, RefusesAFloodAtOnceAndSkipsItToItsEnd) {
  TLineReader reader(4);
  EXPECT_EQ(reader.Take("abcdefghij"), "");
  const std::optional<TLine> line = reader.Next();
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->TooLong);
  EXPECT_EQ(line->Text, "abcd");
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(reader.Take("klmnopqrstuvwxyz"), "");
    EXPECT_FALSE(reader.Next());
  }
  EXPECT_EQ(Read(reader, {"xyz\nok\n"}), (std::vector<std::string>{"ok"}));
}

// A finished line waits for Next: Take reads no further until it is taken.
TEST(LineReader, HoldsTheRestUntilTheLineIsTaken) {
  TLineReader reader(4);
  EXPECT_EQ(reader.Take("ab\ncd\n"), "cd\n");
  EXPECT_EQ(reader.Take("cd\n"), "cd\n");
  EXPECT_EQ(reader.Next()->Text, "ab");
  EXPECT_EQ(reader.Take("cd\n"), "");
  EXPECT_EQ(reader.Next()->Text, "cd");
}

}  // namespace
}  // namespace tavrin::protocol::testing
