// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The names players give the cells of the board.
#pragma once

#include <string>

#include "game/board.h"

namespace tavrin {

// A cell as gomoku boards name it: column letter A..T from the left, row
// number 1..20 from the bottom, so Board[0][19] is "A1", Board[19][0] "T20"
// and the middle cell Board[9][9] "J11". A cell off the board has no name:
// the result is empty.
std::string NameOfCell(Point cell);

}  // namespace tavrin
