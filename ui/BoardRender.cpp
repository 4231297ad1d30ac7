// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/BoardRender.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace tavrin {

std::vector<Point> StarPoints(int size) {
  if (size >= BoardSize) return {};
  const int near = 3, far = size - 1 - near;
  std::vector<Point> points{{near, near}, {near, far}, {far, near}, {far, far}};
  if (size % 2 == 1) points.push_back({size / 2, size / 2});
  return points;
}

void PaintBoard(QPainter& painter, const TGameState& game) {
  const TBoardGeometry grid = GeometryOf(game.Rules.Size);
  painter.save();
  painter.fillRect(QRect(0, 0, BoardPixels, BoardPixels),
                   QColor(game.BoardRed, game.BoardGreen, game.BoardBlue));

  // Size + 1 lines each way, 2 pixels wide: on 20 lines the pixel columns
  // (or rows) 25k - 1 and 25k, running from pixel 24 to pixel 525 (a 2-pixel
  // pen centred on 25k with square ends). Filled as rectangles, which costs
  // far less than stroking them.
  const int start = grid.Origin - GridLineWidth / 2;
  const int length = grid.Cell * grid.Size + GridLineWidth;
  for (int k = 0; k <= grid.Size; ++k) {
    const int at = grid.Origin + grid.Cell * k - GridLineWidth / 2;
    painter.fillRect(QRect(at, start, GridLineWidth, length), Qt::black);
    painter.fillRect(QRect(start, at, length, GridLineWidth), Qt::black);
  }

  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The star points: small black dots in the middle of their squares,
  // hidden by a stone there.
  painter.setBrush(Qt::black);
  const double star = StarRadius * grid.Scale();
  for (const Point p : StarPoints(grid.Size))
    if (game.Board[p.X][p.Y] == CellEmpty)
      painter.drawEllipse(QPointF(grid.StoneCentre(p.X), grid.StoneCentre(p.Y)), star, star);

  // An empty cell's disc would be drawn in the board colour on the board
  // colour, so only stones are drawn: code 1 black, code 2 white.
  const double radius = grid.StoneRadius();
  ForEachCell([&](int x, int y) {
    const CellCode code = game.Board[x][y];
    if (code == CellEmpty || x >= grid.Size || y >= grid.Size) return;
    painter.setBrush(code == CellBlack ? Qt::black : Qt::white);
    painter.drawEllipse(QPointF(grid.StoneCentre(x), grid.StoneCentre(y)), radius, radius);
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

void PaintCursor(QPainter& painter, Point cell, int size) {
  // The grid line at Origin + Cell k covers that pixel and the one before;
  // the frame covers exactly those of the four lines around the cell (on 20
  // lines from 25x + 24 to 25x + 50).
  const TBoardGeometry grid = GeometryOf(size);
  const int left = grid.Origin + grid.Cell * cell.X - 1;
  const int top = grid.Origin + grid.Cell * cell.Y - 1;
  const int side = grid.Cell + GridLineWidth;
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

void PaintLastMoveMarks(QPainter& painter, const std::vector<Point>& stones, int size) {
  if (stones.empty()) return;
  const TBoardGeometry grid = GeometryOf(size);
  const double radius = LastMoveRadius * grid.Scale();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(LastMoveColour);
  for (const Point cell : stones)
    painter.drawEllipse(QPointF(grid.StoneCentre(cell.X), grid.StoneCentre(cell.Y)), radius, radius);
  painter.restore();
}

void PaintForbiddenPoints(QPainter& painter, const std::vector<Point>& points, int size, const QColor& board) {
  if (points.empty()) return;
  const TBoardGeometry grid = GeometryOf(size);
  // Arms reaching a little over a quarter of the square from its middle.
  const double arm = 0.22 * grid.Cell;
  const double star = (StarRadius + 0.5) * grid.Scale();
  const QPen pen(ForbiddenColour, 2 * grid.Scale(), Qt::SolidLine, Qt::RoundCap);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  for (const Point cell : points) {
    const QPointF centre(grid.StoneCentre(cell.X), grid.StoneCentre(cell.Y));
    // The cross alone, without the star point's dot in its middle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(board);
    painter.drawEllipse(centre, star, star);
    painter.setPen(pen);
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
  }
  painter.restore();
}

std::vector<TNumberedStone> NumberedStones(const TGameState& game, const TMoveHistory& history) {
  std::vector<TNumberedStone> stones;
  for (std::size_t i = 0; i < history.Played(); ++i) {
    const TMove& move = history.Moves()[i];
    if (game.Board[move.Cell.X][move.Cell.Y] == move.Code)
      stones.push_back({move.Cell, static_cast<int>(i) + 1, move.Code});
  }
  return stones;
}

QColor NumberColourOn(CellCode stone) { return stone == CellBlack ? Qt::white : Qt::black; }

void PaintMoveNumbers(QPainter& painter, const std::vector<TNumberedStone>& stones, int size) {
  if (stones.empty()) return;
  const TBoardGeometry grid = GeometryOf(size);
  const double across = 2 * grid.StoneRadius();
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // One font for the numbers of one and two digits, a smaller one for three:
  // each as large as lets its widest number fill most of the disc's width.
  QFont fonts[2] = {painter.font(), painter.font()};
  const QString widest[2] = {QStringLiteral("88"), QStringLiteral("888")};
  for (int i = 0; i < 2; ++i) {
    fonts[i].setBold(true);
    int pixels = static_cast<int>(across * 0.55);
    for (; pixels > 6; --pixels) {
      fonts[i].setPixelSize(pixels);
      if (QFontMetricsF(fonts[i]).horizontalAdvance(widest[i]) <= across * 0.86) break;
    }
    fonts[i].setPixelSize(pixels);
  }
  for (const TNumberedStone& stone : stones) {
    const QString text = QString::number(stone.Number);
    painter.setFont(fonts[text.size() > 2 ? 1 : 0]);
    painter.setPen(NumberColourOn(stone.Code));
    const QRectF disc(grid.StoneCentre(stone.Cell.X) - across / 2, grid.StoneCentre(stone.Cell.Y) - across / 2, across,
                      across);
    painter.drawText(disc, Qt::AlignCenter, text);
  }
  painter.restore();
}

void PaintCoordinates(QPainter& painter, int size) {
  const TBoardGeometry grid = GeometryOf(size);
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The bottom margin runs from the last grid line (on 20 lines pixels
  // 524-525) to 550, the left one from 0 to the first grid line (24-25).
  const int bottom = grid.Origin + grid.Cell * size + GridLineWidth / 2;
  const int left = grid.Origin - GridLineWidth / 2;
  for (int x = 0; x < size; ++x) {
    const QRectF square(grid.StoneCentre(x) - grid.Cell / 2.0, bottom, grid.Cell, BoardPixels - bottom);
    painter.drawText(square, Qt::AlignCenter, QString(QChar(u'A' + x)));
  }
  for (int y = 0; y < size; ++y) {
    const QRectF square(0, grid.StoneCentre(y) - grid.Cell / 2.0, left, grid.Cell);
    painter.drawText(square, Qt::AlignCenter, QString::number(size - y));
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

void PaintHint(QPainter& painter, Point cell, const QColor& board, int size) {
  const TBoardGeometry grid = GeometryOf(size);
  const double radius = 7.5 * grid.Scale();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(HintColourOn(board), HintRingWidth * grid.Scale()));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(grid.StoneCentre(cell.X), grid.StoneCentre(cell.Y)), radius, radius);
  painter.restore();
}

}  // namespace tavrin
