// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The main window against an outside engine: replies that come later, presses
// while the engine thinks, new games during a pending move, faults, automatic
// play and the engine's process ending with the window.
#include <QAction>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <iterator>
#include <memory>
#include <signal.h>

#include "ui/BoardWidget.h"
#include "ui/BoardRender.h"
#include "ui/HelpDialog.h"
#include "ui/UnitMainForm.h"
#include "client/engine_client.h"
#include "client/engine_player.h"
#include "game/game_state.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

const QString FakeEngine = QStringLiteral(FAKE_ENGINE_PATH);
const QString PbrainTavrin = QStringLiteral(PBRAIN_TAVRIN_PATH);

// The turn time the windows here give their engine: the client's timeout
// (twice that plus a second) is then only a guard, and a busy machine never
// turns a late reply into a fault. The timeout test sets its own.
constexpr int RelaxedTurnMs = 30000;

// A shown window whose white is played by `program` with `arguments`.
std::unique_ptr<TMainForm> EngineForm(TRandom& random, const QString& program,
                                      const QStringList& arguments = {}, int turnMs = RelaxedTurnMs) {
  TEngineSettings settings{program, arguments, turnMs};
  settings.StartTimeoutMs = GuardMs;
  auto form = std::make_unique<TMainForm>(random, MakeEnginePlayers(settings));
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) qWarning("main window was not exposed");
  return form;
}

// The client of the engine process that plays `side`: white, or black in
// automatic play.
TEngineClient& Engine(TMainForm& form, CellCode side = CellComputer) {
  TPlayer& player = side == CellComputer ? *form.Players.White : *form.Players.Black;
  return static_cast<TEnginePlayer&>(player).Client();
}

void Press(TMainForm& form, int x, int y) {
  QTest::mouseClick(form.BoardView, Qt::LeftButton, {}, CellPixel(x, y));
}

bool ProcessGone(qint64 pid) {
  // Reaped children no longer exist; a zombie would still answer signal 0.
  return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0;
}

// The state letter of a process as /proc tells it (R, S, T for stopped...),
// or 0 when there is no such process.
char ProcessState(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  const qsizetype name = text.lastIndexOf(')');  // the state follows the name
  return name >= 0 && name + 2 < text.size() ? text[name + 2] : 0;
}

// Stops the engine's process where it stands, so that it thinks until
// ResumeEngine: a move asked for meanwhile waits, unread, in its input.
// True once the process is seen stopped.
bool HoldEngine(qint64 pid) {
  if (pid <= 0 || ::kill(static_cast<pid_t>(pid), SIGSTOP) != 0) return false;
  return QTest::qWaitFor([&] { return ProcessState(pid) == 'T'; }, GuardMs);
}

void ResumeEngine(qint64 pid) {
  if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGCONT);
}

// Waits until white's client has taken the fake engine's answer to ABOUT,
// which follows START and the settings, and returns the engine's process id
// (0 when that never came): a move asked for from then on goes straight to
// the engine.
qint64 ReadyEngine(TMainForm& form) {
  if (!QTest::qWaitFor([&] { return !Engine(form).EngineName().isEmpty(); }, GuardMs)) return 0;
  return Engine(form).ProcessId();
}

QColor PixelAt(TMainForm& form, QPoint at) {
  return form.BoardView->grab().toImage().pixelColor(at);
}

}  // namespace

class TestEnginePlay : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(QFileInfo(FakeEngine).isExecutable());
    QVERIFY(QFileInfo(PbrainTavrin).isExecutable());
  }

  // With an outside engine, 难度 holds one item: the engine's name once its
  // ABOUT reply has come, checked and out of reach. The help names it too.
  void levelMenuNamesTheEngine() {
    TSeededRandom random(1);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("good")});
    QCOMPARE(form->NLevel->actions().size(), 1);
    QAction* item = form->NLevel->actions().first();
    QVERIFY(item->isChecked() && !item->isEnabled());
    QVERIFY(ReadyEngine(*form) > 0);
    emit form->NGame->aboutToShow();
    QCOMPARE(item->text(), QStringLiteral("Fake Engine"));
    QVERIFY(THelpDialog::HelpText(form->PlayingName(), true).contains(QStringLiteral("Fake Engine")));
    // Levels are not the engine's to change.
    form->ChooseLevel(4);
    QCOMPARE(form->NLevel->actions().size(), 1);
    QVERIFY(item->isChecked());
  }

  // The engine's name is shown as it is written: no mnemonic from its &, no
  // markup.
  void engineNameShownAsWritten() {
    const QString name = QStringLiteral("R&D <b>Engine</b>");
    TSeededRandom random(1);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("name:") + name});
    QVERIFY(ReadyEngine(*form) > 0);
    emit form->NGame->aboutToShow();
    const QString caption = form->NLevel->actions().first()->text();
    QVERIFY(QKeySequence::mnemonic(caption).isEmpty());
    QCOMPARE(QString(caption).replace(QStringLiteral("&&"), QStringLiteral("&")), name);
    QVERIFY(THelpDialog::HelpText(form->PlayingName(), true).contains(name));
  }

  // Whatever the engine says shows in its fault's box as it is written,
  // never as markup, and the box stays on the screen with its OK button.
  void engineWordsShownPlainlyOnTheScreen_data() {
    QTest::addColumn<QString>("words");
    QTest::newRow("picture") << QStringLiteral(R"(<img src="none" width="1500" height="1000"> cannot think)");
    QTest::newRow("bold") << QStringLiteral("<b>engine</b> cannot think");
    QTest::newRow("long word") << QString(1000, QLatin1Char('x'));
  }
  void engineWordsShownPlainlyOnTheScreen() {
    QFETCH(QString, words);
    TSeededRandom random(4);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("error:") + words});
    Qt::TextFormat format = Qt::AutoText;
    QRect box;
    QRect ok;
    TBoxCatcher boxes([&](QMessageBox& shown) {
      format = shown.textFormat();
      box = shown.frameGeometry();
      QAbstractButton* button = shown.button(QMessageBox::Ok);
      ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    });
    Press(*form, 9, 9);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.Seen().size(), size_t{1}, GuardMs);
    QCOMPARE(format, Qt::PlainText);
    const QString shown = QString(boxes.Seen()[0].Text).remove(QChar(0x200B));
    QVERIFY2(shown.startsWith(FaultText(EngineFault::EngineError, {})), qPrintable(shown));
    QVERIFY2(shown.contains(words.left(100)), qPrintable(shown));
    const QRect screen = form->screen()->availableGeometry();
    const QString where = QStringLiteral("box %1,%2 %3x%4 on %5x%6")
                              .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                              .arg(screen.width()).arg(screen.height());
    QVERIFY2(screen.contains(box) && box.width() < screen.width(), qPrintable(where));
    QVERIFY2(box.contains(ok), qPrintable(where));
  }

  // The human's stone shows at once; the reply is drawn when the engine
  // sends it, and presses in between place nothing.
  void replyArrivesLaterAndPressesWaitForIt() {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("engine.log"));
    TSeededRandom random(1);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("good"), log});
    const qint64 pid = ReadyEngine(*form);
    QVERIFY(HoldEngine(pid));
    Press(*form, 9, 9);
    QCOMPARE(form->Game.Board[9][9], CellHuman);
    QVERIFY(form->Thinking());
    // The pointer over the board tells that the engine thinks.
    QCOMPARE(form->BoardView->cursor().shape(), Qt::BusyCursor);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
    // Black on screen before white exists.
    QCOMPARE(PixelAt(*form, CellPixel(9, 9)), QColor(Qt::black));

    Press(*form, 12, 12);
    Press(*form, 0, 0);
    QVERIFY(Settle());
    QCOMPARE(form->Game.Board[12][12], CellEmpty);
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 1);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
    QVERIFY(form->Thinking());

    // The fake engine plays the first empty cell, column by column.
    ResumeEngine(pid);
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][0], CellComputer, GuardMs);
    QVERIFY(!form->Thinking());
    QCOMPARE(form->BoardView->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(PixelAt(*form, CellPixel(0, 0)), QColor(Qt::white));
    QVERIFY(!form->Game.GameOver);

    // The next press is a move again, answered again.
    Press(*form, 12, 12);
    QCOMPARE(form->Game.Board[12][12], CellHuman);
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][1], CellComputer, GuardMs);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 2);
  }

  // "用户先", "计算机先" and "自动下棋" during a pending move drop that move:
  // it is never drawn, and the new game goes on against the engine.
  void newGameDuringPendingMoveDropsIt_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("user first") << QStringLiteral("user");
    QTest::newRow("computer first") << QStringLiteral("computer");
  }
  void newGameDuringPendingMoveDropsIt() {
    QFETCH(QString, command);
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("engine.log"));
    TSeededRandom random(2);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("good"), log});
    // START answered: the move then goes to the engine, not into the
    // client's queue; held, the engine cannot answer it yet.
    const qint64 thinking = ReadyEngine(*form);
    QVERIFY(HoldEngine(thinking));
    Press(*form, 5, 5);
    QVERIFY(form->Thinking());
    QCOMPARE(Engine(*form).ProcessId(), thinking);

    if (command == QLatin1String("user")) {
      form->NUser->trigger();
      QCOMPARE(CountStones(form->Game.Board, CellHuman), 0);
      QVERIFY(!form->Thinking());
      // Let go, the old engine answers the dropped move (unless the client's
      // kill comes first), reads END and ends: nothing was drawn.
      ResumeEngine(thinking);
      QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(thinking), GuardMs);
      QVERIFY(Settle());
      QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
      Press(*form, 7, 7);
      QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][0], CellComputer, GuardMs);
      QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
    } else {
      form->NComputer->trigger();
      QCOMPARE(CountStones(form->Game.Board, CellHuman), 0);
      // The engine opens: its stone, and only it, arrives.
      QVERIFY(form->Thinking());
      ResumeEngine(thinking);
      QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][0], CellComputer, GuardMs);
      QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(thinking), GuardMs);
      QVERIFY(Settle());
      QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
      QCOMPARE(CountStones(form->Game.Board, CellHuman), 0);
    }
    // The busy engine was replaced by a fresh process, and the old one ended.
    QVERIFY(Engine(*form).ProcessId() != thinking);
    QVERIFY(ProcessGone(thinking));
  }

  void autoDuringPendingMoveStartsAfresh() {
    TSeededRandom random(3);
    auto form = EngineForm(random, PbrainTavrin, {QStringLiteral("--seed"), QStringLiteral("3")});
    form->NComputer->trigger();  // BEGIN pending
    form->NAuto->trigger();
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 1);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
    QTRY_VERIFY_WITH_TIMEOUT(form->Game.GameOver, GuardMs);
    const int black = CountStones(form->Game.Board, CellHuman);
    const int white = CountStones(form->Game.Board, CellComputer);
    QVERIFY(black == white || black == white + 1);
  }

  // Every fault: a box in Chinese naming it, the game over with nothing
  // blinking, the engine ended; "用户先" then plays against a fresh engine.
  void faultShowsBoxAndEndsGame_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<EngineFault>("kind");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("turnMs");
    const auto row = [](const char* name, const char* mode, EngineFault kind, QString words,
                        int turnMs = RelaxedTurnMs) {
      QTest::newRow(name) << QString::fromLatin1(mode) << kind << words << turnMs;
    };
    // Where the engine said nothing, the box names the engine's program.
    row("dies", "die", EngineFault::Died, FakeEngine);
    row("error", "error", EngineFault::EngineError, QStringLiteral("cannot think today"));
    row("garbage", "garbage", EngineFault::Garbage,
        QStringLiteral("I think I will play in the middle"));
    row("off board", "offboard", EngineFault::InvalidMove, QStringLiteral("20,5（棋盘外）"));
    row("occupied", "occupied", EngineFault::InvalidMove, QStringLiteral("J11"));
    // A short turn time: the engine that never answers times out after
    // 2 x 100 + 1000 ms. The others answer at once and have all the time.
    row("silent", "silent", EngineFault::Timeout, FakeEngine, 100);
  }
  void faultShowsBoxAndEndsGame() {
    QFETCH(QString, mode);
    QFETCH(EngineFault, kind);
    QFETCH(QString, words);
    QFETCH(int, turnMs);
    TSeededRandom random(4);
    auto form = EngineForm(random, FakeEngine, {mode}, turnMs);
    TBoxCatcher boxes;
    Press(*form, 9, 9);
    const qint64 pid = Engine(*form).ProcessId();
    QVERIFY(pid > 0);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.Seen().size(), size_t{1}, GuardMs);
    QCOMPARE(boxes.Seen()[0].Text, FaultText(kind, words));
    QVERIFY(boxes.Seen()[0].OkButton);
    QVERIFY(form->Game.GameOver);
    QVERIFY(!form->ShanShuoTimer.isActive());
    QVERIFY(!form->Thinking());
    QVERIFY(!Engine(*form).Running());
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
    QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(pid), GuardMs);
    // Presses after the fault change nothing.
    Press(*form, 3, 3);
    QCOMPARE(form->Game.Board[3][3], CellEmpty);

    form->NUser->trigger();
    QVERIFY(!form->Game.GameOver);
    QVERIFY(Engine(*form).Running());
    QVERIFY(Engine(*form).ProcessId() != pid);
  }

  void engineRefusingStartShowsBox() {
    TSeededRandom random(5);
    TBoxCatcher boxes;
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("refuse")});
    QTRY_COMPARE_WITH_TIMEOUT(boxes.Seen().size(), size_t{1}, GuardMs);
    QCOMPARE(boxes.Seen()[0].Text,
             FaultText(EngineFault::StartRefused, QStringLiteral("board size not supported")));
    QVERIFY(form->Game.GameOver);
  }

  // The window's own menu and About keep working while the engine thinks,
  // and the reply still arrives.
  void menuAndAboutWorkWhileEngineThinks() {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("engine.log"));
    TSeededRandom random(6);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("good"), log});
    const qint64 pid = ReadyEngine(*form);
    QVERIFY(HoldEngine(pid));
    Press(*form, 9, 9);
    QVERIFY(form->Thinking());
    form->NGC->trigger();
    QCOMPARE(PixelAt(*form, QPoint(5, 5)), QColor(167, 166, 170));
    QVERIFY(form->Thinking());

    // About opens while the engine thinks; the engine is let go only then,
    // and its reply is drawn behind the dialog.
    bool aboutSeen = false;
    bool replyBehindAbout = false;
    QDeadlineTimer guard(GuardMs);
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      if (!aboutSeen) ResumeEngine(pid);
      aboutSeen = true;
      replyBehindAbout = form->Game.Board[0][0] == CellComputer;
      if (replyBehindAbout || guard.hasExpired()) modal->close();
    });
    poll.start(20);
    form->NAbout->trigger();
    poll.stop();
    QVERIFY(aboutSeen);
    QVERIFY(replyBehindAbout);
    QVERIFY(!form->Thinking());
  }

  // Against pbrain-tavrin: each press is answered by exactly one white stone,
  // and the game is the position the engine was told. Black's moves come
  // from the position, the first of these cells still empty, so whatever the
  // engine answers, black plays four times.
  void playsAgainstPbrainTavrin() {
    TSeededRandom random(7);
    auto form = EngineForm(random, PbrainTavrin, {QStringLiteral("--seed"), QStringLiteral("7")});
    const Point cells[] = {{9, 9}, {10, 10}, {3, 16}, {15, 2}, {16, 15}, {2, 4}, {12, 6}, {6, 12}};
    for (int white = 1; white <= 4; ++white) {
      QVERIFY(!form->Game.GameOver);
      const Point* p = std::find_if(std::begin(cells), std::end(cells),
                                    [&](Point c) { return form->Game.Board[c.X][c.Y] == CellEmpty; });
      QVERIFY(p != std::end(cells));
      Press(*form, p->X, p->Y);
      QCOMPARE(form->Game.Board[p->X][p->Y], CellHuman);
      QTRY_COMPARE_WITH_TIMEOUT(CountStones(form->Game.Board, CellComputer), white, GuardMs);
      QCOMPARE(CountStones(form->Game.Board, CellHuman), white);
      QVERIFY(!form->Thinking());
      QVERIFY(Engine(*form).Board() == form->Game.Board);
    }
  }

  // Under renju the window tells the engine the rule and the 15 lines: with
  // 计算机先 pbrain-tavrin opens with black, and every press of the human's
  // white is answered by one black stone on the 15 lines.
  void playsRenjuAsBlackAgainstPbrainTavrin() {
    TSeededRandom random(7);
    auto form = EngineForm(random, PbrainTavrin, {QStringLiteral("--seed"), QStringLiteral("7")});
    form->PlayRuleForThisRun(TRule::Renju);
    form->NComputer->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(CountStones(form->Game.Board, CellBlack), 1, GuardMs);
    QCOMPARE(form->Match.HumanSide(), CellWhite);
    const TBoardGeometry grid = GeometryOf(15);
    const Point cells[] = {{3, 3}, {11, 11}, {3, 11}, {11, 3}, {0, 14}, {14, 0}};
    for (int white = 1; white <= 3; ++white) {
      const Point* p = std::find_if(std::begin(cells), std::end(cells),
                                    [&](Point c) { return form->Game.Board[c.X][c.Y] == CellEmpty; });
      QVERIFY(p != std::end(cells));
      QTest::mouseClick(form->BoardView, Qt::LeftButton, {},
                        QPoint(static_cast<int>(grid.StoneCentre(p->X)), static_cast<int>(grid.StoneCentre(p->Y))));
      QCOMPARE(form->Game.Board[p->X][p->Y], CellWhite);
      QTRY_COMPARE_WITH_TIMEOUT(CountStones(form->Game.Board, CellBlack), white + 1, GuardMs);
      QCOMPARE(CountStones(form->Game.Board, CellWhite), white);
      ForEachCell([&](int x, int y) {
        if (form->Game.Board[x][y] != CellEmpty) QVERIFY(OnBoardOfSize({x, y}, 15));
      });
    }
  }

  // Automatic play by the engine returns to the event loop at once, draws the
  // moves as they come and ends like the built-in automatic play.
  void automaticPlayByEngine() {
    TSeededRandom random(8);
    auto form = EngineForm(random, PbrainTavrin, {QStringLiteral("--seed"), QStringLiteral("8")});
    TBoxCatcher boxes;
    TPaintWatch paints(form->BoardView);
    form->NAuto->trigger();
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 1);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
    QVERIFY(form->Thinking());
    QTRY_VERIFY_WITH_TIMEOUT(form->Game.GameOver, GuardMs);

    QVERIFY(boxes.Seen().empty());
    QVERIFY(!Engine(*form).Running());
    const bool blinking = form->ShanShuoTimer.isActive();
    form->ShanShuoTimer.stop();
    if (form->Game.BlinkHidden) form->Game.Blink();
    const int black = CountStones(form->Game.Board, CellHuman);
    const int white = CountStones(form->Game.Board, CellComputer);
    // A five blinks; a game without one ends only on a full board.
    QCOMPARE(form->Game.CheckFive(false), blinking);
    if (blinking)
      QCOMPARE(black, form->Game.Winner == CellHuman ? white + 1 : white);
    else
      QCOMPARE(black + white, BoardSize * BoardSize);
    // At least one redraw for every move.
    QVERIFY(paints.Count() >= black + white - 1);
  }

  // Each side's move is drawn when that side's engine sends it, while the
  // other side's engine still thinks.
  void automaticPlayShowsEachMove() {
    TSeededRandom random(9);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("good")});
    form->NAuto->trigger();
    // Black's engine (started by the new game) is held before it is asked.
    const qint64 black = Engine(*form, CellHuman).ProcessId();
    QVERIFY(HoldEngine(black));
    QTRY_COMPARE_WITH_TIMEOUT(CountStones(form->Game.Board, CellComputer), 1, GuardMs);
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 1);
    QCOMPARE(PixelAt(*form, CellPixel(0, 0)), QColor(Qt::white));
    QVERIFY(form->Thinking());

    // Now white's engine is held, and black's answers.
    const qint64 white = Engine(*form).ProcessId();
    QVERIFY(HoldEngine(white));
    ResumeEngine(black);
    QTRY_COMPARE_WITH_TIMEOUT(CountStones(form->Game.Board, CellHuman), 2, GuardMs);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
    QVERIFY(form->Thinking());
    form->NUser->trigger();
    QVERIFY(!form->Thinking());
    ResumeEngine(white);
  }

  // Undo and redo wait while the engine thinks; after an undo the engine is
  // told the whole position (BOARD) with the next human move.
  void undoWaitsForTheEngineAndResendsThePosition() {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("engine.log"));
    TSeededRandom random(11);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("good"), log});
    Press(*form, 9, 9);
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][0], CellComputer, GuardMs);
    const qint64 pid = Engine(*form).ProcessId();
    QVERIFY(HoldEngine(pid));
    Press(*form, 9, 10);
    QVERIFY(form->Thinking());
    form->UndoAction->trigger();
    QCOMPARE(form->Game.Board[9][10], CellHuman);
    QCOMPARE(form->Game.Board[0][1], CellEmpty);
    ResumeEngine(pid);
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][1], CellComputer, GuardMs);

    form->UndoAction->trigger();
    QCOMPARE(form->Game.Board[9][10], CellEmpty);
    QCOMPARE(form->Game.Board[0][1], CellEmpty);
    Press(*form, 12, 12);
    // The fake engine, told the whole position, plays its first empty cell.
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][1], CellComputer, GuardMs);
    QVERIFY(Engine(*form).Board() == form->Game.Board);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray told = file.readAll().replace('\r', "");
    const qsizetype board = told.lastIndexOf("BOARD\n");
    QVERIFY2(board > told.lastIndexOf("TURN"), told.constData());
    QCOMPARE(told.mid(board), QByteArray("BOARD\n0,0,1\n9,9,2\n12,12,2\nDONE\n"));

    // Redo puts back nothing now: the new move cleared it.
    form->RedoAction->trigger();
    QCOMPARE(form->Game.Board[9][10], CellEmpty);
  }

  // 退出 while an engine's fault is being reported: as its box shows, or as
  // the engine is declared failed, before the box. The program's loop ends;
  // the window is not destroyed under a box, and raises none once closing.
  void exitWhileFaultIsReported_data() {
    QTest::addColumn<bool>("boxShown");
    QTest::newRow("box shown") << true;
    QTest::newRow("fault declared") << false;
  }
  void exitWhileFaultIsReported() {
    QFETCH(bool, boxShown);
    TSeededRandom random(13);
    // Stops answering: the client declares it failed after 2 x 100 + 1000 ms.
    TEngineSettings settings{FakeEngine, {QStringLiteral("silent")}, 100};
    settings.StartTimeoutMs = GuardMs;
    QPointer<TMainForm> form = new TMainForm(random, MakeEnginePlayers(settings));
    if (!boxShown)
      connect(&Engine(*form), &TEngineClient::Failed, form, [&] { form->NExit->trigger(); });
    const TExitRun run = ExitWhileBoxShows(*form, [&] { Press(*form, 9, 9); });
    QVERIFY(run.Ended);
    QCOMPARE(run.Boxes, boxShown ? 1 : 0);
    QVERIFY(!form.isNull());
    QVERIFY(form->Game.GameOver);
    QVERIFY(form->findChildren<QDialog*>().isEmpty());
    delete form;
  }

  // No engine outlives the window, also one busy thinking that ignores END:
  // the window ends it after a short grace, never waiting for its move.
  void closingTheWindowEndsTheEngine() {
    TSeededRandom random(10);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("silent")});
    Press(*form, 9, 9);
    QTRY_VERIFY_WITH_TIMEOUT(Engine(*form).ProcessId() > 0, GuardMs);
    const qint64 pid = Engine(*form).ProcessId();
    QElapsedTimer clock;
    clock.start();
    form.reset();
    QVERIFY(ProcessGone(pid));
    // A guard, far below the client's move timeout (61 s here).
    QVERIFY2(clock.elapsed() < GuardMs / 2, qPrintable(QString::number(clock.elapsed())));
  }
};

QTEST_MAIN(TestEnginePlay)
#include "tst_engine_play.moc"
