// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/PositionText.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/cell_name.h"

namespace tavrin {

namespace {

// The translation context of the position's words.
class PositionText {
  Q_DECLARE_TR_FUNCTIONS(PositionText)
};

}  // namespace

QString CellName(Point cell) { return QString::fromStdString(NameOfCell(cell)); }

QString MoveName(CellCode code, Point cell) {
  return (code == CellHuman ? PositionText::tr("黑棋 %1") : PositionText::tr("白棋 %1")).arg(CellName(cell));
}

QString Sentence(const QString& text) { return PositionText::tr("%1。").arg(text); }

QString JoinSentences(const QStringList& sentences) {
  QString text;
  for (const QString& sentence : sentences) {
    if (sentence.isEmpty()) continue;
    text = text.isEmpty() ? sentence : PositionText::tr("%1%2", "one sentence after another").arg(text, sentence);
  }
  return text;
}

QString DescribeLastMoves(const TMoveHistory& history) {
  QStringList last;
  const std::size_t played = history.Played();
  for (std::size_t i = played > 2 ? played - 2 : 0; i < played; ++i) {
    const TMove& move = history.Moves()[i];
    last << MoveName(move.Code, move.Cell);
  }
  return last.isEmpty() ? PositionText::tr("空棋盘。")
                        : PositionText::tr("最后：%1。").arg(last.join(PositionText::tr("，")));
}

QString DescribeTurn(const TGameState& game, bool decided) {
  if (!game.GameOver) return PositionText::tr("轮到黑棋。");
  if (!decided) return PositionText::tr("对局结束，棋盘已满。");
  return game.Winner == CellHuman ? PositionText::tr("对局结束，黑棋五连获胜。")
                                  : PositionText::tr("对局结束，白棋五连获胜。");
}

QString DescribePosition(const TGameState& game, const TMoveHistory& history, bool decided) {
  return JoinSentences({DescribeLastMoves(history), DescribeTurn(game, decided)});
}

QString DescribeCell(Point cell, CellCode code, bool hint, bool atEdge) {
  QStringList parts{CellName(cell)};
  if (code == CellEmpty)
    parts << PositionText::tr("空");
  else if (code == CellHuman)
    parts << PositionText::tr("黑棋", "what stands on a cell");
  else
    parts << PositionText::tr("白棋", "what stands on a cell");
  if (hint && code == CellEmpty) parts << PositionText::tr("提示", "the hint's cell");
  if (atEdge) parts << PositionText::tr("已到边缘");
  return Sentence(parts.join(PositionText::tr("，")));
}

QString DescribeHint(Point cell) { return PositionText::tr("提示：%1。").arg(CellName(cell)); }

}  // namespace tavrin
