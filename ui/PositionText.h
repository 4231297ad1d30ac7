// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The position in words, for screen readers.
#pragma once

#include <QString>

#include "game/game_state.h"
#include "game/move_history.h"

namespace tavrin {

// The cell's name for the window's texts, as NameOfCell gives it: "A1"
// bottom left, "T20" top right.
QString CellName(Point cell);

// "黑棋" or "白棋".
QString StoneName(CellCode code);

// The last two stones played with their cells ("最后：黑棋 J10，白棋 K11。"),
// or "空棋盘。".
QString DescribeLastMoves(const TMoveHistory& history);

// Whose turn it is or, once the game is over, its result. `decided` tells a
// game ended by a five from one that ended on a full board.
QString DescribeTurn(const TGameState& game, bool decided);

// The last moves, then the turn or the result.
QString DescribePosition(const TGameState& game, const TMoveHistory& history, bool decided);

}  // namespace tavrin
