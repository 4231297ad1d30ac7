// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The position in words, for screen readers, in the language of the texts.
#pragma once

#include <QString>
#include <QStringList>

#include "game/game_state.h"
#include "game/move_history.h"

namespace tavrin {

// The cell's name for the window's texts on a board of `size` lines, as
// boards name it: "A1" bottom left, "T20" top right on 20 lines, "O15" on
// 15. The same in every language.
QString CellName(Point cell, int size = BoardSize);

// A stone played and its cell: "黑棋 J10" (code 1 black, code 2 white).
QString MoveName(CellCode code, Point cell, int size = BoardSize);

// The rule's name as the 规则 menu gives it: "自由", "标准", "连珠（有禁手）".
QString RuleCaption(TRule rule);

// The board's accessible name: "棋盘" for today's game, freestyle on 20
// lines; with the rule and the size for any other ("棋盘：连珠（有禁手），15 × 15").
QString BoardName(const TGameRules& rules);

// Why black may not play a point: "禁手：三三"; empty for None.
QString ForbiddenCaption(TForbidden kind);

// The text made a sentence: "黑棋 J10" becomes "黑棋 J10。".
QString Sentence(const QString& text);

// Sentences one after the other, as the language writes them: together in
// Chinese, a space between in English.
QString JoinSentences(const QStringList& sentences);

// The last two stones played with their cells ("最后：黑棋 J10，白棋 K11。"),
// or "空棋盘。".
QString DescribeLastMoves(const TMoveHistory& history, int size = BoardSize);

// What the game is at: whose turn it is (`toMove`, black or white) or, once
// the game is over, its result. `decided` tells a game ended by a five from
// one that ended otherwise: on a full board, or, when `lostBy` names a
// kind, by black's forbidden move.
struct TTurn {
  CellCode ToMove = CellBlack;
  bool Decided = false;
  TForbidden LostBy = TForbidden::None;
};
QString DescribeTurn(const TGameState& game, const TTurn& turn);
inline QString DescribeTurn(const TGameState& game, bool decided) { return DescribeTurn(game, TTurn{CellBlack, decided}); }

// The last moves, then the turn or the result.
QString DescribePosition(const TGameState& game, const TMoveHistory& history, const TTurn& turn);
inline QString DescribePosition(const TGameState& game, const TMoveHistory& history, bool decided) {
  return DescribePosition(game, history, TTurn{CellBlack, decided});
}

// What stands on a cell, after its name: "J10，空" or "J10，黑棋"; the
// stone's move number ("J10，黑棋，第 5 手"), the hint's cell, the edge of
// the board and why black may not play there (under renju) are added when
// `moveNumber` (from 1), `hint`, `atEdge` or `forbidden` say so.
QString DescribeCell(Point cell, CellCode code, bool hint, bool atEdge, int size = BoardSize,
                     TForbidden forbidden = TForbidden::None, int moveNumber = 0);

// A move's number: "第 5 手".
QString MoveNumberText(int number);

// The hint's cell: "提示：K10。".
QString DescribeHint(Point cell, int size = BoardSize);

}  // namespace tavrin
