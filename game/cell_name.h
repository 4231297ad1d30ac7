// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The names players give the cells of the board.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/board.h"

namespace tavrin {

// A cell of a board of `size` lines as gomoku boards name it: column letter
// from the left, row number from that board's bottom. On 20 lines
// Board[0][19] is "A1", Board[19][0] "T20" and the middle cell Board[9][9]
// "J11"; on 15 lines Board[0][0] is "A15" and the middle Board[7][7] "H8".
// A cell off the board has no name: the result is empty.
std::string NameOfCell(Point cell, int size = BoardSize);

// The cell a name gives on a board of `size` lines, the letter in either
// case ("h8" as "H8"): the inverse of NameOfCell. Nothing for a text that is
// not a letter and a row number without a leading zero, or that names no
// cell of that board.
std::optional<Point> CellOfName(std::string_view name, int size = BoardSize);

}  // namespace tavrin
