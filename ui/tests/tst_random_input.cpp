// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Thousands of random presses and menu commands against the window, with the
// game's rules checked after each one.
#include <QtTest>
#include <memory>
#include <optional>
#include <random>

#include "ui/BoardRender.h"
#include "ui/BoardWidget.h"
#include "ui/UnitMainForm.h"
#include "game/game_state.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

// Records which command began the current game. The turn checks depend on it: with Computer white
// places the first stone, with Human and Automatic black does.
enum class TOpening { Human, Computer, Automatic };

// The board as it is with a blinking five shown.
BoardGrid Shown(const TGameState& game) {
  // Works on a copy, so the game itself is untouched. Without the five cells put back, k = 0 to 4
  // from WinStart, a hidden blink phase would look like five stones taken off the board.
  BoardGrid board = game.Board;
  if (game.BlinkHidden)
    for (int k = 0; k < 5; ++k) {
      const Point p = Along(game.WinStart, game.WinDirection, k);
      board[p.X][p.Y] = game.Winner;
    }
  return board;
}

bool Full(const BoardGrid& board) { return CountStones(board, CellEmpty) == 0; }

}  // namespace

// A step takes a snapshot, does one random thing, compares the result with the snapshot and then
// checks the whole position. No expected game is stored: what must hold follows from the snapshot
// and from who opened.
class TestRandomInput : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void randomPressesAndCommandsKeepTheRules_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("steps");
#ifdef TAVRIN_SANITIZED_BUILD
    // Every redraw allocates a fresh 1 MB picture, which the sanitizer's
    // allocator maps and unmaps each time: fewer steps keep the run short.
    constexpr int steps = 600;
#else
    constexpr int steps = 1500;
#endif
    // The u suffix matters: the streamed value must have the column's type, unsigned, or the row
    // is rejected.
    QTest::newRow("seed 1") << 1u << steps;
    QTest::newRow("seed 2") << 2u << steps;
    QTest::newRow("seed 3") << 3u << steps;
  }

  void randomPressesAndCommandsKeepTheRules() {
    QFETCH(unsigned, seed);
    QFETCH(int, steps);
    TSeededRandom random(seed);
    // A second generator, apart from the one handed to the window, so numbers drawn by the game do
    // not shift the choice of presses and commands.
    std::mt19937 pick(seed * 7919u);
    auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); };

    auto form = std::make_unique<TMainForm>(random);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    TGameState& game = form->Game;
    TBoxCatcher boxes;
    // A fresh window counts as a game opened by the human; the turn checks need this before the
    // first menu command.
    TOpening opening = TOpening::Human;
    int games = 0;
    int wins = 0;
    int presses = 0;

    for (int step = 0; step < steps; ++step) {
      const QString at = QStringLiteral("step %1").arg(step);
      const BoardGrid before = Shown(game);
      const bool overBefore = game.GameOver;
      const std::size_t boxesBefore = boxes.Seen().size();
      int roll = chance(1000);
      // 900 lies in the menu command range, 860 to 959. Without this a finished game would mostly
      // collect refused presses.
      if (overBefore && chance(4) == 0) roll = 900;  // leave a finished game now and then

      if (roll < 860) {
        // A press anywhere on the client area, any button, sometimes doubled.
        ++presses;
        // One press in eight goes to the left or right edge, x 0 to 24 or 525 to 549, where the
        // margins are; the rest spread over 0 to 549.
        const int X = chance(8) == 0 ? (chance(2) ? chance(25) : 525 + chance(25)) : chance(550);
        const int Y = chance(550);
        static constexpr Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[chance(3)];
        // The button and the doubling are left out of the checks below, so the middle button must
        // play like the left one, and a double click must still place a single black stone.
        if (chance(10) == 0)
          QTest::mouseDClick(form->BoardView, button, {}, QPoint(X, Y));
        else
          QTest::mouseClick(form->BoardView, button, {}, QPoint(X, Y));

        const int x = tavrin::CellAtPixel(X);
        const int y = tavrin::CellAtPixel(Y);
        const BoardGrid after = Shown(game);
        // OnBoard has to come before the lookup in `before`, since a press in the margin can give
        // indexes outside the grid.
        if (overBefore || !OnBoard(x, y) || before[x][y] != CellEmpty) {
          QVERIFY2(after == before, qPrintable(at));
          QCOMPARE(game.GameOver, overBefore);
          QCOMPARE(boxes.Seen().size(), boxesBefore);
        } else {
          // Nothing waits between the press and this check, so the computer's reply must be on the
          // board by the time the click returns.
          QVERIFY2(after[x][y] == CellHuman, qPrintable(at));
          BoardGrid withBlack = before;
          withBlack[x][y] = CellHuman;
          int added = 0;
          ForEachCell([&](int cx, int cy) {
            if (after[cx][cy] == withBlack[cx][cy]) return;
            // The other cells may differ from the snapshot only by a white stone on an empty
            // square; `added` counts these replies.
            QVERIFY2(withBlack[cx][cy] == CellEmpty && after[cx][cy] == CellComputer, qPrintable(at));
            ++added;
          });
          if (FindFive(withBlack)) {
            QVERIFY2(added == 0, qPrintable(at));
            QVERIFY2(game.GameOver, qPrintable(at));
            QCOMPARE(boxes.Seen().size(), boxesBefore + 1);
            QCOMPARE(boxes.Seen().back().Text, QStringLiteral("您赢了"));
            ++wins;
          } else {
            // No reply is accepted only when black's stone took the last empty square. Such a full
            // board without a five does not end a game played by presses.
            QVERIFY2(added == 1 || Full(withBlack), qPrintable(at));
            const bool computerFive = FindFive(after).has_value();
            QCOMPARE(game.GameOver, computerFive);
            QCOMPARE(boxes.Seen().size(), boxesBefore + (computerFive ? 1 : 0));
            if (computerFive) {
              QCOMPARE(boxes.Seen().back().Text, QStringLiteral("计算机赢了"));
              ++wins;
            }
          }
        }
      } else if (roll < 960) {
        const int command = chance(3);
        if (command == 0) {
          form->NUser->trigger();
          opening = TOpening::Human;
        } else if (command == 1) {
          form->NComputer->trigger();
          opening = TOpening::Computer;
        } else {
          form->NAuto->trigger();
          opening = TOpening::Automatic;
          QCOMPARE(boxes.Seen().size(), boxesBefore);
          QVERIFY2(game.GameOver, qPrintable(at));
          // Reads the raw board, so this also needs the winning five to be visible when the
          // command returns.
          QVERIFY2(FindFive(game.Board).has_value() == form->ShanShuoTimer.isActive(), qPrintable(at));
        }
        ++games;
        if (opening != TOpening::Automatic) {
          QVERIFY(!game.GameOver);
          QVERIFY(!game.BlinkHidden);
          QVERIFY(!form->ShanShuoTimer.isActive());
          const int whites = CountStones(game.Board, CellComputer);
          QCOMPARE(CountStones(game.Board, CellHuman), 0);
          QCOMPARE(whites, opening == TOpening::Computer ? 1 : 0);
        }
      } else if (roll < 990) {
        QAction* colours[] = {form->NNC, form->NPC, form->NGC};
        colours[chance(3)]->trigger();
        QVERIFY2(Shown(game) == before, qPrintable(at));
        QCOMPARE(game.GameOver, overBefore);
      } else {
        // Time passes: a blink tick when the game is over, and whatever
        // events are waiting.
        if (form->ShanShuoTimer.isActive()) {
          const bool hidden = game.BlinkHidden;
          // The tick is called directly instead of waiting for the timer, so the flip can be
          // checked at once.
          form->ShanShuoTimerTimer();
          QCOMPARE(game.BlinkHidden, !hidden);
        }
        QCoreApplication::processEvents();
        QVERIFY2(Shown(game) == before, qPrintable(at));
      }

      // After every step: the stone counts follow the turns, and the game is
      // over exactly when a side has five or an automatic game filled the board.
      const BoardGrid now = Shown(game);
      const int blacks = CountStones(now, CellHuman);
      const int whites = CountStones(now, CellComputer);
      // Lead of the side that opened. A press and its reply leave it unchanged: 1 after the
      // computer's opening, 0 when the human opens.
      const int lead = opening == TOpening::Computer ? whites - blacks : blacks - whites;
      const std::optional<FiveLine> five = FindFive(now);
      if (opening == TOpening::Computer)
        QVERIFY2(lead == 1 || (lead == 0 && (five || Full(now))), qPrintable(at));
      else
        QVERIFY2(lead == 0 || lead == 1, qPrintable(at));
      // The winner placed the last stone. If the computer opened, black's five levels the counts,
      // lead 0, and white's five gives 1; if the human opened it is the other way round.
      if (five && opening != TOpening::Automatic) QCOMPARE(lead, five->Code == CellHuman ? (opening == TOpening::Computer ? 0 : 1) : (opening == TOpening::Computer ? 1 : 0));
      const bool expectOver = five.has_value() || (opening == TOpening::Automatic && Full(now));
      QVERIFY2(game.GameOver == expectOver, qPrintable(at));
      QCOMPARE(form->ShanShuoTimer.isActive(), five.has_value());
      if (five) QCOMPARE(game.Winner, five->Code);
      // A failed check inside the ForEachCell lambda returns from the lambda alone, so the loop
      // has to stop here.
      if (QTest::currentTestFailed()) return;
    }
    qInfo("%d presses, %d new games, %d games won through presses", presses, games, wins);
    // Guards against a run that proves little: 1500 steps must bring more than 75 new games and
    // more than 30 wins by presses. Wins in automatic games are not counted.
    QVERIFY(games > steps / 20);
    QVERIFY(wins > steps / 50);
  }
};

QTEST_MAIN(TestRandomInput)
#include "tst_random_input.moc"
