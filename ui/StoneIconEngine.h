// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The stone pictures beside "用户先" and "计算机先", drawn afresh for the
// size and the scale that each showing asks for.
#pragma once

#include <QIcon>
#include <QIconEngine>

// A disc 10 logical pixels across, centred in whatever box is asked for and
// drawn in device pixels, so that it stays sharp at every scale: black, or
// white with a grey rim.
class TStoneIconEngine final : public QIconEngine {
 public:
  explicit TStoneIconEngine(bool white) : white_(white) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  // `size` is in device pixels, as QIcon asks for it.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override;
  QIconEngine* clone() const override { return new TStoneIconEngine(white_); }
  QString key() const override { return QStringLiteral("TStoneIconEngine"); }

 private:
  bool white_;
};

inline constexpr int StoneIconLogicalPixels = 10;

// The icon of a black (white == false) or a white stone.
QIcon StoneIcon(bool white);
