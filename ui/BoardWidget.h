// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The client area of the main window: shows the board and reports presses.
#pragma once

#include <QWidget>
#include <functional>

#include "game_state.h"

class QMouseEvent;
class QPaintEvent;

class TBoardWidget final : public QWidget {
  Q_OBJECT

 public:
  // onPress receives the position of every mouse press in widget pixels,
  // whatever the button.
  TBoardWidget(const tavrin::TGameState& game, std::function<void(int X, int Y)> onPress,
               QWidget* parent = nullptr);

 protected:
  // Every paint request repaints the whole board from the game state.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a quick double press arrives here instead of in
  // mousePressEvent; it is a move like any other press.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Pressed(QMouseEvent* event);

  const tavrin::TGameState& game_;
  std::function<void(int, int)> onPress_;
};
