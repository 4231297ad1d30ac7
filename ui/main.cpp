// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Tavrin: five in a row against the computer.
#include <QApplication>

#include <cstdio>

#include "AppIcon.h"
#include "Translations.h"
#include "CommandLine.h"
#include "UnitMainForm.h"
#include "random.h"
#include "tavrin_version.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const tavrin::CommandLine options = tavrin::ParseCommandLine(arguments);
  if (options.Exit) {
    std::fputs(options.Output.toLocal8Bit().constData(), options.ExitCode == 0 ? stdout : stderr);
    return options.ExitCode;
  }
  // Qt aborts when it cannot open its display; say so plainly instead.
  if (const QString problem = tavrin::FindDisplayProblem(options); !problem.isEmpty()) {
    std::fputs(problem.toLocal8Bit().constData(), stderr);
    return 2;
  }

  QApplication app(argc, argv);
  InstallQtChinese(app);
  // No application name in window titles or message boxes.
  QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(tavrin::AppId));
  QApplication::setWindowIcon(AppIcon());

  tavrin::TClockRandom random;  // seeded once, from the clock
  auto* MainForm = new TMainForm(random);
  // The engine starts in the background; the window shows without waiting.
  if (!options.Engine.isEmpty()) MainForm->UseEngine({options.Engine, {}, options.TurnTimeMs});
  // Closing the window by any means destroys it; the last window gone ends
  // the event loop and the program.
  MainForm->setAttribute(Qt::WA_DeleteOnClose);
  MainForm->show();
  return app.exec();
}
