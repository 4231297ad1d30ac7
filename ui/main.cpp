// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Tavrin: five in a row against the computer.
#include <QApplication>

#include "AppIcon.h"
#include "Translations.h"
#include "UnitMainForm.h"
#include "random.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  InstallQtChinese(app);
  // No application name in window titles or message boxes.
  QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
  QGuiApplication::setDesktopFileName(QStringLiteral("tavrin"));
  QApplication::setWindowIcon(AppIcon());

  tavrin::TClockRandom random;  // seeded once, from the clock
  auto* MainForm = new TMainForm(random);
  // Closing the window by any means destroys it; the last window gone ends
  // the event loop and the program.
  MainForm->setAttribute(Qt::WA_DeleteOnClose);
  MainForm->show();
  return app.exec();
}
