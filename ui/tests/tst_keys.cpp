// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Playing by keys: the cursor, Undo and Redo, what the screen reader is told,
// and Qt's own texts in Chinese.
#include <QLabel>
#include <QtTest>
#include <memory>

#include "ui/BoardRender.h"
#include "ui/BoardWidget.h"
#include "ui/HelpDialog.h"
#include "ui/PositionText.h"
#include "ui/Translations.h"
#include "ui/UnitMainForm.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

void Keys(TMainForm& form, std::initializer_list<Qt::Key> keys) {
  for (Qt::Key key : keys) QTest::keyClick(form.BoardView, key);
}

void Undo(TMainForm& form) { QTest::keyClick(form.BoardView, Qt::Key_Z, Qt::ControlModifier); }

// After a message box the window is made active again, as the window system
// does when the box closes, so that its shortcuts reach it.
void Reactivate(TMainForm& form) {
  QApplication::setActiveWindow(&form);
  if (!QTest::qWaitForWindowActive(&form)) qWarning("main window did not become active");
}

// A human position one stone short of five on row 7 (x = 3..6), the white
// replies on row 15, played into the game and its history as if by presses.
void FourInARow(TMainForm& form) {
  for (int k = 0; k < 4; ++k) {
    form.Game.Board[3 + k][7] = CellHuman;
    form.History.Record({3 + k, 7}, CellHuman);
    form.Game.Board[3 + 3 * k][15] = CellComputer;
    form.History.Record({3 + 3 * k, 15}, CellComputer);
  }
  form.DrawBoard();
}

// Moves the shown cursor from wherever it stands to `cell`.
void CursorTo(TMainForm& form, Point cell) {
  if (!form.BoardView->CursorShown()) Keys(form, {Qt::Key_Right});
  while (form.BoardView->Cursor().X < cell.X) Keys(form, {Qt::Key_Right});
  while (form.BoardView->Cursor().X > cell.X) Keys(form, {Qt::Key_Left});
  while (form.BoardView->Cursor().Y < cell.Y) Keys(form, {Qt::Key_Down});
  while (form.BoardView->Cursor().Y > cell.Y) Keys(form, {Qt::Key_Up});
}

QImage Shot(TMainForm& form) { return form.BoardView->grab().toImage(); }

// What the screen reader was told after `act`, once control is back in the
// event loop: one joined announcement, or none.
template <typename Act>
QStringList Told(TMainForm& form, Act act) {
  QCoreApplication::processEvents();  // what earlier keys left to say
  QSignalSpy spy(form.BoardView, &TBoardWidget::Announced);
  act();
  QCoreApplication::processEvents();
  QStringList said;
  for (const QList<QVariant>& args : spy) said << args.at(0).toString();
  return said;
}
QStringList ToldAfterKey(TMainForm& form, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  return Told(form, [&] { QTest::keyClick(form.BoardView, key, mods); });
}
QStringList One(const QString& text) { return {text}; }

// A player that never answers, so that the match waits for it.
}  // namespace

class TestKeys : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
  }

  void boardHasTheFocusAndTheCursorStartsHiddenInTheMiddle() {
    TScriptedRandom random({});
    auto form = ActiveForm(random);
    QCOMPARE(QApplication::focusWidget(), form->BoardView);
    QCOMPARE(form->BoardView->Cursor(), (Point{9, 9}));
    QVERIFY(!form->BoardView->CursorShown());
    // Nothing new shows: the board looks exactly like its picture.
    QCOMPARE(Shot(*form), RenderBoard(form->Game, form->BoardView->devicePixelRatioF()));
  }

  void firstArrowShowsTheCursorThenArrowsMoveItUpToTheEdges() {
    TScriptedRandom random({});
    auto form = ActiveForm(random);
    Keys(*form, {Qt::Key_Left});
    QVERIFY(form->BoardView->CursorShown());
    QCOMPARE(form->BoardView->Cursor(), (Point{9, 9}));

    struct Walk {
      Qt::Key Key;
      Point End;
    };
    // 25 presses each way: more than the board is wide, so each stops at an edge.
    for (const Walk& w : {Walk{Qt::Key_Left, {0, 9}}, Walk{Qt::Key_Up, {0, 0}},
                          Walk{Qt::Key_Right, {19, 0}}, Walk{Qt::Key_Down, {19, 19}}}) {
      for (int i = 0; i < 25; ++i) Keys(*form, {w.Key});
      QCOMPARE(form->BoardView->Cursor(), w.End);
    }
    Keys(*form, {Qt::Key_Left, Qt::Key_Up});
    QCOMPARE(form->BoardView->Cursor(), (Point{18, 18}));
    QCOMPARE(CountStones(form->Game.Board, CellEmpty), 400);
  }

  void cursorIsAFrameOnTheGridLinesThatStandsOutOnEveryBoard() {
    TSeededRandom random(3);
    auto form = ActiveForm(random);
    CursorTo(*form, {4, 6});
    Keys(*form, {Qt::Key_Return});  // a black stone under the cursor
    QCOMPARE(form->Game.Board[4][6], CellHuman);
    for (QAction* colour : {form->NNC, form->NPC, form->NGC}) {
      colour->trigger();
      const QImage shot = Shot(*form);
      const QColor board(form->Game.BoardRed, form->Game.BoardGreen, form->Game.BoardBlue);
      // Both pixels of the four grid lines around the cell: x from 124 to
      // 150, y from 174 to 200.
      for (int t = 0; t < 27; ++t) {
        for (int line : {124, 125, 149, 150}) QCOMPARE(shot.pixelColor(line, 174 + t), CursorColour);
        for (int line : {174, 175, 199, 200}) QCOMPARE(shot.pixelColor(124 + t, line), CursorColour);
      }
      // The stone's disc is untouched, right up to its edge (126 to 148).
      QCOMPARE(shot.pixelColor(137, 187), QColor(Qt::black));
      for (const QPoint edge : {QPoint(126, 187), QPoint(148, 187), QPoint(137, 174 + 2), QPoint(137, 198)})
        QVERIFY2(shot.pixelColor(edge).red() < 60, qPrintable(shot.pixelColor(edge).name()));
      // Outside the frame: the board and the next cell's grid line as before.
      QCOMPARE(shot.pixelColor(123, 176), board);
      QCOMPARE(shot.pixelColor(174, 187), QColor(Qt::black));
      // Far from every board colour, from the black grid and from the stones.
      for (const QColor& other : {board, QColor(Qt::black), QColor(Qt::white)}) {
        const int distance = qAbs(other.red() - CursorColour.red()) + qAbs(other.green() - CursorColour.green()) +
                             qAbs(other.blue() - CursorColour.blue());
        QVERIFY2(distance >= 250, qPrintable(other.name()));
      }
    }
  }

  void returnEnterAndSpacePlayTheCursorCellLikeAPress() {
    struct Case {
      const char* Name;
      Qt::Key Key;
      Qt::KeyboardModifiers Modifiers;
    };
    for (const Case& c : {Case{"Return", Qt::Key_Return, Qt::NoModifier},
                          Case{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                          Case{"space", Qt::Key_Space, Qt::NoModifier}}) {
      TSeededRandom random(7);
      auto form = ActiveForm(random);
      CursorTo(*form, {2, 17});
      QTest::keyClick(form->BoardView, c.Key, c.Modifiers);
      QVERIFY2(form->Game.Board[2][17] == CellHuman, c.Name);
      QVERIFY2(CountStones(form->Game.Board, CellComputer) == 1, c.Name);
      QVERIFY2(Shot(*form).pixelColor(CellPixel(2, 17)) == QColor(Qt::black), c.Name);

      // The same cell again is an occupied cell: nothing happens.
      const BoardGrid before = form->Game.Board;
      QTest::keyClick(form->BoardView, c.Key, c.Modifiers);
      QVERIFY2(form->Game.Board == before, c.Name);
    }
  }

  // A new game starts without the frame, whichever way it starts; the next
  // arrow shows it where it stood.
  void pointerAndANewGameHideTheCursorWhichStaysWhereItWas() {
    TSeededRandom random(11);
    auto form = ActiveForm(random);
    CursorTo(*form, {15, 3});
    QTest::mouseClick(form->BoardView, Qt::LeftButton, {}, CellPixel(1, 1));
    QVERIFY(!form->BoardView->CursorShown());
    QCOMPARE(Shot(*form), RenderBoard(form->Game, form->BoardView->devicePixelRatioF()));
    Keys(*form, {Qt::Key_Down});  // shows it again, where it stood
    QCOMPARE(form->BoardView->Cursor(), (Point{15, 3}));
    QVERIFY(form->BoardView->CursorShown());
    for (QAction* newGame : {form->NUser, form->NComputer, form->NAuto, form->RuleItems[2]}) {
      Keys(*form, {Qt::Key_Down});
      QVERIFY(form->BoardView->CursorShown());
      newGame->trigger();
      QVERIFY2(Settle(), qPrintable(newGame->objectName()));
      QVERIFY2(!form->BoardView->CursorShown(), qPrintable(newGame->objectName()));
      QCOMPARE(Shot(*form), RenderBoard(form->Game, form->BoardView->devicePixelRatioF()));
    }
    Keys(*form, {Qt::Key_Down});
    QVERIFY(form->BoardView->CursorShown());
  }

  void keysDoNothingOnAFinishedGame() {
    TSeededRandom random(5);
    auto form = ActiveForm(random);
    FourInARow(*form);
    CursorTo(*form, {7, 7});
    TBoxCatcher boxes;
    Keys(*form, {Qt::Key_Return});
    QVERIFY(form->Game.GameOver);
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    CursorTo(*form, {12, 12});
    const BoardGrid before = form->Game.Board;
    Keys(*form, {Qt::Key_Space});
    QCOMPARE(form->Game.Board, before);
  }

  void undoTakesThePairAndRedoKeysPutItBack() {
    TSeededRandom random(13);
    auto form = ActiveForm(random);
    Undo(*form);  // an empty board: nothing
    QCOMPARE(CountStones(form->Game.Board, CellEmpty), 400);

    CursorTo(*form, {4, 4});
    Keys(*form, {Qt::Key_Return});
    const BoardGrid one = form->Game.Board;
    CursorTo(*form, {16, 16});
    Keys(*form, {Qt::Key_Return});
    const BoardGrid two = form->Game.Board;
    QCOMPARE(CountStones(two, CellComputer), 2);

    Undo(*form);
    QCOMPARE(form->Game.Board, one);
    QCOMPARE(Shot(*form).pixelColor(CellPixel(16, 16)), QColor(200, 200, 0));
    Undo(*form);
    QCOMPARE(CountStones(form->Game.Board, CellEmpty), 400);
    Undo(*form);
    QCOMPARE(CountStones(form->Game.Board, CellEmpty), 400);

    QTest::keyClick(form->BoardView, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form->Game.Board, one);
    QTest::keyClick(form->BoardView, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form->Game.Board, two);
    QTest::keyClick(form->BoardView, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form->Game.Board, two);

    // A new move drops what could be put back.
    Undo(*form);
    CursorTo(*form, {0, 19});
    Keys(*form, {Qt::Key_Return});
    const BoardGrid branched = form->Game.Board;
    QTest::keyClick(form->BoardView, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form->Game.Board, branched);
    QCOMPARE(form->Game.Board[16][16], CellEmpty);
  }

  void undoNeverTakesTheOpeningWhiteStone() {
    TScriptedRandom random({2, 6});  // row 7, column 11
    auto form = ActiveForm(random);
    form->NComputer->trigger();
    QCOMPARE(form->Game.Board[11][7], CellComputer);
    Undo(*form);
    QCOMPARE(form->Game.Board[11][7], CellComputer);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
  }

  void undoAfterAWinStopsTheBlinkAndRedoBringsItBackWithoutAMessage() {
    TSeededRandom random(17);
    auto form = ActiveForm(random);
    FourInARow(*form);
    const BoardGrid four = form->Game.Board;
    CursorTo(*form, {7, 7});
    TBoxCatcher boxes;
    Keys(*form, {Qt::Key_Return});
    QVERIFY(form->ShanShuoTimer.isActive());
    const BoardGrid won = form->Game.Board;
    form->ShanShuoTimerTimer();  // the five hidden
    QVERIFY(form->Game.BlinkHidden);
    Reactivate(*form);

    Undo(*form);
    QVERIFY(!form->ShanShuoTimer.isActive());
    QVERIFY(!form->Game.GameOver);
    QCOMPARE(form->Game.Board, four);
    QCOMPARE(Shot(*form).pixelColor(CellPixel(3, 7)), QColor(Qt::black));

    QTest::keyClick(form->BoardView, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form->Game.Board, won);
    QVERIFY(form->Game.GameOver);
    QVERIFY(form->ShanShuoTimer.isActive());
    // Whatever the redo queued has run: no second box came.
    QVERIFY(Settle());
    QCOMPARE(boxes.Seen().size(), std::size_t{1});

    // Taken back once more, the game goes on with a press.
    Undo(*form);
    QTest::mouseClick(form->BoardView, Qt::LeftButton, {}, CellPixel(12, 12));
    QCOMPARE(form->Game.Board[12][12], CellHuman);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 5);
  }

  void automaticGameCannotBeTakenBack() {
    TSeededRandom random(19);
    auto form = ActiveForm(random);
    form->NAutoClick();
    QVERIFY(form->Game.GameOver);
    const BoardGrid after = form->Game.Board;
    const bool blinking = form->ShanShuoTimer.isActive();
    Undo(*form);
    QTest::keyClick(form->BoardView, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form->Game.Board, after);
    QCOMPARE(form->ShanShuoTimer.isActive(), blinking);
    // Telling the position still knows the moves.
    QCOMPARE(form->History.Played(), std::size_t(400 - CountStones(after, CellEmpty)));
  }

  // The hint's ring stands out on each of the three boards, by the
  // contrast the accessibility guidelines ask of what must be seen (3:1).
  void hintRingStandsOutOnEveryBoard() {
    QCOMPARE(qRound(ContrastRatio(Qt::black, Qt::white)), 21);
    QCOMPARE(ContrastRatio(QColor(200, 200, 0), QColor(200, 200, 0)), 1.0);
    TSeededRandom random(31);
    auto form = ActiveForm(random);
    for (QAction* colour : {form->NNC, form->NPC, form->NGC}) {
      colour->trigger();
      form->BoardView->SetHint(Point{7, 7});
      const QImage shot = Shot(*form);
      const QColor board = shot.pixelColor(CellPixel(7, 7) + QPoint(0, -3));  // inside the ring
      const QColor ring = shot.pixelColor(CellPixel(7, 7) + QPoint(7, 0));
      QVERIFY2(ContrastRatio(ring, board) >= 3, qPrintable(colour->text() + QStringLiteral(" ") + ring.name()));
      // Thick enough to see: the ring's colour across its width.
      QCOMPARE(shot.pixelColor(CellPixel(7, 7) + QPoint(-8, 0)), ring);
    }
  }

  // H marks black's best cell with a cyan ring and names it for screen
  // readers; the next stone takes it away. Black here has four in a row:
  // the hint is the cell that makes five.
  void hintRingsBlacksBestCellUntilTheNextStone() {
    TSeededRandom random(31);
    auto form = ActiveForm(random);
    FourInARow(*form);
    const QColor empty = Shot(*form).pixelColor(CellPixel(7, 7) + QPoint(7, 0));
    QTest::keyClick(form->BoardView, Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(form->BoardView->Hint().has_value(), GuardMs);
    const Point hint = *form->BoardView->Hint();
    QVERIFY2(hint == (Point{7, 7}) || hint == (Point{2, 7}), QTest::toString(hint));
    // The ring, 7.5 pixels from the square's middle, in the hint's colour.
    QCOMPARE(Shot(*form).pixelColor(CellPixel(hint.X, hint.Y) + QPoint(7, 0)), HintColourOn(empty));
    QVERIFY(form->BoardView->accessibleDescription().contains(QStringLiteral("提示：") + CellName(hint)));
    // Told when found, and again when the cursor comes to its cell.
    QCoreApplication::processEvents();
    QCOMPARE(form->BoardView->LastAnnouncement(), QStringLiteral("提示：") + CellName(hint) + QStringLiteral("。"));
    CursorTo(*form, {hint.X + 1, hint.Y});
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Left), One(CellName(hint) + QStringLiteral("，空，提示。")));

    QTest::mouseClick(form->BoardView, Qt::LeftButton, {}, CellPixel(12, 3));
    QVERIFY(!form->BoardView->Hint());
    QVERIFY(!form->BoardView->accessibleDescription().contains(QStringLiteral("提示")));
    QCOMPARE(Shot(*form).pixelColor(CellPixel(7, 7) + QPoint(7, 0)), empty);
  }

  void eachKeyTellsTheScreenReaderWhatItDid() {
    TSeededRandom random(17);
    auto form = ActiveForm(random);
    const QString N = QStringLiteral("没有可悔的棋。");
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Down), One(QStringLiteral("J11，空。")));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Down), One(QStringLiteral("J10，空。")));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Z, Qt::ControlModifier), One(N));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Y, Qt::ControlModifier), One(QStringLiteral("没有可重下的棋。")));

    // The stone and the reply in one announcement, so that neither cuts
    // the other off.
    const QStringList played = ToldAfterKey(*form, Qt::Key_Return);
    QCOMPARE(form->History.Played(), std::size_t{2});
    const Point reply = form->History.Moves()[1].Cell;
    QCOMPARE(played, One(QStringLiteral("黑棋 J10。白棋 ") + CellName(reply) + QStringLiteral("。")));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Space), One(QStringLiteral("J10 已有黑棋。")));
    // The cursor on a stone, and against the edge, where it stays.
    CursorTo(*form, {reply.X, reply.Y + (reply.Y < 19 ? 1 : -1)});
    QCOMPARE(ToldAfterKey(*form, reply.Y < 19 ? Qt::Key_Up : Qt::Key_Down),
             One(CellName(reply) + QStringLiteral("，白棋。")));
    CursorTo(*form, {0, 19});
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Left), One(QStringLiteral("A1，空，已到边缘。")));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Up), One(QStringLiteral("A2，空。")));

    QCOMPARE(ToldAfterKey(*form, Qt::Key_Z, Qt::ControlModifier),
             One(QStringLiteral("悔棋。空棋盘。轮到黑棋。")));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Y, Qt::ControlModifier),
             One(QStringLiteral("重下。最后：黑棋 J10，白棋 ") + CellName(reply) + QStringLiteral("。轮到黑棋。")));
  }

  void theResultIsToldAfterTheWinningStoneAndFinishedGamesRefuseKeys() {
    TSeededRandom random(5);
    auto form = ActiveForm(random);
    FourInARow(*form);
    CursorTo(*form, {7, 7});
    const QString won = QStringLiteral("对局结束，黑棋五连获胜。");
    TBoxCatcher boxes;
    // The stone is said before the box is read, the result after it.
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Return), (QStringList{QStringLiteral("黑棋 H13。"), won}));
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    Reactivate(*form);
    CursorTo(*form, {12, 12});
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Return), One(won));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_H), One(QStringLiteral("现在不能提示。")));
    // Undo reopens the game; redo puts the five back and tells the result
    // after the moves.
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Z, Qt::ControlModifier),
             One(QStringLiteral("悔棋。最后：黑棋 G13，白棋 M5。轮到黑棋。")));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Y, Qt::ControlModifier),
             One(QStringLiteral("重下。最后：白棋 M5，黑棋 H13。") + won));
  }

  void keysWhileTheComputerThinksAreToldToWait() {
    TSeededRandom random(3);
    TPlayers players{std::make_unique<TSilentPlayer>(), std::make_unique<TSilentPlayer>()};
    TMainForm form(random, std::move(players));
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QStringList wait = One(QStringLiteral("计算机正在思考。"));
    QCOMPARE(Told(form, [&] { QTest::mouseClick(form.BoardView, Qt::LeftButton, {}, CellPixel(9, 9)); }),
             One(QStringLiteral("黑棋 J11。计算机正在思考。")));
    QVERIFY(form.Thinking());
    QCOMPARE(Told(form, [&] { QTest::mouseClick(form.BoardView, Qt::LeftButton, {}, CellPixel(3, 3)); }), wait);
    QCOMPARE(ToldAfterKey(form, Qt::Key_Z, Qt::ControlModifier), wait);
    QCOMPARE(ToldAfterKey(form, Qt::Key_Y, Qt::ControlModifier), wait);
    QCOMPARE(ToldAfterKey(form, Qt::Key_H), One(QStringLiteral("现在不能提示。")));
    // A press in the margin plays nothing and says nothing.
    form.NUser->trigger();
    QCOMPARE(Told(form, [&] { QTest::mouseClick(form.BoardView, Qt::LeftButton, {}, QPoint(540, 540)); }),
             QStringList());
  }

  void f1OpensTheHelpWithEveryKeyAndOptionAndItsCloseButtonClosesIt() {
    TSeededRandom random(31);
    auto form = ActiveForm(random);
    QString text;
    QString button;
    bool closed = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* help = qobject_cast<THelpDialog*>(QApplication::activeModalWidget());
      if (!help) return;
      poll.stop();
      text = help->Text->text();
      button = help->CloseButton->text();
      QPointer<THelpDialog> guard(help);
      QTest::mouseClick(help->CloseButton, Qt::LeftButton);
      closed = !guard || !guard->isVisible();
      if (guard && guard->isVisible()) guard->reject();  // a failing check never hangs the test
    });
    poll.start();
    QTest::keyClick(form->BoardView, Qt::Key_F1);
    QCOMPARE(button, QStringLiteral("关闭"));
    QVERIFY(closed);
    for (const char* named : {"方向键", "回车、空格", "Ctrl+Z", "Ctrl+Y、Ctrl+Shift+Z", "H：", "M：", "C：", "F1：",
                              "--level", "--engine", "--turn-time", "--help", "man 6 tavrin", "/man6/tavrin.6.gz"})
      QVERIFY2(text.contains(QString::fromUtf8(named)), named);
    // Nothing was played meanwhile.
    QCOMPARE(CountStones(form->Game.Board, CellHuman) + CountStones(form->Game.Board, CellComputer), 0);
  }

  void resultBoxButtonReadsInChinese() {
    QVERIFY(InstallQtChinese(*qApp));
    TSeededRandom random(29);
    auto form = ActiveForm(random);
    FourInARow(*form);
    QString caption;
    TBoxCatcher boxes([&](QMessageBox& box) { caption = box.button(QMessageBox::Ok)->text(); });
    CursorTo(*form, {7, 7});
    Keys(*form, {Qt::Key_Return});
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    QCOMPARE(caption, QStringLiteral("确定"));
  }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
