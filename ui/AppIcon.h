// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The program's icon, built into the executable in every size it ships.
#pragma once

#include <QIcon>
#include <QPixmap>

// The window icon in the sizes a window system uses for windows and the
// taskbar (16, 32, 48). Build it once and give it to the application; every
// window takes it from there.
QIcon AppIcon();

// The 32 x 32 picture of the icon, as the About dialog shows it.
QPixmap AppPicture32();

// The About dialog's 32 x 32 logical picture for a screen of the given device
// pixel ratio: the shipped 32, 48 or 64 pixel picture, whichever is the
// smallest that is at least as sharp as the screen (64 beyond 2x), so that
// it is shown without stretching up wherever a fitting size ships.
QPixmap AppPictureForScale(qreal devicePixelRatio);
