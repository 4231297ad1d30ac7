// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "BoardWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "BoardRender.h"
#include "PositionText.h"

TBoardWidget::TBoardWidget(const tavrin::TGameState& game,
                           std::function<void(tavrin::Point)> onPress, QWidget* parent)
    : QWidget(parent), game_(game), onPress_(std::move(onPress)) {
  setObjectName(QStringLiteral("Board"));
  setFixedSize(tavrin::BoardPixels, tavrin::BoardPixels);
  // Black shows only until the first paint, which covers every pixel.
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("棋盘"));
}

void TBoardWidget::paintEvent(QPaintEvent*) {
  // Straight onto the widget: the window's backing store already keeps the
  // half-painted board off the screen.
  QPainter painter(this);
  tavrin::PaintBoard(painter, game_);
  if (coordinatesShown_) tavrin::PaintCoordinates(painter);
  tavrin::PaintLastMoveMarks(painter, lastStones_);
  if (hint_) tavrin::PaintHint(painter, *hint_);
  if (cursorShown_) tavrin::PaintCursor(painter, cursor_);
}

void TBoardWidget::mousePressEvent(QMouseEvent* event) { Pressed(event); }

void TBoardWidget::mouseDoubleClickEvent(QMouseEvent* event) { Pressed(event); }

void TBoardWidget::Pressed(QMouseEvent* event) {
  event->accept();
  ShowCursor(false);
  const QPointF at = event->position();
  onPress_({tavrin::CellAtPixel(static_cast<int>(std::floor(at.x()))),
            tavrin::CellAtPixel(static_cast<int>(std::floor(at.y())))});
}

void TBoardWidget::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  int dx = 0;
  int dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      event->accept();
      ShowCursor(true);
      onPress_(cursor_);
      return;
    }
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
  // The first arrow only shows where the cursor stands.
  if (cursorShown_) {
    cursor_.X = std::clamp(cursor_.X + dx, 0, tavrin::BoardSize - 1);
    cursor_.Y = std::clamp(cursor_.Y + dy, 0, tavrin::BoardSize - 1);
  }
  cursorShown_ = true;
  UpdateDescription();
  repaint();
}

void TBoardWidget::ShowCursor(bool shown) {
  if (cursorShown_ == shown) return;
  cursorShown_ = shown;
  UpdateDescription();
  repaint();
}

void TBoardWidget::SetLastStones(std::vector<tavrin::Point> stones) {
  // Drawn with the next paint, which the window asks for with every change.
  lastStones_ = std::move(stones);
}

void TBoardWidget::SetCoordinatesShown(bool shown) {
  if (shown == coordinatesShown_) return;
  coordinatesShown_ = shown;
  repaint();
}

void TBoardWidget::SetHint(std::optional<tavrin::Point> cell) {
  if (hint_ == cell) return;
  hint_ = cell;
  repaint();
}

void TBoardWidget::SetPositionText(const QString& text) {
  if (text == positionText_) return;
  positionText_ = text;
  UpdateDescription();
}

void TBoardWidget::UpdateDescription() {
  QString description = positionText_;
  if (cursorShown_) description += QStringLiteral("光标在 ") + tavrin::CellName(cursor_) + QStringLiteral("。");
  // Setting it sends the accessibility event that screen readers listen to.
  if (description != accessibleDescription()) setAccessibleDescription(description);
}
