// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/OutsideText.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace tavrin {

namespace {

constexpr QChar Ellipsis(0x2026);
constexpr QChar ZeroWidthSpace(0x200B);

bool BreaksLine(QChar c) {
  const QChar::Category category = c.category();
  return category == QChar::Other_Control || category == QChar::Separator_Line ||
         category == QChar::Separator_Paragraph;
}

// The positions of `text` where a grapheme cluster begins, and its end.
std::vector<qsizetype> GraphemeStarts(const QString& text) {
  std::vector<qsizetype> starts;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) starts.push_back(at);
  return starts;
}

}  // namespace

QString OutsideText(const QString& given) {
  QString text = given;
  for (QChar& c : text)
    if (BreaksLine(c)) c = QLatin1Char(' ');

  std::vector<qsizetype> graphemes = GraphemeStarts(text);
  const auto count = static_cast<int>(graphemes.size()) - 1;
  if (count > MaxOutsideChars) {
    text = text.left(graphemes[MaxOutsideChars - 1]) + Ellipsis;
    graphemes = GraphemeStarts(text);
  }

  // Where a line may break as Qt lays the text out; a run between two such
  // places longer than MaxUnbrokenChars gets places of its own.
  std::vector<bool> mayBreak(static_cast<std::size_t>(text.size()) + 1, false);
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  for (qsizetype at = lines.toNextBoundary(); at >= 0; at = lines.toNextBoundary())
    mayBreak[static_cast<std::size_t>(at)] = true;
  QString shown;
  shown.reserve(text.size() + text.size() / MaxUnbrokenChars);
  int unbroken = 0;
  for (std::size_t i = 0; i + 1 < graphemes.size(); ++i) {
    const qsizetype begin = graphemes[i];
    if (mayBreak[static_cast<std::size_t>(begin)]) unbroken = 0;
    if (unbroken == MaxUnbrokenChars) {
      shown += ZeroWidthSpace;
      unbroken = 0;
    }
    shown += QStringView(text).mid(begin, graphemes[i + 1] - begin);
    ++unbroken;
  }
  return shown;
}

QString OutsideCaption(const QString& text) {
  return OutsideText(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace tavrin
