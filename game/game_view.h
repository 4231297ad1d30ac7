// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// What the rules need of the window that shows the game.
#pragma once

#include "game/message.h"

namespace tavrin {

class TGameView {
 public:
  virtual ~TGameView() = default;
  // Redraw the whole board from the game state.
  virtual void DrawBoard() = 0;
  // Stop the timer that makes a winning five blink.
  virtual void StopBlinkTimer() = 0;
  // Show a modal message box with one OK button and wait until it is closed.
  virtual void ShowMessage(const TMessage& message) = 0;
};

// A view that shows nothing, for players without a window.
class TSilentView final : public TGameView {
 public:
  void DrawBoard() override {}
  void StopBlinkTimer() override {}
  void ShowMessage(const TMessage&) override {}
};

}  // namespace tavrin
