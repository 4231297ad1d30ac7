// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "protocol/protocol.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tavrin::protocol {

namespace {

// Turns protocol lines into values and values back into lines, with the Commands and Replies
// tables serving both directions. Reading trims the line, splits off an upper-cased first word and
// looks it up. Numbers go through WholeNumber, which ReadNumbers applies between commas, and
// ReadCell and ReadStone build on that. Text that does not fit gives nullopt or a fallback kind,
// and no state is kept between calls.
struct TNamedCommand {
  std::string_view Word;
  TCommandKind Kind;
};

// The words must stand in upper case, since ReadCommand compares them exactly with an upper-cased
// word. OtherBlock and Unknown have no row, so CommandWord falls through to an empty view for
// them.
constexpr TNamedCommand Commands[] = {
    {"START", TCommandKind::Start},   {"RECTSTART", TCommandKind::RectStart},
    {"RESTART", TCommandKind::Restart}, {"BEGIN", TCommandKind::Begin},
    {"TURN", TCommandKind::Turn},     {"BOARD", TCommandKind::Board},
    {"DONE", TCommandKind::Done},     {"TAKEBACK", TCommandKind::Takeback},
    {"INFO", TCommandKind::Info},     {"ABOUT", TCommandKind::About},
    {"END", TCommandKind::End},
};

struct TNamedReply {
  std::string_view Word;
  TReplyKind Kind;
};

constexpr TNamedReply Replies[] = {
    {"OK", TReplyKind::Ok},           {"ERROR", TReplyKind::Error}, {"UNKNOWN", TReplyKind::Unknown},
    {"MESSAGE", TReplyKind::Message}, {"DEBUG", TReplyKind::Debug},
};

// The cast is needed: std::isspace is undefined for negative values other than EOF, and bytes
// above 127 are negative where char is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The first word of a trimmed line, upper-cased, and the rest trimmed.
std::pair<std::string, std::string_view> SplitWord(std::string_view line) {
  // Without a blank this is line.end(): the whole line is the word and the rest is empty, so
  // "TURN7,8" stays one word.
  const auto end = std::find_if(line.begin(), line.end(), IsSpace);
  const auto length = static_cast<std::size_t>(end - line.begin());
  std::string word(line.substr(0, length));
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return {std::move(word), Trim(line.substr(length))};
}

template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  text = Trim(text);
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars takes a leading '-' but neither '+' nor blanks, hence the trim above. It must
  // also stop exactly at the end: "5 ms" stops after the 5 and is refused. A value out of range
  // comes back as an error, not wrapped.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trimmed(std::string_view line) { return Trim(line); }

TCommand ReadCommand(std::string_view line) {
  auto [word, args] = SplitWord(Trim(line));
  TCommandKind kind = TCommandKind::Unknown;
  for (const TNamedCommand& command : Commands)
    if (command.Word == word) kind = command.Kind;
  if (std::find(OtherBlocks.begin(), OtherBlocks.end(), word) != OtherBlocks.end()) kind = TCommandKind::OtherBlock;
  // word is moved out here, so both lookups have to come before. Word owns its upper-cased copy,
  // while args still looks into line.
  return {kind, std::move(word), args};
}

std::string_view CommandWord(TCommandKind kind) {
  for (const TNamedCommand& command : Commands)
    if (command.Kind == kind) return command.Word;
  return {};
}

bool TInfo::Is(std::string_view key) const { return EqualsIgnoringCase(Key, key); }

// The key keeps its case, since Is ignores case when it compares. The value runs to the end of the
// line with its inner blanks, so "folder /tmp/a b" gives "/tmp/a b".
TInfo ReadInfo(std::string_view args) {
  args = Trim(args);
  const auto end = std::find_if(args.begin(), args.end(), IsSpace);
  const auto length = static_cast<std::size_t>(end - args.begin());
  return {args.substr(0, length), Trim(args.substr(length))};
}

std::optional<std::vector<int>> ReadNumbers(std::string_view text, std::size_t count) {
  std::vector<int> numbers;
  for (;;) {
    const std::size_t comma = text.find(',');
    // When no comma is left, npos as the length takes all the remaining text, so the last number
    // needs no case of its own.
    const std::optional<int> value = WholeNumber<int>(text.substr(0, comma));
    if (!value) return std::nullopt;
    numbers.push_back(*value);
    if (comma == std::string_view::npos) break;
    // After "7," this leaves empty text, which the next round refuses as a number.
    text.remove_prefix(comma + 1);
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

std::optional<Point> ReadCell(std::string_view text) {
  const auto numbers = ReadNumbers(text, 2);
  if (!numbers) return std::nullopt;
  // Both indexes are in range because ReadNumbers gave exactly two numbers.
  return Point{(*numbers)[0], (*numbers)[1]};
}

std::optional<std::int64_t> ReadInteger(std::string_view text) { return WholeNumber<std::int64_t>(text); }

std::optional<TStone> ReadStone(std::string_view line) {
  const auto numbers = ReadNumbers(line, 3);
  if (!numbers) return std::nullopt;
  return TStone{{(*numbers)[0], (*numbers)[1]}, (*numbers)[2]};
}

std::string CellText(Point cell) { return std::to_string(cell.X) + "," + std::to_string(cell.Y); }

std::string CommandLine(TCommandKind kind) { return std::string(CommandWord(kind)); }

std::string CommandLine(TCommandKind kind, Point cell) { return CommandLine(kind) + " " + CellText(cell); }

std::string CommandLine(TCommandKind kind, int number) { return CommandLine(kind) + " " + std::to_string(number); }

std::string InfoLine(std::string_view key, std::int64_t value) {
  return CommandLine(TCommandKind::Info) + " " + std::string(key) + " " + std::to_string(value);
}

std::vector<std::string> BoardBlock(const std::vector<TStone>& stones) {
  std::vector<std::string> lines = {CommandLine(TCommandKind::Board)};
  for (const TStone& stone : stones) lines.push_back(CellText(stone.Cell) + "," + std::to_string(stone.Field));
  lines.push_back(CommandLine(TCommandKind::Done));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, std::string_view end) {
  std::string text;
  for (const std::string& line : lines) (text += line) += end;
  return text;
}

// Tries the known words first, then a cell, then a name field, so an ERROR whose text holds
// name="x" stays an error. A cell needs exactly two numbers: "7,8,1" falls through to Other.
TReply ReadReply(std::string_view line) {
  line = Trim(line);
  const auto [word, rest] = SplitWord(line);
  for (const TNamedReply& reply : Replies)
    if (reply.Word == word) return {reply.Kind, {}, rest};
  if (const std::optional<Point> cell = ReadCell(line)) return {TReplyKind::Move, *cell, line};
  if (AboutField(line, "name")) return {TReplyKind::About, {}, line};
  return {TReplyKind::Other, {}, line};
}

std::string ReplyLine(TReplyKind kind, std::string_view words) {
  for (const TNamedReply& reply : Replies)
    if (reply.Kind == kind) return words.empty() ? std::string(reply.Word) : std::string(reply.Word) + " " + std::string(words);
  // Move, About and Other have no word in Replies, so their text is the whole line.
  return std::string(words);
}

std::string AboutLine(const std::vector<std::pair<std::string_view, std::string_view>>& fields) {
  std::string text;
  for (const auto& [key, value] : fields) {
    if (!text.empty()) text += ", ";
    text += std::string(key) + "=\"" + std::string(value) + "\"";
  }
  return text;
}

std::optional<std::string_view> AboutField(std::string_view line, std::string_view key) {
  // Adding on the left avoids line.size() - key.size(), which would wrap around for a key longer
  // than the line.
  for (std::size_t at = 0; at + key.size() <= line.size(); ++at) {
    // The key must begin a word: in nickname="x" the "name" at index 4 follows a 'k' and is passed
    // over.
    const bool starts = at == 0 || IsSpace(line[at - 1]) || line[at - 1] == ',';
    if (!starts || !EqualsIgnoringCase(line.substr(at, key.size()), key)) continue;
    std::string_view rest = line.substr(at + key.size());
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    // A key without '=' and a quoted value does not end the search; a later match may still have
    // them.
    if (rest.empty() || rest.front() != '=') continue;
    rest.remove_prefix(1);
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    if (rest.empty() || rest.front() != '"') continue;
    rest.remove_prefix(1);
    const std::size_t close = rest.find('"');
    if (close == std::string_view::npos) continue;
    return rest.substr(0, close);
  }
  return std::nullopt;
}

}  // namespace tavrin::protocol
