// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Tavrin: five in a row against the computer.
#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "ui/AppIcon.h"
#include "ui/FontConfigReader.h"
#include "ui/Translations.h"
#include "ui/CommandLine.h"
#include "ui/UnitMainForm.h"
#include "ui/Players.h"
#include "game/random.h"
#include "tavrin_version.h"

namespace {

// SIGTERM, SIGINT and SIGHUP end the event loop like a closed window, so
// that the window is destroyed and ends its engine; the handler only writes
// to a pipe, which the event loop reads.
int quitPipe[2] = {-1, -1};

void OnQuitSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(quitPipe[1], &byte, 1);
}

void QuitOnSignals(QApplication& app) {
  if (pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const tavrin::CommandLine options = tavrin::ParseCommandLine(arguments);
  if (options.Exit) {
    std::fputs(options.Output.toLocal8Bit().constData(), options.ExitCode == 0 ? stdout : stderr);
    return options.ExitCode;
  }
  // Qt aborts when it cannot open its display; say so plainly instead.
  const tavrin::DisplayChoice display = tavrin::ChooseDisplay(options);
  if (!display.Problem.isEmpty()) {
    std::fputs(display.Problem.toLocal8Bit().constData(), stderr);
    return 2;
  }
  // The platform the check chose reaches QApplication as a -platform option,
  // not through QT_QPA_PLATFORM, so that the programs the game starts (the
  // engine, a browser for a link) see the environment it was given.
  std::vector<char*> qtArguments(argv, argv + argc);
  QByteArray platformOption("-platform");
  QByteArray platformName = display.Platform.toLocal8Bit();
  if (!platformName.isEmpty() && argc > 0)
    qtArguments.insert(qtArguments.begin() + 1, {platformOption.data(), platformName.data()});
  int qtArgumentCount = static_cast<int>(qtArguments.size());
  qtArguments.push_back(nullptr);

  // Joins the accessibility bus even while no screen reader runs, so that
  // one started later (Orca) still finds the game: Qt looks at the bus's
  // state only once, as it starts. Without a session bus this does nothing.
  if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

  // The font configuration is read beside the set-up of the application
  // object; Qt would otherwise read it with the first text it measures.
  TFontConfigReader fontConfig;
  QApplication app(qtArgumentCount, qtArguments.data());
  // The texts in the desktop's language: Chinese, which they are written
  // in, for Chinese and C locales, English for every other.
  tavrin::InstallTranslations(app);
  fontConfig.Wait();
  // No application name in window titles or message boxes.
  QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(tavrin::AppId));
  QApplication::setWindowIcon(AppIcon());

  // Chance decisions (and each game's seed of the searching levels) are
  // drawn from a generator seeded once, from the clock; --seed or
  // TAVRIN_SEED fixes it, so that the computer's replies are the same on
  // every run.
  const std::optional<std::uint32_t> seed = options.Seed ? options.Seed : tavrin::SeedFromEnvironment();
  std::unique_ptr<tavrin::TRandom> random;
  if (seed)
    random = std::make_unique<tavrin::TSeededRandom>(*seed);
  else
    random = std::make_unique<tavrin::TClockRandom>();
  // An outside engine plays the computer's side when one is named (its
  // process starts in the background, after the first paint); otherwise
  // the level remembered, or the one given for this run; the same for the rule.
  auto MainForm = std::make_unique<TMainForm>(*random, tavrin::EnginePlayersFor(options));
  if (options.Level) MainForm->PlayLevelForThisRun(*options.Level);
  if (options.Rule) MainForm->PlayRuleForThisRun(*options.Rule);
  if (!options.File.isEmpty()) MainForm->OpenRecordWhenShown(options.File);
  QuitOnSignals(app);
  const int status = MainForm->RunUntilClosed();
  // Deleted only now, with no loop of its boxes running; its engine ends
  // with it.
  MainForm.reset();
  return status;
}
