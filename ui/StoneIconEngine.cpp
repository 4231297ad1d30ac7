// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/StoneIconEngine.h"

#include <QPainter>
#include <QPixmap>
#include <QtMath>

namespace {

// The disc in a box of `box` device pixels at `scale` device pixels per
// logical pixel, aligned to whole device pixels.
void DrawStone(QPainter& painter, const QRect& box, qreal scale, bool white) {
  const int side = qMax(1, qRound(StoneIconLogicalPixels * scale));
  const QRectF disc(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side,
                    side);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (white) {
    const qreal rim = qMax<qreal>(1, qRound(scale));
    painter.setPen(QPen(QColor(128, 128, 128), rim));
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(disc);
  }
  painter.restore();
}

}  // namespace

void TStoneIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
  // The painter works in logical pixels; draw in device pixels so that the
  // disc's edge falls on pixel boundaries.
  const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  painter->save();
  painter->scale(1 / scale, 1 / scale);
  const QRect box(qRound(rect.x() * scale), qRound(rect.y() * scale), qRound(rect.width() * scale),
                  qRound(rect.height() * scale));
  DrawStone(*painter, box, scale, white_);
  painter->restore();
}

QPixmap TStoneIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return scaledPixmap(size, mode, state, 1.0);
}

QPixmap TStoneIconEngine::scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State,
                                       qreal scale) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  DrawStone(painter, QRect(QPoint(0, 0), size), scale, white_);
  painter.end();
  picture.setDevicePixelRatio(scale);
  return picture;
}

QIcon StoneIcon(bool white) { return QIcon(new TStoneIconEngine(white)); }
