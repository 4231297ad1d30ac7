// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "record/library.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>
#include <tuple>
#include <utility>

#include "record/sgf.h"
#include "record/text.h"

namespace tavrin {

namespace {

// Turns played games into records and file names, and reads a folder of such files back into a
// sorted list with scores. ReadLibrary takes each .sgf file through ReadSmallFile and ReadSgf,
// keeps a summary without the moves, sorts the summaries and then passes them to ScoreByOpponent.
// The scores rest on PersonColour: a game counts only when one side is a person and the other a
// level or an engine. LibraryFileName and StampOfName are the two ends of one name format and must
// change together.
constexpr std::string_view Extension = ".sgf";
// "YYYY-MM-DDTHH-MM-SS": digits everywhere but the separators.
constexpr std::string_view StampShape = "0000-00-00T00-00-00";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The stamp and number of a name LibraryFileName made; nothing for others.
std::optional<std::pair<std::string, int>> StampOfName(std::string_view name) {
  // The shortest name is 25 characters: 19 of stamp, a dash, one digit and ".sgf". Without this
  // test the indexing and lengths below could run past the name.
  if (name.size() < StampShape.size() + 1 + 1 + Extension.size()) return std::nullopt;
  if (name.substr(name.size() - Extension.size()) != Extension) return std::nullopt;
  for (std::size_t i = 0; i < StampShape.size(); ++i)
    if (StampShape[i] == '0' ? !IsDigit(name[i]) : name[i] != StampShape[i]) return std::nullopt;
  if (name[StampShape.size()] != '-') return std::nullopt;
  const std::string_view digits =
      name.substr(StampShape.size() + 1, name.size() - StampShape.size() - 1 - Extension.size());
  if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
  const std::optional<int> number = record_text::WholeNumber(digits);
  if (!number) return std::nullopt;
  return std::pair{std::string(name.substr(0, StampShape.size())), *number};
}

bool IsOpponent(const TRecordPlayer& player) {
  return player.Kind == TPlayerKind::Level || player.Kind == TPlayerKind::Engine;
}

// The person's colour in a game between a person and a level or an engine.
std::optional<TWinner> PersonColour(const TLibraryGame& game) {
  if (game.Black.Kind == TPlayerKind::Person && IsOpponent(game.White)) return TWinner::Black;
  if (game.White.Kind == TPlayerKind::Person && IsOpponent(game.Black)) return TWinner::White;
  return std::nullopt;
}

// Levels by their number, then engines by name.
auto OpponentOrder(const TRecordPlayer& player) {
  // Level names compare as numbers, so "10" follows "9" although its text sorts first. A level
  // whose name is no number counts as 0, and the name then breaks ties.
  const std::optional<int> level =
      player.Kind == TPlayerKind::Level ? record_text::WholeNumber(player.Name) : std::nullopt;
  return std::tuple(player.Kind != TPlayerKind::Level, level.value_or(0), player.Name);
}

// The file's bytes, when it is small enough to be a record.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
  std::error_code error;
  // The size is asked first so that an oversized file is refused before any memory is taken for
  // it.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > MaxRecordBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank since file_size gives fewer bytes; the rest would be left as zeros.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

std::string LibraryStamp(int year, int month, int day, int hour, int minute, int second) {
  char text[32];
  // Padding keeps each field at a fixed width: September's "09" sorts before "10", and StampOfName
  // finds the separators in their places.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d-%02d-%02d", year, month, day, hour, minute, second);
  return text;
}

std::string LibraryFileName(std::string_view stamp, int number) {
  return std::string(stamp) + "-" + std::to_string(number) + std::string(Extension);
}

std::optional<TRecord> RecordOfPlay(const TGameRules& rules, const std::vector<TMove>& moves,
                                    TRecordPlayer black, TRecordPlayer white, TRecordResult result,
                                    std::string date) {
  TRecord record;
  record.Rule = rules.Rule;
  record.Size = rules.Size;
  // Stones carry no colour in a record; their order alone decides it. When white opened, players
  // and winner change sides together: a computer that opened with white and won becomes Black with
  // a win for Black.
  const bool whiteOpened = !moves.empty() && moves.front().Code == CellWhite;
  if (whiteOpened) {
    std::swap(black, white);
    if (result.Winner == TWinner::Black)
      result.Winner = TWinner::White;
    else if (result.Winner == TWinner::White)
      result.Winner = TWinner::Black;
  }
  for (const TMove& move : moves) record.Moves.push_back({move.Cell, {}});
  record.Black = std::move(black);
  record.White = std::move(white);
  record.Result = result;
  record.Date = std::move(date);
  // CheckRecord also edits the record: under a rule, stones that end the game set the result, and
  // a stated winner who contradicts them makes it refuse.
  if (CheckRecord(record).Error != TRecordError::None) return std::nullopt;
  return record;
}

std::optional<TRecordPlayer> OpponentOf(const TLibraryGame& game) {
  const std::optional<TWinner> person = PersonColour(game);
  if (!person) return std::nullopt;
  return *person == TWinner::Black ? game.White : game.Black;
}

TOutcome OutcomeOf(const TLibraryGame& game) {
  const std::optional<TWinner> person = PersonColour(game);
  if (!person) return TOutcome::None;
  switch (game.Result.Winner) {
    case TWinner::Unknown: return TOutcome::None;
    case TWinner::Draw: return TOutcome::Drawn;
    case TWinner::Black:
    case TWinner::White: return game.Result.Winner == *person ? TOutcome::Won : TOutcome::Lost;
  }
  return TOutcome::None;
}

std::vector<TOpponentScore> ScoreByOpponent(const std::vector<TLibraryGame>& games) {
  std::vector<TOpponentScore> scores;
  for (const TLibraryGame& game : games) {
    const TOutcome outcome = OutcomeOf(game);
    if (outcome == TOutcome::None) continue;
    // An outcome other than None means PersonColour found a person, so OpponentOf has a value
    // here.
    const TRecordPlayer opponent = *OpponentOf(game);
    auto score = std::find_if(scores.begin(), scores.end(),
                              [&](const TOpponentScore& s) { return s.Opponent == opponent; });
    if (score == scores.end()) score = scores.insert(scores.end(), {opponent});
    ++(outcome == TOutcome::Won ? score->Won : outcome == TOutcome::Lost ? score->Lost : score->Drawn);
  }
  std::sort(scores.begin(), scores.end(), [](const TOpponentScore& a, const TOpponentScore& b) {
    return OpponentOrder(a.Opponent) < OpponentOrder(b.Opponent);
  });
  return scores;
}

TLibrary ReadLibrary(const std::filesystem::path& folder) {
  TLibrary library;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return library;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    // The match is exact in case: "GAME.SGF" is passed over and not counted in Skipped.
    if (name.size() <= Extension.size() || name.substr(name.size() - Extension.size()) != Extension) continue;
    if (!entry.is_regular_file(error)) continue;
    const std::optional<std::string> bytes = ReadSmallFile(entry.path());
    TReadResult read;
    if (bytes) read = ReadSgf(*bytes);
    if (!bytes || !read.Ok()) {
      ++library.Skipped;
      continue;
    }
    TLibraryGame game;
    game.File = name;
    // A name of another form leaves Stamp empty and Number 0, which the sort below relies on.
    if (const auto stamp = StampOfName(name)) std::tie(game.Stamp, game.Number) = *stamp;
    TRecord& record = read.Record;
    game.Date = std::move(record.Date);
    game.Rule = record.Rule;
    game.Size = record.Size;
    game.Black = std::move(record.Black);
    game.White = std::move(record.White);
    game.Result = record.Result;
    game.Moves = static_cast<int>(record.Moves.size());
    library.Games.push_back(std::move(game));
  }
  // Comparing with > puts the largest first: stamped games before others, since true exceeds
  // false, then the latest stamp, then number 10 before 9. File names settle the rest, also in
  // descending order.
  std::sort(library.Games.begin(), library.Games.end(), [](const TLibraryGame& a, const TLibraryGame& b) {
    return std::tuple(!a.Stamp.empty(), a.Stamp, a.Number, a.File) >
           std::tuple(!b.Stamp.empty(), b.Stamp, b.Number, b.File);
  });
  library.Scores = ScoreByOpponent(library.Games);
  return library;
}

}  // namespace tavrin
