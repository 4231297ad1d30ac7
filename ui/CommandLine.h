// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The command line of the game, read before the window system is touched, so
// that --help, --version and a missing display are answered in a terminal.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "game/rules.h"

namespace tavrin {

// What the command line asks for. Qt's own options (-platform, -style, ...)
// are accepted and left in argv for QApplication to act on.
struct CommandLine {
  // Set when the program is to stop at once with this exit code, after
  // printing Output on stdout (code 0) or on stderr (any other code).
  bool Exit = false;
  int ExitCode = 0;
  QString Output;

  // --engine: the outside engine that plays white, as an absolute path to an
  // executable file; empty for the built-in computer player. --turn-time:
  // the engine's time for one move, in milliseconds.
  QString Engine;
  int TurnTimeMs = 1000;
  // --level: the computer's level for this run (1 to 4); nothing for the
  // level chosen in the game's menu. --seed: the seed of every chance
  // decision; nothing for one from the clock.
  std::optional<int> Level;
  // --rule: the rule for this run, on its usual board; nothing for the rule
  // chosen in the game's menu.
  std::optional<TRule> Rule;
  std::optional<std::uint32_t> Seed;
  // FILE: a game record (SGF, .psq or a move list) to open at the start;
  // empty for none.
  QString File;

  // Qt's -platform and -display, needed to tell whether a display is there.
  QString Platform;
  QString Display;
};

CommandLine ParseCommandLine(const QStringList& Arguments);

// What the display check found, before QApplication is created.
struct DisplayChoice {
  // The platform plugin the game chose for QApplication ("xcb" or
  // "wayland"); empty when -platform or QT_QPA_PLATFORM chose it, or when
  // there is a Problem.
  QString Platform;
  // One line naming each display that was tried and could not be used, and
  // how to get one; empty when the window has a display to open on (or a
  // platform that needs none, such as offscreen).
  QString Problem;
};

// Tries the displays QApplication could use: the X display first, then the
// Wayland display of a Wayland session; -platform and QT_QPA_PLATFORM, when
// given, are tried instead.
DisplayChoice ChooseDisplay(const CommandLine& Options);

}  // namespace tavrin
