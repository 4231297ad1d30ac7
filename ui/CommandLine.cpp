// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include "game/rules.h"
#include "levels/levels.h"
#include "tavrin_version.h"

namespace tavrin {

namespace {

// Options that QGuiApplication, QApplication and the xcb platform take out of
// argv themselves. The parser knows them only to let them through.
struct QtOption {
  const char* Name;
  bool TakesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},        {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true},  {"geometry", true},           {"title", true},
    {"icon", true},          {"session", true},            {"style", true},
    {"stylesheet", true},    {"display", true},            {"name", true},
    {"visual", true},        {"qmljsdebugger", true},      {"reverse", false},
    {"widgetcount", false},  {"testability", false},       {"nograb", false},
    {"dograb", false},       {"sync", false},
};

constexpr int DefaultTurnTimeMs = 1000;
constexpr int MaxTurnTimeMs = 3600 * 1000;  // an hour; keeps the engine's timeout in range

// A refusal of the command line: one line on stderr and exit code 2, before
// any window opens.
CommandLine Refuse(const QString& why) {
  CommandLine result;
  result.Exit = true;
  result.ExitCode = 2;
  result.Output = QStringLiteral("tavrin: ") + why + QLatin1Char('\n');
  return result;
}

// The file an --engine value names: a path with a slash as it is, a bare
// name from $PATH as a shell finds it, else from the current folder. Empty
// when there is no such file.
QString FindEngine(const QString& path) {
  if (path.isEmpty()) return {};
  if (!path.contains(QLatin1Char('/'))) {
    const QString onPath = QStandardPaths::findExecutable(path);
    if (!onPath.isEmpty()) return onPath;
  }
  return QFileInfo::exists(path) ? path : QString();
}

const char UsageSummary[] =
    "Five in a row against the computer: freestyle on a 20 x 20 board, or standard\n"
    "or renju (forbidden moves for black) on 15 x 15.";

QString Usage(const QCommandLineParser& Parser) {
  QString text = Parser.helpText();
  text.replace(QStringLiteral("<executable_name>"), QStringLiteral("tavrin"));
  text += QStringLiteral(
      "\nQt's own options, such as -platform NAME, -display DISPLAY and -style NAME,\n"
      "are taken as well. See tavrin(6).\n");
  return text;
}

// The platform plugins to try, in order: -platform, else QT_QPA_PLATFORM
// (the user's choice, which Qt acts on itself), else the game's own choice:
// X11 first, and Wayland where the session has one. A Wayland desktop that
// also offers an X display (Xwayland) thus gets the window on X, where the
// window keeps the place it asks for, its fixed size and the desktop's own
// title bar; natively on Wayland the compositor places it and Qt draws a
// title bar of its own, with a maximize button the fixed window ignores.
struct Candidates {
  QStringList Names;
  bool UserChosen = false;
};

Candidates CandidatePlatforms(const CommandLine& Options) {
  QString chosen = Options.Platform;
  if (chosen.isEmpty()) chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
  Candidates result;
  result.UserChosen = !chosen.isEmpty();
  if (!result.UserChosen) {
    chosen = QStringLiteral("xcb");
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
      chosen.append(QStringLiteral(";wayland"));
  }
  for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    result.Names << entry.section(QLatin1Char(':'), 0, 0).trimmed();  // "name:arguments"
  return result;
}

const char NoX11Display[] = "DISPLAY is not set";

// Empty when the X display can be opened, else why not.
QString X11Problem(const QString& Display) {
  const QString name = Display.isEmpty() ? qEnvironmentVariable("DISPLAY") : Display;
  if (name.isEmpty()) return QString::fromLatin1(NoX11Display);
  const QByteArray local = name.toLocal8Bit();
  xcb_connection_t* connection = xcb_connect(local.constData(), nullptr);
  const bool reached = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reached ? QString() : QStringLiteral("cannot open display '%1'").arg(name);
}

bool HasWaylandPlugin() {
  QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& folder : folders) {
    const QDir platforms(folder + QStringLiteral("/platforms"));
    if (!platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty()) return true;
  }
  return false;
}

bool CanConnect(const QString& SocketPath) {
  const QByteArray path = QFile::encodeName(SocketPath);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool reached = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return reached;
}

// Empty when the Wayland display can be reached and Qt can use it, else why
// not. The display is found as libwayland finds it: WAYLAND_DISPLAY, by
// default wayland-0, in XDG_RUNTIME_DIR unless it is an absolute path.
QString WaylandProblem() {
  QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (name.isEmpty()) name = QStringLiteral("wayland-0");
  if (!HasWaylandPlugin())
    return QStringLiteral("cannot use the Wayland display '%1' without Qt's Wayland platform plugin "
                          "(package qt6-wayland)")
        .arg(name);
  QString socketPath = name;
  if (!name.startsWith(QLatin1Char('/'))) {
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtimeFolder.isEmpty())
      return QStringLiteral("cannot connect to the Wayland display '%1' (XDG_RUNTIME_DIR is not set)").arg(name);
    socketPath = runtimeFolder + QLatin1Char('/') + name;
  }
  return CanConnect(socketPath) ? QString() : QStringLiteral("cannot connect to the Wayland display '%1'").arg(name);
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& Arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(UsageSummary));
  // -platform and the other Qt options are single-dash words.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  const QCommandLineOption engine(
      QStringLiteral("engine"),
      QStringLiteral("Let the gomoku engine at PATH (any engine that speaks the brain "
                     "protocol, such as pbrain-tavrin) play white, and both sides in "
                     "automatic play. A name without a slash is looked up in $PATH."),
      QStringLiteral("PATH"));
  const QCommandLineOption turnTime(
      QStringLiteral("turn-time"),
      QStringLiteral("The engine's time for one move in milliseconds (default %1); "
                     "an engine silent for twice this plus a second has failed.")
          .arg(DefaultTurnTimeMs),
      QStringLiteral("MS"), QString::number(DefaultTurnTimeMs));
  const QCommandLineOption level(
      QStringLiteral("level"),
      QStringLiteral("The computer's strength for this run, from 1 (a chain of rules that answers "
                     "at once) to 4; levels 2, 3 and 4 search, at most %1 a "
                     "move. Without it, the level chosen in the game's menu (Game > Level, "
                     "游戏 > 难度) plays; --level does not change it.")
          .arg(QString::fromStdString(SearchingLevelsFigure(TLevelFigure::TimeCap))),
      QStringLiteral("N"));
  const QCommandLineOption rule(
      QStringLiteral("rule"),
      QStringLiteral("The rule for this run: freestyle (20 x 20 lines, five or more in a row wins), "
                     "standard (15 x 15, exactly five wins, six or more does not) or renju (15 x 15; "
                     "black wins with exactly five and may not make a double three, a double four "
                     "or an overline; white wins with five or more). Without it, the rule chosen in "
                     "the game's menu (Game > Rules, 游戏 > 规则) plays; --rule does not change it."),
      QStringLiteral("RULE"));
  const QCommandLineOption seedOption(
      QStringLiteral("seed"),
      QStringLiteral("Draw every chance decision of the run from N (0 to 4294967295) instead of "
                     "the clock, so that the same moves get the same replies."),
      QStringLiteral("N"));
  parser.addOption(engine);
  parser.addOption(turnTime);
  parser.addOption(level);
  parser.addOption(rule);
  parser.addOption(seedOption);

  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("A game record to open at the start: SGF (.sgf), Piskvork's .psq or a list of moves "
                     "such as \"h8 i9 j10\". Its game lies on the board at its last move; undo and redo "
                     "step through it."),
      QStringLiteral("[FILE]"));

  for (const QtOption& option : QtOptions) {
    QCommandLineOption qtOption(QString::fromLatin1(option.Name));
    if (option.TakesValue) qtOption.setValueName(QStringLiteral("value"));
    qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(qtOption);
  }

  CommandLine result;
  if (!parser.parse(Arguments)) {
    result.Exit = true;
    result.ExitCode = 2;
    result.Output = QStringLiteral("tavrin: ") + parser.errorText() + QLatin1Char('\n') + Usage(parser);
    return result;
  }
  if (parser.positionalArguments().size() > 1) {
    result.Exit = true;
    result.ExitCode = 2;
    result.Output = QStringLiteral("tavrin: unexpected argument '") + parser.positionalArguments().at(1) +
                    QStringLiteral("'\n") + Usage(parser);
    return result;
  }
  if (parser.isSet(help)) {
    result.Exit = true;
    result.Output = Usage(parser);
    return result;
  }
  if (parser.isSet(version)) {
    result.Exit = true;
    result.Output = QStringLiteral("tavrin %1\n").arg(QString::fromLatin1(tavrin::Version));
    return result;
  }
  if (parser.isSet(turnTime)) {
    bool number = false;
    const int ms = parser.value(turnTime).toInt(&number);
    if (!number || ms < 1 || ms > MaxTurnTimeMs)
      return Refuse(QStringLiteral("--turn-time takes a number of milliseconds from 1 to %1, not '%2'")
                        .arg(MaxTurnTimeMs)
                        .arg(parser.value(turnTime)));
    result.TurnTimeMs = ms;
  }
  if (parser.isSet(level)) {
    const std::optional<int> n = ParseLevel(parser.value(level).toStdString());
    if (!n) return Refuse(QStringLiteral("--level takes 1, 2, 3 or 4, not '%1'").arg(parser.value(level)));
    if (parser.isSet(engine) && *n != LowestLevel)
      return Refuse(QStringLiteral("--level and --engine cannot be combined: the engine plays instead"));
    result.Level = n;
  }
  if (parser.isSet(rule)) {
    const std::optional<TRule> named = RuleOfName(parser.value(rule).toStdString());
    if (!named)
      return Refuse(QStringLiteral("--rule takes freestyle, standard or renju, not '%1'").arg(parser.value(rule)));
    result.Rule = named;
  }
  if (parser.isSet(seedOption)) {
    bool number = false;
    const uint n = parser.value(seedOption).toUInt(&number);
    if (!number)
      return Refuse(QStringLiteral("--seed takes a number from 0 to 4294967295, not '%1'")
                        .arg(parser.value(seedOption)));
    result.Seed = static_cast<std::uint32_t>(n);
  }
  if (parser.isSet(engine)) {
    const QString path = parser.value(engine);
    const QString found = FindEngine(path);
    if (found.isEmpty()) return Refuse(QStringLiteral("engine '%1' not found").arg(path));
    const QFileInfo file(found);
    if (!file.isFile() || !file.isExecutable())
      return Refuse(QStringLiteral("engine '%1' is not an executable file").arg(path));
    result.Engine = file.absoluteFilePath();
  }
  if (!parser.positionalArguments().isEmpty()) result.File = parser.positionalArguments().first();
  result.Platform = parser.value(QStringLiteral("platform"));
  result.Display = parser.value(QStringLiteral("display"));
  return result;
}

DisplayChoice ChooseDisplay(const CommandLine& Options) {
  const Candidates candidates = CandidatePlatforms(Options);
  QStringList failures;
  for (const QString& platform : candidates.Names) {
    QString failure;
    if (platform == QLatin1String("xcb"))
      failure = X11Problem(Options.Display);
    else if (platform.startsWith(QLatin1String("wayland")))
      failure = WaylandProblem();
    // Any other (offscreen, vnc, eglfs, ...) has no desktop display to look for.
    if (failure.isEmpty()) return {candidates.UserChosen ? QString() : platform, QString()};
    failures << failure;
  }
  // An unset DISPLAY is worth naming only when nothing else was tried.
  if (failures.size() > 1) failures.removeAll(QString::fromLatin1(NoX11Display));
  QString what = failures.join(QStringLiteral(" and "));
  if (failures == QStringList{QString::fromLatin1(NoX11Display)} && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
    what = QStringLiteral("no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  return {QString(), QStringLiteral("tavrin: %1; start it inside a desktop session, or on a virtual X server: "
                                    "Xvfb :99 & DISPLAY=:99 tavrin\n")
                         .arg(what)};
}

}  // namespace tavrin
