// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "engine/line_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin::testing {
namespace {

// A delivered line as text, "<too long>" for a skipped one.
constexpr char TooLong[] = "<too long>";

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
  TLineSplitter splitter(4);
  std::vector<std::string> lines;
  const auto onLine = [&](std::string_view line, bool tooLong) {
    lines.push_back(tooLong ? TooLong : std::string(line));
    return true;
  };
  for (const std::string& chunk : split.Chunks) EXPECT_TRUE(splitter.Feed(chunk, onLine));
  EXPECT_TRUE(splitter.Finish(onLine));
  EXPECT_EQ(lines, split.Lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitsLines,
    ::testing::ValuesIn(std::vector<SplitCase>{
        {"LfAndCrLf", {"ab\ncd\r\n"}, {"ab", "cd"}},
        {"EmptyLines", {"\n\r\n"}, {"", ""}},
        {"AtTheLimit", {"abcd\nabcd\r\n"}, {"abcd", "abcd"}},
        {"OneOver", {"abcde\nab\n"}, {TooLong, "ab"}},
        {"OneOverWithCr", {"abcd\r\r\n"}, {TooLong}},
        {"AcrossChunks", {"a", "b\r", "\ncd", "e", "\n"}, {"ab", "cde"}},
        {"LongAcrossChunks", {"abc", "def", "ghi", "\nxy"}, {TooLong, "xy"}},
        {"UnfinishedLast", {"ab\ncd"}, {"ab", "cd"}},
        {"UnfinishedLongLast", {"abcdefgh"}, {TooLong}},
        {"NothingAtAll", {}, {}},
    }),
    [](const auto& info) { return info.param.Name; });

// A handler that says stop gets no further line, now or later.
TEST(LineSplitter, StopsWhenTheHandlerSaysSo) {
  TLineSplitter splitter(4);
  std::vector<std::string> lines;
  const auto onLine = [&](std::string_view line, bool) {
    lines.emplace_back(line);
    return line != "END";
  };
  EXPECT_FALSE(splitter.Feed("a\nEND\nb\n", onLine));
  EXPECT_FALSE(splitter.Feed("c\n", onLine));
  EXPECT_FALSE(splitter.Finish(onLine));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "END"}));
}

}  // namespace
}  // namespace tavrin::testing
