// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// What screen readers are told about the board, read through QAccessible,
// and the accessibility events that announce each change. The events flow
// only while Qt's accessibility is active, so this test runs on the xcb
// platform with an AT-SPI bus (see run_accessible_test.sh).
#include <QAccessible>
#include <QtTest>
#include <memory>

#include "ui/BoardWidget.h"
#include "ui/PositionText.h"
#include "ui/UnitMainForm.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

QList<QPair<QObject*, QAccessible::Event>> accessibleEvents;
// The notifications shown, each as "the object it belongs to: its name".
QStringList notificationsShown;
void RecordAccessibleEvent(QAccessibleEvent* event) {
  accessibleEvents.append({event->object(), event->type()});
  QAccessibleInterface* face = event->accessibleInterface();
  if (event->type() == QAccessible::ObjectShow && face && face->role() == QAccessible::Notification) {
    QAccessibleInterface* parent = face->parent();
    notificationsShown << (parent && parent->object() ? parent->object()->objectName() : QString()) +
                              QStringLiteral(": ") + face->text(QAccessible::Name);
  }
}

int DescriptionEvents(QObject* object) {
  int n = 0;
  for (const auto& e : accessibleEvents)
    n += e.first == object && e.second == QAccessible::DescriptionChanged;
  return n;
}

QString Told(QWidget* widget, QAccessible::Text which) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(which) : QString();
}

void Key(QWidget* widget, Qt::Key key) { QTest::keyClick(widget, key); }

}  // namespace

class TestAccessible : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    // The first query connects to the accessibility bus; activation follows.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no AT-SPI bus: accessibility is off",
                              GuardMs);
    QAccessible::installUpdateHandler(RecordAccessibleEvent);
  }

  void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

  void cellsAreNamedAsOnGomokuBoards() {
    struct Case {
      Point Cell;
      const char* Name;
    };
    for (const Case& c : {Case{{0, 19}, "A1"}, Case{{0, 0}, "A20"}, Case{{19, 19}, "T1"},
                          Case{{19, 0}, "T20"}, Case{{8, 10}, "I10"}, Case{{9, 9}, "J11"}})
      QCOMPARE(CellName(c.Cell), QString::fromLatin1(c.Name));
  }

  void theBoardTellsThePositionAndTheCursorAsTheyChange() {
    TSeededRandom random(23);
    TMainForm form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* board = form.BoardView;
    QCOMPARE(Told(board, QAccessible::Name), QStringLiteral("棋盘"));
    QCOMPARE(Told(board, QAccessible::Description), QStringLiteral("空棋盘。轮到黑棋。"));

    accessibleEvents.clear();
    Key(board, Qt::Key_Down);  // shows the cursor where it stands
    QCOMPARE(Told(board, QAccessible::Description), QStringLiteral("空棋盘。轮到黑棋。光标在 J11。"));
    Key(board, Qt::Key_Down);
    QCOMPARE(Told(board, QAccessible::Description), QStringLiteral("空棋盘。轮到黑棋。光标在 J10。"));
    QCOMPARE(DescriptionEvents(board), 2);

    Key(board, Qt::Key_Return);
    Point reply{-1, -1};
    ForEachCell([&](int x, int y) {
      if (form.Game.Board[x][y] == CellComputer) reply = {x, y};
    });
    QVERIFY(reply.X >= 0);
    QCOMPARE(Told(board, QAccessible::Description),
             QStringLiteral("最后：黑棋 J10，白棋 ") + CellName(reply) +
                 QStringLiteral("。轮到黑棋。光标在 J10。"));
    QVERIFY(DescriptionEvents(board) >= 3);

    // A press hides the cursor, and the description drops it.
    const int beforePress = DescriptionEvents(board);
    QTest::mouseClick(board, Qt::LeftButton, {}, CellPixel(0, 0));
    QVERIFY(!Told(board, QAccessible::Description).contains(QStringLiteral("光标")));
    QVERIFY(Told(board, QAccessible::Description).startsWith(QStringLiteral("最后：黑棋 A20，白棋 ")));
    QVERIFY(DescriptionEvents(board) > beforePress);
  }

  // Orca speaks a notification that shows, by its name: the announcements
  // reach it as the board's notification child showing.
  void announcementsShowAsTheBoardsNotification() {
    TSeededRandom random(23);
    TMainForm form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* board = form.BoardView;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(board);
    QVERIFY(face);
    const int last = face->childCount() - 1;
    QVERIFY(last >= 0);
    QAccessibleInterface* announcer = face->child(last);
    QVERIFY(announcer);
    QCOMPARE(announcer->role(), QAccessible::Notification);
    QCOMPARE(face->indexOfChild(announcer), last);
    QCOMPARE(announcer->parent()->object(), board);
    QVERIFY(QAccessible::uniqueId(announcer) != 0);

    notificationsShown.clear();
    Key(board, Qt::Key_Down);
    Key(board, Qt::Key_Down);
    QCoreApplication::processEvents();
    // One announcement for the keys of one pass of the event loop.
    QCOMPARE(notificationsShown, QStringList{QStringLiteral("Board: J11，空。J10，空。")});
    Key(board, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(notificationsShown.size(), 2);
    QVERIFY2(notificationsShown[1].startsWith(QStringLiteral("Board: 黑棋 J10。白棋 ")),
             qPrintable(notificationsShown[1]));
    QCOMPARE(announcer->text(QAccessible::Name), notificationsShown[1].mid(7));
  }

  void theResultIsToldOnceAndTheBlinkSendsNothing() {
    TSeededRandom random(31);
    TMainForm form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* board = form.BoardView;
    form.NAutoClick();
    QVERIFY(form.ShanShuoTimer.isActive());
    const QString side = form.Game.Winner == CellHuman ? QStringLiteral("黑棋") : QStringLiteral("白棋");
    QVERIFY2(Told(board, QAccessible::Description).endsWith(QStringLiteral("对局结束，") + side + QStringLiteral("五连获胜。")),
             qPrintable(Told(board, QAccessible::Description)));
    accessibleEvents.clear();
    form.ShanShuoTimerTimer();
    form.ShanShuoTimerTimer();
    QCOMPARE(DescriptionEvents(board), 0);
    form.NUser->trigger();
    QCOMPARE(Told(board, QAccessible::Description), QStringLiteral("空棋盘。轮到黑棋。"));
    QCOMPARE(DescriptionEvents(board), 1);
  }
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
