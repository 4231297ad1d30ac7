// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The main window against an outside engine: replies that come later, presses
// while the engine thinks, new games during a pending move, faults, automatic
// play and the engine's process ending with the window.
#include <QAction>
#include <QtTest>
#include <memory>
#include <signal.h>

#include "BoardWidget.h"
#include "UnitMainForm.h"
#include "engine_client.h"
#include "engine_player.h"
#include "game_state.h"
#include "ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

const QString FakeEngine = QStringLiteral(FAKE_ENGINE_PATH);
const QString PbrainTavrin = QStringLiteral(PBRAIN_TAVRIN_PATH);

// A shown window whose white is played by `program` with `arguments`.
std::unique_ptr<TMainForm> EngineForm(TRandom& random, const QString& program,
                                      const QStringList& arguments = {}, int turnMs = 1000) {
  auto form = std::make_unique<TMainForm>(random, MakeEnginePlayers({program, arguments, turnMs}));
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) qWarning("main window was not exposed");
  return form;
}

// The client of the engine process that plays white.
TEngineClient& Engine(TMainForm& form) {
  return static_cast<TEnginePlayer&>(*form.Players.White).Client();
}

void Press(TMainForm& form, int x, int y) {
  QTest::mouseClick(form.BoardView, Qt::LeftButton, {}, CellPixel(x, y));
}

bool ProcessGone(qint64 pid) {
  // Reaped children no longer exist; a zombie would still answer signal 0.
  return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0;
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

  // The human's stone shows at once; the reply is drawn when the engine
  // sends it, and presses in between place nothing.
  void replyArrivesLaterAndPressesWaitForIt() {
    TSeededRandom random(1);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("slow:400")});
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
    QCOMPARE(form->Game.Board[12][12], CellEmpty);
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 1);

    // The fake engine plays the first empty cell, column by column.
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][0], CellComputer, 5000);
    QVERIFY(!form->Thinking());
    QCOMPARE(form->BoardView->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(PixelAt(*form, CellPixel(0, 0)), QColor(Qt::white));
    QVERIFY(!form->Game.GameOver);

    // The next press is a move again, answered again.
    Press(*form, 12, 12);
    QCOMPARE(form->Game.Board[12][12], CellHuman);
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][1], CellComputer, 5000);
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
    TSeededRandom random(2);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("slow:600")});
    // Long enough for START: the move is then with the engine, not queued.
    QTest::qWait(300);
    Press(*form, 5, 5);
    QVERIFY(form->Thinking());
    const qint64 thinking = Engine(*form).ProcessId();

    if (command == QLatin1String("user")) {
      form->NUser->trigger();
      QCOMPARE(CountStones(form->Game.Board, CellHuman), 0);
      QVERIFY(!form->Thinking());
      // Long past the dropped reply: nothing was drawn.
      QTest::qWait(1000);
      QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
      Press(*form, 7, 7);
      QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][0], CellComputer, 5000);
      QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
    } else {
      form->NComputer->trigger();
      QCOMPARE(CountStones(form->Game.Board, CellHuman), 0);
      // The engine opens: its stone, and only it, arrives.
      QVERIFY(form->Thinking());
      QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][0], CellComputer, 5000);
      QTest::qWait(800);
      QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
      QCOMPARE(CountStones(form->Game.Board, CellHuman), 0);
    }
    // The busy engine was replaced by a fresh process, and the old one ended.
    QVERIFY(Engine(*form).ProcessId() != thinking);
    QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(thinking), 3000);
  }

  void autoDuringPendingMoveStartsAfresh() {
    TSeededRandom random(3);
    auto form = EngineForm(random, PbrainTavrin);
    form->NComputer->trigger();  // BEGIN pending
    form->NAuto->trigger();
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 1);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
    QTRY_VERIFY_WITH_TIMEOUT(form->Game.GameOver, 60000);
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
    const auto row = [](const char* name, const char* mode, EngineFault kind, QString words) {
      QTest::newRow(name) << QString::fromLatin1(mode) << kind << words;
    };
    // Where the engine said nothing, the box names the engine's program.
    row("dies", "die", EngineFault::Died, FakeEngine);
    row("error", "error", EngineFault::EngineError, QStringLiteral("cannot think today"));
    row("garbage", "garbage", EngineFault::Garbage,
        QStringLiteral("I think I will play in the middle"));
    row("off board", "offboard", EngineFault::InvalidMove, QStringLiteral("20,5（棋盘外）"));
    row("occupied", "occupied", EngineFault::InvalidMove, QStringLiteral("J11"));
    row("silent", "silent", EngineFault::Timeout, FakeEngine);
  }
  void faultShowsBoxAndEndsGame() {
    QFETCH(QString, mode);
    QFETCH(EngineFault, kind);
    QFETCH(QString, words);
    TSeededRandom random(4);
    // A short turn time: the silent engine times out after 2 x 100 + 1000 ms.
    auto form = EngineForm(random, FakeEngine, {mode}, 100);
    TBoxCatcher boxes;
    Press(*form, 9, 9);
    const qint64 pid = Engine(*form).ProcessId();
    QVERIFY(pid > 0);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.Seen().size(), size_t{1}, 10000);
    QCOMPARE(boxes.Seen()[0].Text, FaultText(kind, words));
    QVERIFY(boxes.Seen()[0].OkButton);
    QVERIFY(form->Game.GameOver);
    QVERIFY(!form->ShanShuoTimer.isActive());
    QVERIFY(!form->Thinking());
    QVERIFY(!Engine(*form).Running());
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
    QTRY_VERIFY_WITH_TIMEOUT(ProcessGone(pid), 3000);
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
    QTRY_COMPARE_WITH_TIMEOUT(boxes.Seen().size(), size_t{1}, 10000);
    QCOMPARE(boxes.Seen()[0].Text,
             FaultText(EngineFault::StartRefused, QStringLiteral("board size not supported")));
    QVERIFY(form->Game.GameOver);
  }

  // The window's own menu and About keep working while the engine thinks,
  // and the reply still arrives.
  void menuAndAboutWorkWhileEngineThinks() {
    TSeededRandom random(6);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("slow:700")});
    Press(*form, 9, 9);
    QVERIFY(form->Thinking());
    form->NGC->trigger();
    QCOMPARE(PixelAt(*form, QPoint(5, 5)), QColor(167, 166, 170));
    QVERIFY(form->Thinking());

    // About opens while the engine thinks; the reply is drawn behind it.
    bool aboutSeen = false;
    bool replyBehindAbout = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      aboutSeen = true;
      replyBehindAbout = form->Game.Board[0][0] == CellComputer;
      if (replyBehindAbout || clock.elapsed() > 5000) modal->close();
    });
    poll.start(20);
    form->NAbout->trigger();
    poll.stop();
    QVERIFY(aboutSeen);
    QVERIFY(replyBehindAbout);
    QVERIFY(!form->Thinking());
  }

  // Against pbrain-tavrin: each press is answered by exactly one white stone,
  // and the game is the position the engine was told.
  void playsAgainstPbrainTavrin() {
    TSeededRandom random(7);
    auto form = EngineForm(random, PbrainTavrin);
    const Point moves[] = {{9, 9}, {10, 10}, {3, 16}, {15, 2}};
    int white = 0;
    for (Point p : moves) {
      if (form->Game.GameOver || form->Game.Board[p.X][p.Y] != CellEmpty) break;
      Press(*form, p.X, p.Y);
      QCOMPARE(form->Game.Board[p.X][p.Y], CellHuman);
      ++white;
      QTRY_COMPARE_WITH_TIMEOUT(CountStones(form->Game.Board, CellComputer), white, 5000);
      QVERIFY(!form->Thinking());
      QVERIFY(Engine(*form).Board() == form->Game.Board);
    }
    QCOMPARE(white, 4);
  }

  // Automatic play by the engine returns to the event loop at once, draws the
  // moves as they come and ends like the built-in automatic play.
  void automaticPlayByEngine() {
    TSeededRandom random(8);
    auto form = EngineForm(random, PbrainTavrin);
    TBoxCatcher boxes;
    TPaintWatch paints(form->BoardView);
    form->NAuto->trigger();
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 1);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
    QVERIFY(form->Thinking());
    QTRY_VERIFY_WITH_TIMEOUT(form->Game.GameOver, 60000);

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

  void automaticPlayShowsEachMove() {
    TSeededRandom random(9);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("slow:300")});
    form->NAuto->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(CountStones(form->Game.Board, CellComputer), 1, 5000);
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 1);
    QCOMPARE(PixelAt(*form, CellPixel(0, 0)), QColor(Qt::white));
    QTRY_COMPARE_WITH_TIMEOUT(CountStones(form->Game.Board, CellHuman), 2, 5000);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
    form->NUser->trigger();
    QVERIFY(!form->Thinking());
  }

  // Undo and redo wait while the engine thinks; after an undo the engine is
  // told the whole position (BOARD) with the next human move.
  void undoWaitsForTheEngineAndResendsThePosition() {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("engine.log"));
    TSeededRandom random(11);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("slow:300"), log});
    Press(*form, 9, 9);
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][0], CellComputer, 5000);
    Press(*form, 9, 10);
    QVERIFY(form->Thinking());
    form->UndoAction->trigger();
    QCOMPARE(form->Game.Board[9][10], CellHuman);
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][1], CellComputer, 5000);

    form->UndoAction->trigger();
    QCOMPARE(form->Game.Board[9][10], CellEmpty);
    QCOMPARE(form->Game.Board[0][1], CellEmpty);
    Press(*form, 12, 12);
    // The fake engine, told the whole position, plays its first empty cell.
    QTRY_COMPARE_WITH_TIMEOUT(form->Game.Board[0][1], CellComputer, 5000);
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

  // No engine outlives the window, also one busy thinking.
  void closingTheWindowEndsTheEngine() {
    TSeededRandom random(10);
    auto form = EngineForm(random, FakeEngine, {QStringLiteral("silent")});
    Press(*form, 9, 9);
    QTRY_VERIFY(Engine(*form).ProcessId() > 0);
    const qint64 pid = Engine(*form).ProcessId();
    QElapsedTimer clock;
    clock.start();
    form.reset();
    QVERIFY(ProcessGone(pid));
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
  }
};

QTEST_MAIN(TestEnginePlay)
#include "tst_engine_play.moc"
