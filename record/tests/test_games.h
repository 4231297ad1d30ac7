// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Games for the record tests, written as the board names cells.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/cell_name.h"
#include "record/record.h"

namespace tavrin::test {

// The moves of a space-separated list of cell names on a board of `size`.
inline std::vector<TRecordMove> Moves(std::string_view names, int size) {
  std::vector<TRecordMove> moves;
  std::istringstream in{std::string(names)};
  for (std::string name; in >> name;) {
    const std::optional<Point> cell = CellOfName(name, size);
    if (!cell) throw std::invalid_argument("no cell " + name);
    moves.push_back({*cell, {}});
  }
  return moves;
}

inline TRecord Game(std::optional<TRule> rule, int size, std::string_view names) {
  TRecord record;
  record.Rule = rule;
  record.Size = size;
  record.Moves = Moves(names, size);
  return record;
}

// Black makes five along row 8 with its fifth stone, the ninth move.
inline constexpr std::string_view BlackFive = "H8 A1 I8 A3 J8 A5 K8 A7 L8";
// Black's ninth move, I8, makes two open threes (G8 H8 I8, I8 I9 I10):
// forbidden under renju, nothing under the other rules.
inline constexpr std::string_view BlackDoubleThree = "G8 A1 H8 A3 I9 A5 I10 A7 I8";

inline std::string FileText(const std::string& name) {
  std::ifstream in(std::string(RECORD_TEST_DATA) + "/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + name);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tavrin::test
