// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "tools/referee.h"

#include <charconv>
#include <fstream>

#include "game/rules.h"

namespace tavrin {

// Keeps a board and its move list, judges each stone as it is placed, and reads opening files with
// the same rules. ParseOpeningLine turns offsets from the centre into cells and plays them on a
// fresh referee, so an opening is accepted only if the game can still go on after it. ReadOpenings
// applies this line by line and gives up at the first bad one.
TReferee::TReferee(int size) : size_(size), cells_(static_cast<std::size_t>(size * size), CellEmpty) {}

// An illegal stone changes nothing. The five is tested before the full board, so a five on the
// last empty cell still wins.
TVerdict TReferee::Place(Point cell) {
  if (!Inside(cell) || At(cell) != CellEmpty) return TVerdict::Illegal;
  const CellCode code = SideToMove();
  At(cell) = code;
  moves_.push_back(cell);
  if (MakesFive(cell, [&](Point q) { return Inside(q) && At(q) == code; })) return TVerdict::Five;
  return moves_.size() == cells_.size() ? TVerdict::Full : TVerdict::Play;
}

TOpeningLine ParseOpeningLine(std::string_view line, int boardSize) {
  line = line.substr(0, line.find('#'));
  // The end of the line counts as a separator, and is tested first so that `line[at]` stays in
  // range.
  const auto separator = [&](std::size_t at) {
    return at == line.size() || std::string_view(", \t\r").find(line[at]) != std::string_view::npos;
  };
  std::vector<int> numbers;
  std::size_t i = 0;
  while (i < line.size()) {
    if (separator(i)) {
      ++i;
      continue;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(line.data() + i, line.data() + line.size(), value);
    const std::size_t next = static_cast<std::size_t>(end - line.data());
    // A number must end at a separator, so "3x" is refused instead of being read as 3.
    if (error != std::errc{} || !separator(next)) {
      std::string reason = "'";
      reason += line.substr(i, line.find_first_of(", \t\r", i) - i);
      return {{}, reason + "' is no number"};
    }
    // Bounds the offsets before they are added to the centre below.
    if (value < -TReferee::MaxSize || value > TReferee::MaxSize)
      return {{}, "offset " + std::to_string(value) + " is off any board"};
    numbers.push_back(value);
    i = next;
  }
  if (numbers.size() % 2 != 0) return {{}, "an x offset without its y"};

  TReferee referee(boardSize);
  // On a board of 15 the centre is 7, so the offsets -2,3 mean the cell (5,10).
  const int centre = boardSize / 2;
  for (std::size_t k = 0; k < numbers.size(); k += 2) {
    const Point cell{centre + numbers[k], centre + numbers[k + 1]};
    const std::string where = std::to_string(numbers[k]) + "," + std::to_string(numbers[k + 1]);
    switch (referee.Place(cell)) {
      case TVerdict::Play: break;
      case TVerdict::Illegal: return {{}, "stone " + where + " is off the board or on another stone"};
      case TVerdict::Five: return {{}, "stone " + where + " makes five: the game would be over"};
      case TVerdict::Full: return {{}, "the opening fills the board"};
    }
  }
  return {referee.Moves(), {}};
}

std::vector<TOpening> ReadOpenings(const std::string& path, int boardSize, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be read";
    return {};
  }
  std::vector<TOpening> openings;
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    TOpeningLine line = ParseOpeningLine(text, boardSize);
    if (!line.Error.empty()) {
      error = path + ":" + std::to_string(number) + ": " + line.Error;
      return {};
    }
    // Blank and comment lines give no stones and are skipped, but they still count in `number`,
    // which matches the line in the file.
    if (!line.Stones.empty()) openings.push_back({number, std::move(line.Stones)});
  }
  if (openings.empty()) error = path + ": no openings";
  return openings;
}

}  // namespace tavrin
