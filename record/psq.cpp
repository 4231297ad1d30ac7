// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "record/psq.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "record/text.h"

namespace tavrin {

namespace {

using record_text::Trim;
using record_text::WholeNumber;

// Converts between Piskvork's line-based game files and records. ReadPsq cuts the text into
// trimmed lines, then walks them with one index: leading blank lines, the header, the moves and,
// when present, the names. The file's coordinates count from 1 and the record's cells from 0, so
// reading subtracts 1 and WritePsq adds it. CheckRecord judges the stones last and, given a rule,
// sets the result when they end the game.
constexpr std::string_view Header = "Piskvorky";

// The numbers of a line of two or three comma-separated whole numbers.
std::optional<std::vector<int>> Numbers(std::string_view line, bool& tooLarge) {
  std::vector<int> numbers;
  for (;;) {
    const std::size_t comma = line.find(',');
    const std::optional<int> number = WholeNumber(line.substr(0, comma), &tooLarge);
    // "8,8,0" gives three numbers. A fourth is refused because three are already held, and a lone
    // number fails the test after the loop, so an end line does not pass for a move.
    if (!number || numbers.size() == 3) return std::nullopt;
    numbers.push_back(*number);
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  if (numbers.size() < 2) return std::nullopt;
  return numbers;
}

}  // namespace

TReadResult ReadPsq(std::string_view text, const TReadOptions& options) {
  TReadResult read;
  text = WithoutByteOrderMark(text);
  if (read.Fault = ScreenInput(text); !read.Ok()) return read;
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  read.Games = 1;
  TRecord& record = read.Record;

  // "Piskvorky WxH, …": square boards of the sizes Tavrin plays only.
  std::size_t at = 0;
  while (at + 1 < lines.size() && lines[at].empty()) ++at;
  const int headerLine = static_cast<int>(at) + 1;
  // ScreenInput refused blank text, so there is at least one line, and the loop above stops at the
  // last one at the latest.
  std::string_view header = lines[at++];
  if (header.substr(0, Header.size()) != Header) {
    read.Fault = {TRecordError::NotARecord, headerLine};
    return read;
  }
  header = Trim(header.substr(Header.size()));
  // In "20x20, 11:11, 0" the x is at 2 and the comma at 5, so the height is the 5 - 2 - 1 = 2
  // characters after the x. Without a comma it runs to the end.
  const std::size_t times = header.find('x');
  const std::size_t comma = header.find(',');
  const std::optional<int> width = WholeNumber(header.substr(0, times));
  const std::optional<int> height =
      times == std::string_view::npos ? std::nullopt
                                      : WholeNumber(header.substr(
                                            times + 1, comma == std::string_view::npos ? comma : comma - times - 1));
  if (!width || !height) {
    read.Fault = {TRecordError::Syntax, headerLine};
    return read;
  }
  if (*width != *height || !IsBoardSize(*width)) {
    read.Fault = {TRecordError::BadSize, headerLine};
    return read;
  }
  record.Size = *width;
  record.Rule = record.Size == BoardSize ? std::optional<TRule>(TRule::Freestyle) : options.Rule;

  const std::size_t firstMove = at;
  for (; at < lines.size(); ++at) {
    const int number = static_cast<int>(record.Moves.size()) + 1;
    const int line = static_cast<int>(at) + 1;
    bool tooLarge = false;
    const std::optional<std::vector<int>> move = Numbers(lines[at], tooLarge);
    // Numbers also gives nothing for ordinary text, so tooLarge is what tells an oversized
    // coordinate from the end of the moves.
    if (tooLarge && lines[at].find(',') != std::string_view::npos) {
      read.Fault = {TRecordError::BadMove, line, number};
      return read;
    }
    if (!move) break;
    if (record.Moves.size() >= static_cast<std::size_t>(MaxBoardSize * MaxBoardSize)) {
      read.Fault = {TRecordError::TooManyMoves, line, number};
      return read;
    }
    record.Moves.push_back({{(*move)[0] - 1, (*move)[1] - 1}, {}});
  }
  if (at + 2 < lines.size() && !lines[at].empty() && !lines[at + 1].empty() &&
      WholeNumber(lines[at + 2])) {
    record.Black.Name = lines[at];
    record.White.Name = lines[at + 1];
  }

  read.Fault = CheckRecord(record);
  if (!read.Ok() && read.Fault.Move > 0) read.Fault.Line = static_cast<int>(firstMove) + read.Fault.Move;
  return read;
}

std::string WritePsq(const TRecord& record) {
  const std::string size = std::to_string(record.Size);
  std::string psq = std::string(Header) + " " + size + "x" + size + ", 11:11, 0\n";
  for (const TRecordMove& move : record.Moves)
    psq += std::to_string(move.Cell.X + 1) + "," + std::to_string(move.Cell.Y + 1) + ",0\n";
  // A line break inside a name would push the end line down, and ReadPsq would no longer find its
  // number on the third line after the moves.
  const auto name = [](std::string text) {
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    return text;
  };
  return psq + name(record.Black.Name) + "\n" + name(record.White.Name) + "\n-1\n";
}

}  // namespace tavrin
