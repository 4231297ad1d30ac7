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
