// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "game/cell_name.h"

namespace tavrin {

std::string NameOfCell(Point cell) {
  if (!OnBoard(cell)) return {};
  return static_cast<char>('A' + cell.X) + std::to_string(BoardSize - cell.Y);
}

}  // namespace tavrin
