// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The program's icon, built into the executable in every size it ships.
#pragma once

#include <QIcon>
#include <QPixmap>

// All sizes of the icon, for the windows and the taskbar.
QIcon AppIcon();

// The 32 x 32 picture of the icon, as the About dialog shows it.
QPixmap AppPicture32();

// The About dialog's 32 x 32 logical picture for a screen of the given device
// pixel ratio: the shipped 32, 48 or 64 pixel picture, whichever is the
// smallest that is at least as sharp as the screen (64 beyond 2x), so that
// it is shown without stretching up wherever a fitting size ships.
QPixmap AppPictureForScale(qreal devicePixelRatio);
