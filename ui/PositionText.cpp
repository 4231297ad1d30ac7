// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/PositionText.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/cell_name.h"
#include "ui/Translations.h"

namespace tavrin {

namespace {

// The translation context of the position's words.
class PositionText {
  // Gives the class a static tr() whose context is the name written here. Translations are looked
  // up under that name, so changing it would detach the existing ones.
  Q_DECLARE_TR_FUNCTIONS(PositionText)
};

}  // namespace

QString CellName(Point cell, int size) { return QString::fromStdString(NameOfCell(cell, size)); }

QString MoveName(CellCode code, Point cell, int size) {
  // Any code other than CellBlack is named as white, so callers must not pass an empty cell.
  return (code == CellBlack ? PositionText::tr("黑棋 %1") : PositionText::tr("白棋 %1")).arg(CellName(cell, size));
}

QString RuleCaption(TRule rule) {
  switch (rule) {
    case TRule::Freestyle: return PositionText::tr("自由");
    case TRule::Standard: return PositionText::tr("标准");
    case TRule::Renju: return PositionText::tr("连珠（有禁手）");
  }
  // Reached only by a value outside the enumeration, since each rule returns above.
  return {};
}

QString BoardName(const TGameRules& rules) {
  if (IsClassic(rules)) return PositionText::tr("棋盘");
  return PositionText::tr("棋盘：%1，%2 × %2").arg(RuleCaption(rules.Rule)).arg(rules.Size);
}

QString ForbiddenCaption(TForbidden kind) {
  // A kind without a message gives an empty text, which callers can test for.
  const std::optional<TMessageId> message = ForbiddenMessage(kind);
  return message ? MessageText(*message) : QString();
}

QString Sentence(const QString& text) { return PositionText::tr("%1。").arg(text); }

QString JoinSentences(const QStringList& sentences) {
  QString text;
  for (const QString& sentence : sentences) {
    if (sentence.isEmpty()) continue;
    // The joining pattern is itself translated, so each language decides whether a space stands
    // between sentences. Empty sentences are skipped above and leave no stray gap.
    text = text.isEmpty() ? sentence : PositionText::tr("%1%2", "one sentence after another").arg(text, sentence);
  }
  return text;
}

QString DescribeLastMoves(const TMoveHistory& history, int size) {
  QStringList last;
  const std::size_t played = history.Played();
  // The counter is unsigned, so the test keeps played - 2 from wrapping round when fewer than two
  // stones are down. With 5 played, the moves at 3 and 4 are named; with 1, just the move at 0.
  for (std::size_t i = played > 2 ? played - 2 : 0; i < played; ++i) {
    const TMove& move = history.Moves()[i];
    last << MoveName(move.Code, move.Cell, size);
  }
  return last.isEmpty() ? PositionText::tr("空棋盘。")
                        : PositionText::tr("最后：%1。").arg(last.join(PositionText::tr("，")));
}

QString DescribeTurn(const TGameState& game, const TTurn& turn) {
  // ToMove matters only while the game runs. The overload that takes just `decided` leaves it at
  // black, so it suits finished games.
  if (!game.GameOver) return turn.ToMove == CellWhite ? PositionText::tr("轮到白棋。") : PositionText::tr("轮到黑棋。");
  // This test must come before the one for Decided: a loss by a forbidden move is not a five, and
  // would otherwise be announced as a full board.
  if (turn.LostBy != TForbidden::None)
    return PositionText::tr("对局结束，黑棋禁手判负（%1）。").arg(ForbiddenCaption(turn.LostBy));
  if (!turn.Decided) return PositionText::tr("对局结束，棋盘已满。");
  return game.Winner == CellBlack ? PositionText::tr("对局结束，黑棋五连获胜。")
                                  : PositionText::tr("对局结束，白棋五连获胜。");
}

QString DescribePosition(const TGameState& game, const TMoveHistory& history, const TTurn& turn) {
  return JoinSentences({DescribeLastMoves(history, game.Rules.Size), DescribeTurn(game, turn)});
}

QString MoveNumberText(int number) { return PositionText::tr("第 %1 手").arg(number); }

// The parts are gathered in the order they are read out and joined into one sentence, such as
// "J10，黑棋，第 5 手。". The move number needs a stone on the cell, while the hint and the forbidden
// kind need an empty one, so outdated flags for the other case are ignored.
QString DescribeCell(Point cell, CellCode code, bool hint, bool atEdge, int size, TForbidden forbidden,
                     int moveNumber) {
  QStringList parts{CellName(cell, size)};
  if (code == CellEmpty)
    parts << PositionText::tr("空");
  else if (code == CellBlack)
    parts << PositionText::tr("黑棋", "what stands on a cell");
  else
    parts << PositionText::tr("白棋", "what stands on a cell");
  if (moveNumber > 0 && code != CellEmpty) parts << MoveNumberText(moveNumber);
  if (hint && code == CellEmpty) parts << PositionText::tr("提示", "the hint's cell");
  if (forbidden != TForbidden::None && code == CellEmpty) parts << ForbiddenCaption(forbidden);
  if (atEdge) parts << PositionText::tr("已到边缘");
  return Sentence(parts.join(PositionText::tr("，")));
}

QString DescribeHint(Point cell, int size) { return PositionText::tr("提示：%1。").arg(CellName(cell, size)); }

}  // namespace tavrin
