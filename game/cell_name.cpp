// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "game/cell_name.h"

#include "game/rules.h"

namespace tavrin {

std::string NameOfCell(Point cell, int size) {
  if (!OnBoardOfSize(cell, size)) return {};
  return static_cast<char>('A' + cell.X) + std::to_string(size - cell.Y);
}

}  // namespace tavrin
