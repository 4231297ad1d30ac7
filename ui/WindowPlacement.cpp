// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tavrin {

QPoint CentredTopLeft(const QSize& frame, const QRect& screen, const QRect& available) {
  QRect placed(QPoint(0, 0), frame);
  placed.moveCenter(screen.center());
  const int x = std::max(std::min(placed.left(), available.right()), available.left());
  const int y = std::max(std::min(placed.top(), available.bottom()), available.top());
  return {x, y};
}

void CentreOnDesktop(QWidget& window) {
  // Sized as it will show, with its layout applied.
  window.adjustSize();
  // A dialog opens on the screen of the window it belongs to.
  const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : &window;
  if (const QScreen* desktop = owner->screen())
    window.move(CentredTopLeft(window.frameGeometry().size(), desktop->geometry(), desktop->availableGeometry()));
}

}  // namespace tavrin
