// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Where the game's windows open: centred on the desktop, never with their
// title bar above the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tavrin {

// The top-left corner for a window frame of the given size: centred on the
// screen, then moved right and down as far as needed to keep the corner on
// the available area (the screen less its panels), so that the title bar
// and the menu bar of a window larger than the screen stay reachable.
QPoint CentredTopLeft(const QSize& frame, const QRect& screen, const QRect& available);

// Moves a top-level window to CentredTopLeft on its screen. Call it before
// the window is first shown: a window placed before its native window exists
// is created in its place, which X window managers and Xwayland compositors
// (weston) honour alike, whereas weston ignores a move made between the
// window's creation and its mapping.
void CentreOnDesktop(QWidget& window);

}  // namespace tavrin
