// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/PositionText.h"

#include <QStringList>

#include "game/cell_name.h"

namespace tavrin {

QString StoneName(CellCode code) {
  return code == CellHuman ? QStringLiteral("黑棋") : QStringLiteral("白棋");
}

QString CellName(Point cell) { return QString::fromStdString(NameOfCell(cell)); }

QString DescribeLastMoves(const TMoveHistory& history) {
  QStringList last;
  const std::size_t played = history.Played();
  for (std::size_t i = played > 2 ? played - 2 : 0; i < played; ++i) {
    const TMove& move = history.Moves()[i];
    last << StoneName(move.Code) + QLatin1Char(' ') + CellName(move.Cell);
  }
  return last.isEmpty() ? QStringLiteral("空棋盘。")
                        : QStringLiteral("最后：") + last.join(QStringLiteral("，")) +
                              QStringLiteral("。");
}

QString DescribeTurn(const TGameState& game, bool decided) {
  if (!game.GameOver) return QStringLiteral("轮到黑棋。");
  if (decided) return QStringLiteral("对局结束，") + StoneName(game.Winner) + QStringLiteral("五连获胜。");
  return QStringLiteral("对局结束，棋盘已满。");
}

QString DescribePosition(const TGameState& game, const TMoveHistory& history, bool decided) {
  return DescribeLastMoves(history) + DescribeTurn(game, decided);
}

}  // namespace tavrin
