// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/AppIcon.h"

// The pictures live in a static library; naming its resource initialiser
// here makes the linker keep them and registers them before first use. The
// initialiser is declared at global scope, so this function lives there too.
static void EnsureIconResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(tavrin);
    return true;
  }();
  (void)registered;
}

QIcon AppIcon() {
  // The sizes a window system asks of a window's icon (16, 32, 48). The
  // larger ones are installed for the desktop's launchers instead: every size
  // added here goes into the window's icon property, which the X server keeps
  // for the run.
  EnsureIconResources();
  QIcon icon;
  for (const int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/icons/tavrin-%1.png").arg(size));
  return icon;
}

QPixmap AppPicture32() {
  EnsureIconResources();
  return QPixmap(QStringLiteral(":/icons/tavrin-32.png"));
}

QPixmap AppPictureForScale(qreal devicePixelRatio) {
  EnsureIconResources();
  int size = 64;
  for (int candidate : {32, 48}) {
    if (candidate >= 32 * devicePixelRatio - 0.01) {
      size = candidate;
      break;
    }
  }
  QPixmap picture(QStringLiteral(":/icons/tavrin-%1.png").arg(size));
  picture.setDevicePixelRatio(size / 32.0);
  return picture;
}
