// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The library of past games in the window: every finished game is added to
// the data folder, and 游戏 > 棋谱库… lists it and hands a chosen game on.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <deque>
#include <fstream>
#include <memory>

#include "record/library.h"
#include "record/sgf.h"
#include "ui/GameLibrary.h"
#include "ui/LibraryDialog.h"
#include "ui/UnitMainForm.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

// Collects the texts in column order, so a whole row can be compared in one step and a failure
// shows the row.
QStringList RowTexts(const QTreeWidgetItem* row) {
  QStringList texts;
  for (int column = 0; column < row->columnCount(); ++column) texts << row->text(column);
  return texts;
}

// Runs `check` on the library dialog that `open` shows, then closes it.
void WithLibraryDialog(const std::function<void()>& open, const std::function<void(TLibraryDialog&)>& check) {
  // The dialog runs modally, so `open` does not return until it closes and the check has to run
  // from inside. The zero-interval timer does that: it fires in the dialog's own event loop, which
  // is why it must be started before `open` is called.
  bool seen = false;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<TLibraryDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || seen) return;
    // Set before the check, so that later ticks that still find the dialog do not run the check
    // again.
    seen = true;
    check(*dialog);
    // The check may have closed the dialog itself. If it has not, closing it here is what lets
    // `open` return.
    if (dialog->isVisible()) dialog->reject();
  });
  poll.start();
  open();
  // Without this a dialog that was not shown would pass, since none of the comparisons in `check`
  // would have run.
  QVERIFY(seen);
}

}  // namespace

// QtTest runs initTestCase once and init before each test function. The first points the data
// folder at a temporary directory and the second empties the library, so no test sees the games of
// another or those of the user.
class TestLibrary : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The tests close their windows one after another. By Qt's default, closing the last one asks
    // the application to quit, which could end an event loop that a later test waits in.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(data_.isValid());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  }

  // The folder need not exist: removing a missing one does no harm, and the first test starts that
  // way.
  void init() { QDir(LibraryFolder()).removeRecursively(); }

  void eachFinishedGameIsAddedAndListed() {
    QCOMPARE(LibraryFolder(), data_.path() + QStringLiteral("/tavrin/games"));
    TSeededRandom random(7);
    {
      // The human's five against an engine that answers far away.
      TPlayers players{std::make_unique<TListPlayer>(std::deque<Point>{{0, 0}, {0, 2}, {0, 4}, {0, 6}},
                                                     "list <b>engine</b>"),
                       std::make_unique<TListPlayer>(std::deque<Point>{}, "list <b>engine</b>")};
      auto form = std::make_unique<TMainForm>(random, std::move(players));
      form->show();
      // The game is kept before its result's box opens: closing the box
      // is not needed for that.
      qsizetype keptWhileBoxOpen = -1;
      TBoxCatcher boxes([&](QMessageBox&) {
        keptWhileBoxOpen = QDir(LibraryFolder()).entryList({QStringLiteral("*.sgf")}, QDir::Files).size();
      });
      // The human fills columns 5 to 9 of row 9. Four listed replies come in between and the fifth
      // press ends the game, so 5 + 4 = 9 moves are recorded. The replies leave gaps in column 0
      // and form no line of their own.
      for (int x = 5; x < 10; ++x) form->CellPressed({x, 9});
      QVERIFY(Settle());
      QVERIFY(form->Game.GameOver);
      QCOMPARE(boxes.Seen().size(), std::size_t{1});
      QCOMPARE(keptWhileBoxOpen, qsizetype{1});
      // A new game given up half-way is no finished game.
      form->NUserClick();
      // The block ends with this game under way and destroys the form. The count of two games
      // below shows that it left no file.
      form->CellPressed({3, 3});
    }
    // An automatic game at the level remembered (level 1, no settings).
    auto form = ShownForm(random);
    form->NAutoClick();
    QTRY_VERIFY_WITH_TIMEOUT(form->Game.GameOver, GuardMs);

    const TLibrary library = ReadLibrary(LibraryFolder().toStdString());
    QCOMPARE(library.Games.size(), std::size_t{2});
    QCOMPARE(library.Skipped, 0);
    // The newest game comes first, so the automatic one is at 0 although it was played last.
    const TLibraryGame& automatic = library.Games[0];
    QCOMPARE(automatic.Black, (TRecordPlayer{TPlayerKind::Level, "1"}));
    QCOMPARE(automatic.White, (TRecordPlayer{TPlayerKind::Level, "1"}));
    QCOMPARE(automatic.Moves, static_cast<int>(form->History.Played()));
    const TLibraryGame& won = library.Games[1];
    QCOMPARE(won.Black, (TRecordPlayer{TPlayerKind::Person, ""}));
    QCOMPARE(won.White, (TRecordPlayer{TPlayerKind::Engine, "list <b>engine</b>"}));
    QCOMPARE(won.Rule, std::optional<TRule>(TRule::Freestyle));
    QCOMPARE(won.Size, 20);
    QCOMPARE(won.Moves, 9);
    QVERIFY(won.Result == (TRecordResult{TWinner::Black, TEndReason::Five}));
    QCOMPARE(won.Date, QDate::currentDate().toString(Qt::ISODate).toStdString());

    // The list, from the menu: the newest first, the engine's name as
    // plain text, the score against it.
    WithLibraryDialog([&] { form->NLibrary->trigger(); }, [&](TLibraryDialog& dialog) {
      QCOMPARE(dialog.Games->topLevelItemCount(), 2);
      // The first row is current from the start, so Return can open the newest game before
      // anything is selected.
      QCOMPARE(dialog.Games->currentItem(), dialog.Games->topLevelItem(0));
      const QStringList first = RowTexts(dialog.Games->topLevelItem(0));
      // No person took part in the automatic game, so the opponent column names both sides.
      QVERIFY2(first[2].contains(QStringLiteral("（黑）对")), qPrintable(first.join(u'|')));
      QCOMPARE(first[4], QString::number(automatic.Moves));
      // Column 0 is left out. Columns 1 to 4 are the rule, the opponent, the result from the
      // person's side and the number of moves.
      QCOMPARE(RowTexts(dialog.Games->topLevelItem(1)).mid(1),
               (QStringList{QStringLiteral("自由"), QStringLiteral("list <b>engine</b>"),
                            QStringLiteral("胜（五连）"), QStringLiteral("9")}));
      // Two games but one score row: the automatic game has no person in it and counts for no one.
      QCOMPARE(dialog.Scores->topLevelItemCount(), 1);
      QCOMPARE(RowTexts(dialog.Scores->topLevelItem(0)),
               (QStringList{QStringLiteral("list <b>engine</b>"), QStringLiteral("1"), QStringLiteral("0"),
                            QStringLiteral("0")}));
      QVERIFY(!dialog.Games->accessibleName().isEmpty());
      QVERIFY(!dialog.Scores->accessibleName().isEmpty());
    });
  }

  void theChosenGameIsHandedOn() {
    // Two games a second apart, and a file that is no game.
    const QString folder = LibraryFolder();
    QVERIFY(QDir().mkpath(folder));
    TRecord record;
    record.Rule = TRule::Renju;
    record.Size = 15;
    record.Moves = {{{7, 7}, {}}, {{8, 8}, {}}};
    record.Black = {TPlayerKind::Person, ""};
    record.White = {TPlayerKind::Level, "4"};
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // dialog reads the folder. Binary mode keeps the bytes as WriteSgf gave them.
    const auto put = [&](const std::string& name, const std::string& text) {
      std::ofstream((folder + QLatin1Char('/')).toStdString() + name, std::ios::binary) << text;
    };
    put(LibraryFileName(LibraryStamp(2026, 12, 18, 13, 0, 0), 1), WriteSgf(record));
    put(LibraryFileName(LibraryStamp(2026, 12, 18, 13, 0, 1), 1), WriteSgf(record));
    // The game tree is not closed. The file must be counted in the summary and must not appear as
    // a row.
    put("broken.sgf", "(;GM[4]");

    struct Choice {
      const char* Name;
      int Row;
      std::function<void(TLibraryDialog&)> Choose;
    };
    const Choice choices[] = {
        {"Enter", 0, [](TLibraryDialog& d) { QTest::keyClick(d.Games, Qt::Key_Return); }},
        {"double click", 1,
         [](TLibraryDialog& d) {
           // A real double click begins with an ordinary click, so one is sent first. The events
           // go to the viewport, whose coordinates visualItemRect uses.
           QTreeWidgetItem* row = d.Games->topLevelItem(1);
           const QPoint at = d.Games->visualItemRect(row).center();
           QTest::mouseClick(d.Games->viewport(), Qt::LeftButton, {}, at);
           QTest::mouseDClick(d.Games->viewport(), Qt::LeftButton, {}, at);
         }},
        {"打开", 1,
         [](TLibraryDialog& d) {
           d.Games->setCurrentItem(d.Games->topLevelItem(1));
           d.OpenButton->click();
         }},
    };
    for (const Choice& c : choices) {
      TLibraryDialog dialog(folder);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QCOMPARE(dialog.Games->topLevelItemCount(), 2);
      QVERIFY2(dialog.Summary->text().contains(QStringLiteral("1 个文件无法读取")), qPrintable(dialog.Summary->text()));
      QCOMPARE(dialog.Games->topLevelItem(0)->text(1), QStringLiteral("连珠（有禁手）"));
      QCOMPARE(dialog.Games->topLevelItem(0)->text(3), QStringLiteral("未完"));
      QSignalSpy spy(&dialog, &TLibraryDialog::OpenRequested);
      c.Choose(dialog);
      QCOMPARE(spy.size(), 1);
      // Row 0 is the newer game, stamped with second 1; row 1 is the older one, with second 0.
      const QString expected = folder + QLatin1Char('/') +
                               QString::fromStdString(LibraryFileName(
                                   LibraryStamp(2026, 12, 18, 13, 0, c.Row == 0 ? 1 : 0), 1));
      QCOMPARE(spy.at(0).at(0).toString(), expected);
      QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
      QVERIFY(!dialog.isVisible());
    }
  }

  void anEmptyLibrarySaysSoAndOffersNothingToOpen() {
    // init has removed the folder, so this also covers a library whose folder does not exist.
    TLibraryDialog dialog(LibraryFolder());
    QCOMPARE(dialog.Games->topLevelItemCount(), 0);
    QVERIFY(!dialog.OpenButton->isEnabled());
    QVERIFY(dialog.Summary->text().contains(QStringLiteral("还没有棋局")));
    QSignalSpy spy(&dialog, &TLibraryDialog::OpenRequested);
    // click() does nothing on a disabled button, so the signal must stay unsent.
    dialog.OpenButton->click();
    QCOMPARE(spy.size(), 0);
  }

 private:
  QTemporaryDir data_;
};

QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
