// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "game/cell_name.h"

#include "game/rules.h"

namespace tavrin {

// Columns become letters and rows count up from the bottom; size - Y here and size - row in
// CellOfName undo each other, so (7,7) on 15 lines is H8.
std::string NameOfCell(Point cell, int size) {
  if (!OnBoardOfSize(cell, size)) return {};
  return static_cast<char>('A' + cell.X) + std::to_string(size - cell.Y);
}

std::optional<Point> CellOfName(std::string_view name, int size) {
  // The length test runs first so that name[1] exists, and caps row at 99.
  if (name.size() < 2 || name.size() > 3 || name[1] == '0') return std::nullopt;
  const char letter = name[0] >= 'a' && name[0] <= 'z' ? static_cast<char>(name[0] - 'a' + 'A') : name[0];
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  int row = 0;
  for (const char digit : name.substr(1)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    row = row * 10 + (digit - '0');
  }
  const Point cell{letter - 'A', size - row};
  // H16 on 15 lines gives Y = -1, refused here.
  if (!OnBoardOfSize(cell, size)) return std::nullopt;
  return cell;
}

}  // namespace tavrin
