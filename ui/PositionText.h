// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The position in words, for screen readers, in the language of the texts.
#pragma once

#include <QString>
#include <QStringList>

#include "game/game_state.h"
#include "game/move_history.h"

namespace tavrin {

// The cell's name for the window's texts, as NameOfCell gives it: "A1"
// bottom left, "T20" top right. The same in every language.
QString CellName(Point cell);

// A stone played and its cell: "黑棋 J10".
QString MoveName(CellCode code, Point cell);

// The text made a sentence: "黑棋 J10" becomes "黑棋 J10。".
QString Sentence(const QString& text);

// Sentences one after the other, as the language writes them: together in
// Chinese, a space between in English.
QString JoinSentences(const QStringList& sentences);

// The last two stones played with their cells ("最后：黑棋 J10，白棋 K11。"),
// or "空棋盘。".
QString DescribeLastMoves(const TMoveHistory& history);

// Whose turn it is or, once the game is over, its result. `decided` tells a
// game ended by a five from one that ended on a full board.
QString DescribeTurn(const TGameState& game, bool decided);

// The last moves, then the turn or the result.
QString DescribePosition(const TGameState& game, const TMoveHistory& history, bool decided);

// What stands on a cell, after its name: "J10，空" or "J10，黑棋"; the
// hint's cell and the edge of the board are added when `hint` or `atEdge`.
QString DescribeCell(Point cell, CellCode code, bool hint, bool atEdge);

// The hint's cell: "提示：K10。".
QString DescribeHint(Point cell);

}  // namespace tavrin
