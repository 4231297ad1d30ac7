// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The position in words, for screen readers.
#pragma once

#include <QString>

#include "game_state.h"
#include "move_history.h"

namespace tavrin {

// A cell as gomoku boards name it: column letter A..T from the left, row
// number 1..20 from the bottom, so Board[0][19] is "A1" and Board[19][0] "T20".
QString CellName(Point cell);

// The last two stones played with their cells, then whose turn it is or, once
// the game is over, its result. `decided` tells a game ended by a five from
// one that ended on a full board.
QString DescribePosition(const TGameState& game, const TMoveHistory& history, bool decided);

}  // namespace tavrin
