// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/BoardRender.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPen>

namespace tavrin {

void PaintBoard(QPainter& painter, const TGameState& game) {
  painter.save();
  painter.fillRect(QRect(0, 0, BoardPixels, BoardPixels),
                   QColor(game.BoardRed, game.BoardGreen, game.BoardBlue));

  // 21 lines each way from 25 to 525, 2 pixels wide: the pixel columns (or
  // rows) 25k - 1 and 25k, running from pixel 24 to pixel 525 (a 2-pixel pen
  // centred on 25k with square ends). Filled as rectangles, which costs far
  // less than stroking them.
  const int start = GridOrigin - GridLineWidth / 2;
  const int length = CellPixels * BoardSize + GridLineWidth;
  for (int k = 1; k <= BoardSize + 1; ++k) {
    const int at = CellPixels * k - GridLineWidth / 2;
    painter.fillRect(QRect(at, start, GridLineWidth, length), Qt::black);
    painter.fillRect(QRect(start, at, length, GridLineWidth), Qt::black);
  }

  // An empty cell's disc would be drawn in the board colour on the board
  // colour, so only stones are drawn.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  ForEachCell([&](int x, int y) {
    const CellCode code = game.Board[x][y];
    if (code == CellEmpty) return;
    painter.setBrush(code == CellHuman ? Qt::black : Qt::white);
    painter.drawEllipse(QPointF(StoneCentre(x), StoneCentre(y)), StoneRadius, StoneRadius);
  });
  painter.restore();
}

QImage RenderBoard(const TGameState& game, qreal devicePixelRatio) {
  const int side = qRound(BoardPixels * devicePixelRatio);
  QImage image(side, side, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&image);
  PaintBoard(painter, game);
  painter.end();
  return image;
}

void PaintCursor(QPainter& painter, Point cell) {
  // The grid line at 25k covers the pixels 25k - 1 and 25k; the frame covers
  // exactly those of the four lines around the cell, from 25x + 24 to 25x + 50.
  const int left = GridOrigin + CellPixels * cell.X - 1;
  const int top = GridOrigin + CellPixels * cell.Y - 1;
  const int side = CellPixels + GridLineWidth;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor colour = CursorColour;
  painter.fillRect(QRect(left, top, side, GridLineWidth), colour);
  painter.fillRect(QRect(left, top + side - GridLineWidth, side, GridLineWidth), colour);
  painter.fillRect(QRect(left, top, GridLineWidth, side), colour);
  painter.fillRect(QRect(left + side - GridLineWidth, top, GridLineWidth, side), colour);
  painter.restore();
}

std::vector<Point> LastStones(const TGameState& game, const TMoveHistory& history) {
  std::vector<Point> stones;
  bool seen[3] = {false, false, false};
  for (std::size_t i = history.Played(); i > 0; --i) {
    const TMove& move = history.Moves()[i - 1];
    if (move.Code > CellComputer || seen[move.Code]) continue;
    seen[move.Code] = true;
    if (game.Board[move.Cell.X][move.Cell.Y] == move.Code) stones.push_back(move.Cell);
    if (seen[CellHuman] && seen[CellComputer]) break;
  }
  return stones;
}

void PaintLastMoveMarks(QPainter& painter, const std::vector<Point>& stones) {
  if (stones.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(LastMoveColour);
  for (const Point cell : stones)
    painter.drawEllipse(QPointF(StoneCentre(cell.X), StoneCentre(cell.Y)), LastMoveRadius, LastMoveRadius);
  painter.restore();
}

void PaintCoordinates(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The bottom margin runs from the last grid line (pixels 524-525) to 550,
  // the left one from 0 to the first grid line (pixels 24-25).
  const int bottom = GridOrigin + CellPixels * BoardSize + GridLineWidth / 2;
  for (int x = 0; x < BoardSize; ++x) {
    const QRectF square(StoneCentre(x) - CellPixels / 2.0, bottom, CellPixels, BoardPixels - bottom);
    painter.drawText(square, Qt::AlignCenter, QString(QChar(u'A' + x)));
  }
  for (int y = 0; y < BoardSize; ++y) {
    const QRectF square(0, StoneCentre(y) - CellPixels / 2.0, GridOrigin - GridLineWidth / 2, CellPixels);
    painter.drawText(square, Qt::AlignCenter, QString::number(BoardSize - y));
  }
  painter.restore();
}

namespace {

// A colour's relative luminance, from its sRGB channels.
double Luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor HintColourOn(const QColor& board) {
  return ContrastRatio(DarkHintColour, board) >= ContrastRatio(LightHintColour, board) ? DarkHintColour
                                                                                        : LightHintColour;
}

void PaintHint(QPainter& painter, Point cell, const QColor& board) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(HintColourOn(board), HintRingWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(StoneCentre(cell.X), StoneCentre(cell.Y)), 7.5, 7.5);
  painter.restore();
}

}  // namespace tavrin
