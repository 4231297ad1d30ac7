// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "BoardWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "BoardRender.h"

TBoardWidget::TBoardWidget(const tavrin::TGameState& game,
                           std::function<void(int X, int Y)> onPress, QWidget* parent)
    : QWidget(parent), game_(game), onPress_(std::move(onPress)) {
  setObjectName(QStringLiteral("Board"));
  setFixedSize(tavrin::BoardPixels, tavrin::BoardPixels);
  // Black shows only until the first paint, which covers every pixel.
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardWidget::paintEvent(QPaintEvent*) {
  // Straight onto the widget: the window's backing store already keeps the
  // half-painted board off the screen.
  QPainter painter(this);
  tavrin::PaintBoard(painter, game_);
}

void TBoardWidget::mousePressEvent(QMouseEvent* event) { Pressed(event); }

void TBoardWidget::mouseDoubleClickEvent(QMouseEvent* event) { Pressed(event); }

void TBoardWidget::Pressed(QMouseEvent* event) {
  event->accept();
  const QPointF at = event->position();
  onPress_(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}
