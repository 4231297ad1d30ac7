// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The M and C keys: the marks on the last stones and the coordinates, drawn
// only when asked for and kept for the next start in the user's settings.
#include <QDir>
#include <QFile>
#include <QAccessible>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <cmath>
#include <random>

#include "ui/BoardRender.h"
#include "ui/BoardWidget.h"
#include "ui/HelpDialog.h"
#include "ui/UnitMainForm.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

QImage Shot(TMainForm& form) { return form.BoardView->grab().toImage(); }

void Press(TMainForm& form, int x, int y) {
  QTest::mouseClick(form.BoardView, Qt::LeftButton, {}, CellPixel(x, y));
}

bool Marked(TMainForm& form, Point cell) {
  return Shot(form).pixelColor(CellPixel(cell.X, cell.Y)) == LastMoveColour;
}

// Pixels darker than the board in the margins: the bottom one (under the
// grid) and the left one.
int DarkPixels(const QImage& shot, QRect margin) {
  int dark = 0;
  for (int y = margin.top(); y <= margin.bottom(); ++y)
    for (int x = margin.left(); x <= margin.right(); ++x) dark += qGray(shot.pixel(x, y)) < 100;
  return dark;
}
const QRect BottomMargin(25, 528, 500, 20);

// Pixels of `colour` (within a little, for the text's smoothing) inside the
// disc of radius `radius` around `centre`, in logical pixels of `shot`.
int InkPixels(const QImage& shot, QPointF centre, double radius, const QColor& colour) {
  const qreal ratio = shot.devicePixelRatio();
  int ink = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QPointF at((x + 0.5) / ratio, (y + 0.5) / ratio);
      if (QLineF(at, centre).length() > radius) continue;
      const QColor pixel = shot.pixelColor(x, y);
      ink += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                 std::abs(pixel.blue() - colour.blue()) < 90;
    }
  return ink;
}

// The accessible text of the status line and what the screen reader was
// told since `spy` began.
QString Said(const QSignalSpy& spy) {
  QStringList said;
  for (const QList<QVariant>& args : spy) said << args.at(0).toString();
  return said.join(QLatin1Char('|'));
}
const QRect LeftMargin(0, 25, 22, 500);

}  // namespace

class TestViewOptions : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // M marks the latest stone of each colour; the marks follow every reply
  // and every undo, and M again takes them off, leaving the plain picture.
  void lastMoveMarksFollowTheGame() {
    TConfigFolder config;
    TSeededRandom random(3);
    auto form = ActiveForm(random);
    Press(*form, 9, 9);
    const auto reply = [&] {
      Point white;
      for (const TMove& m : form->History.Moves())
        if (m.Code == CellComputer) white = m.Cell;
      return white;
    };
    const Point firstReply = reply();
    QVERIFY(!Marked(*form, {9, 9}));

    QTest::keyClick(form->BoardView, Qt::Key_M);
    QVERIFY(form->LastMoveMarksShown());
    QTRY_VERIFY_WITH_TIMEOUT(form->BoardView->LastAnnouncement().endsWith(QStringLiteral("最后一步标记：开。")),
                             GuardMs);
    QVERIFY(Marked(*form, {9, 9}));
    QVERIFY(Marked(*form, firstReply));
    // The mark is small: the stone's own colour still shows around it.
    QCOMPARE(Shot(*form).pixelColor(CellPixel(9, 9) + QPoint(7, 0)), QColor(Qt::black));

    Press(*form, 3, 15);
    const Point secondReply = reply();
    QVERIFY(Marked(*form, {3, 15}));
    QVERIFY(Marked(*form, secondReply));
    QVERIFY(!Marked(*form, {9, 9}));
    if (!(secondReply == firstReply)) QVERIFY(!Marked(*form, firstReply));

    QTest::keyClick(form->BoardView, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Marked(*form, {9, 9}));
    QVERIFY(Marked(*form, firstReply));

    QTest::keyClick(form->BoardView, Qt::Key_M);
    QCOMPARE(Shot(*form), RenderBoard(form->Game, form->BoardView->devicePixelRatioF()));
  }

  // C draws the letters under the grid and the numbers left of it, in the
  // grid's black; C again takes them off.
  void coordinatesInTheMargins() {
    TConfigFolder config;
    TSeededRandom random(4);
    auto form = ActiveForm(random);
    QCOMPARE(DarkPixels(Shot(*form), BottomMargin), 0);
    QCOMPARE(DarkPixels(Shot(*form), LeftMargin), 0);
    QTest::keyClick(form->BoardView, Qt::Key_C);
    QTRY_VERIFY_WITH_TIMEOUT(form->BoardView->LastAnnouncement().endsWith(QStringLiteral("坐标：开。")),
                             GuardMs);
    const QImage shot = Shot(*form);
    // Each column letter and each row number leaves ink in its own square.
    for (int k = 0; k < BoardSize; ++k) {
      QVERIFY2(DarkPixels(shot, QRect(25 + 25 * k + 4, 528, 17, 20)) > 3, qPrintable(QString::number(k)));
      QVERIFY2(DarkPixels(shot, QRect(0, 25 + 25 * k + 4, 22, 17)) > 3, qPrintable(QString::number(k)));
    }
    // The grid and the cells are untouched.
    QImage plain = RenderBoard(form->Game, form->BoardView->devicePixelRatioF());
    QCOMPARE(shot.copy(24, 24, 503, 503), plain.copy(24, 24, 503, 503));
    QTest::keyClick(form->BoardView, Qt::Key_C);
    QTRY_VERIFY_WITH_TIMEOUT(form->BoardView->LastAnnouncement().endsWith(QStringLiteral("坐标：关。")),
                             GuardMs);
    QCOMPARE(Shot(*form), plain);
  }

  // Both options come back at the next start; a settings file that cannot
  // be read, or a folder where none can be written, leaves them off.
  // A level chosen in the middle of a game plays from the computer's next
  // move: level 1 answers inside the press, a searching level through the
  // event loop. The help names the level that plays and the menu.
  void levelChosenPlaysFromTheNextMove() {
    TConfigFolder config;
    TSeededRandom random(3);
    auto form = ShownForm(random);
    form->CellPressed({9, 9});
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
    QVERIFY(THelpDialog::HelpText(form->PlayingName(), false).contains(QStringLiteral("现在：初级")));

    form->LevelItems[1]->trigger();  // 中级
    QCOMPARE(form->Level(), 2);
    const Point next = form->Game.Board[9][10] == CellEmpty ? Point{9, 10} : Point{10, 9};
    form->CellPressed(next);
    QVERIFY(form->Thinking());
    QTRY_COMPARE_WITH_TIMEOUT(CountStones(form->Game.Board, CellComputer), 2, GuardMs);
    const QString help = THelpDialog::HelpText(form->PlayingName(), false);
    QVERIFY2(help.contains(QStringLiteral("现在：中级")) && help.contains(QStringLiteral("游戏 > 难度")),
             qPrintable(help));
  }

  // The level chosen in the menu plays at once and is kept for the next
  // start; one given for the run only is not kept; a value that is not a
  // level gives level 1.
  void levelIsKeptOnlyWhenChosenInTheMenu() {
    TSeededRandom random(5);
    TConfigFolder config;
    {
      auto form = ActiveForm(random);
      form->LevelItems[2]->trigger();  // 高级
      QCOMPARE(form->Level(), 3);
      QVERIFY(form->LevelItems[2]->isChecked());
    }
    {
      auto again = ActiveForm(random);
      QCOMPARE(again->Level(), 3);
      QVERIFY(again->LevelItems[2]->isChecked());
      again->PlayLevelForThisRun(4);
      QCOMPARE(again->Level(), 4);
      QVERIFY(again->LevelItems[3]->isChecked());
      QTest::keyClick(again->BoardView, Qt::Key_M);  // saves the options
    }
    QCOMPARE(ActiveForm(random)->Level(), 3);
    for (const char* bad : {"0", "5", "three", "", "3.5"}) {
      QSettings settings(config.File(), QSettings::IniFormat);
      settings.setValue(QStringLiteral("game/level"), QString::fromLatin1(bad));
      settings.sync();
      QCOMPARE(ActiveForm(random)->Level(), 1);
    }
  }

  void numberFitsTheStoneInTheContrastingColour_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    for (int size : {20, 15})
      for (qreal ratio : {1.0, 2.0})
        QTest::newRow(qPrintable(QStringLiteral("%1 lines at %2").arg(size).arg(ratio))) << size << ratio;
  }

  // Up to three digits, on both colours: the number's ink is of the colour
  // that contrasts with the stone, and none of it leaves the disc.
  void numberFitsTheStoneInTheContrastingColour() {
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    TSilentView view;
    TGameState game(view);
    game.Rules = {size == 20 ? TRule::Freestyle : TRule::Renju, size};
    const TBoardGeometry grid = GeometryOf(size);
    for (const int number : {1, 88, 400})
      for (const CellCode code : {CellBlack, CellWhite}) {
        const QString row = QStringLiteral("%1 on %2").arg(number).arg(code == CellBlack ? "black" : "white");
        const Point cell{3, 4};
        game.Board[cell.X][cell.Y] = code;
        const QImage plain = RenderBoard(game, ratio);
        QImage numbered = plain.copy();
        QPainter painter(&numbered);
        PaintMoveNumbers(painter, {{cell, number, code}}, size);
        painter.end();
        const QPointF centre(grid.StoneCentre(cell.X), grid.StoneCentre(cell.Y));
        QVERIFY2(InkPixels(numbered, centre, grid.StoneRadius(), NumberColourOn(code)) >= 8 * ratio * ratio,
                 qPrintable(row));
        QCOMPARE(InkPixels(plain, centre, grid.StoneRadius(), NumberColourOn(code)), 0);
        // Every pixel the number changed lies inside the stone's disc.
        for (int y = 0; y < plain.height(); ++y)
          for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != numbered.pixel(x, y))
              QVERIFY2(QLineF(QPointF((x + 0.5) / ratio, (y + 0.5) / ratio), centre).length() <= grid.StoneRadius(),
                       qPrintable(row));
        game.Board[cell.X][cell.Y] = CellEmpty;
      }
  }

  // N numbers every stone in the order played, and the cursor's cell tells
  // its stone's number; N again takes the numbers off the picture and the
  // words. Kept for the next start.
  void moveNumbersAreDrawnToldAndKept() {
    TConfigFolder config;
    TSeededRandom random(3);
    {
      auto form = ActiveForm(random);
      QVERIFY(!form->MoveNumbersShown());
      Press(*form, 9, 9);
      QTRY_COMPARE_WITH_TIMEOUT(form->History.Played(), std::size_t{2}, GuardMs);
      const TMove reply = form->History.Moves()[1];
      QTest::keyClick(form->BoardView, Qt::Key_N);
      QVERIFY(form->MoveNumbersShown());
      QTRY_VERIFY_WITH_TIMEOUT(form->BoardView->LastAnnouncement().endsWith(QStringLiteral("手数：开。")), GuardMs);
      const QImage shot = Shot(*form);
      QVERIFY(InkPixels(shot, QPointF(CellPixel(9, 9)) + QPointF(0.5, 0.5), 11, Qt::white) >= 8);
      QVERIFY(InkPixels(shot, QPointF(CellPixel(reply.Cell.X, reply.Cell.Y)) + QPointF(0.5, 0.5), 11, Qt::black) >= 8);
      // The cursor starts on J11, the first stone.
      QTest::keyClick(form->BoardView, Qt::Key_Up);
      QTRY_COMPARE_WITH_TIMEOUT(form->BoardView->LastAnnouncement(), QStringLiteral("J11，黑棋，第 1 手。"), GuardMs);
      QTest::keyClick(form->BoardView, Qt::Key_N);
      QVERIFY(!form->MoveNumbersShown());
      Press(*form, 0, 0);  // hides the cursor, plays a third stone
      QCOMPARE(Shot(*form), RenderBoard(form->Game, form->BoardView->devicePixelRatioF()));
      QTest::keyClick(form->BoardView, Qt::Key_N);
    }
    auto again = ActiveForm(random);
    QVERIFY(again->MoveNumbersShown());
  }

  // S shows the status line under the board: the window grows by its height
  // and stays fixed; off (at first) the window is the board under the menu.
  // It tells whose move it is, the thinking, the moves, the rule and level,
  // and why a press played nothing; what changes is told to the screen
  // reader while it shows. Kept for the next start.
  void statusLineTellsTheGameAndIsKept() {
    TConfigFolder config;
    TSeededRandom random(3);
    {
      auto form = ActiveForm(random);
      const int bar = form->menuBar()->height();
      QCOMPARE(form->size(), QSize(550, 550 + bar));
      QVERIFY(!form->StatusLineShown());
      QVERIFY(!form->statusBar()->isVisible());

      QTest::keyClick(form->BoardView, Qt::Key_S);
      QVERIFY(form->StatusLineShown());
      QTRY_VERIFY_WITH_TIMEOUT(form->BoardView->LastAnnouncement().startsWith(QStringLiteral("状态栏：开。")), GuardMs);
      QCOMPARE(form->BoardView->LastAnnouncement(),
               QStringLiteral("状态栏：开。轮到黑棋。已下 0 手。规则：自由；计算机：初级。"));
      QTRY_COMPARE_WITH_TIMEOUT(form->size(), QSize(550, 550 + bar + form->statusBar()->height()), GuardMs);
      QVERIFY(form->statusBar()->height() > 0);
      QCOMPARE(form->minimumSize(), form->size());
      QCOMPARE(form->maximumSize(), form->size());
      QCOMPARE(form->BoardView->geometry(), QRect(0, bar, 550, 550));
      QCOMPARE(form->StatusLine->text(), QStringLiteral("轮到黑棋。已下 0 手。规则：自由；计算机：初级。"));
      QCOMPARE(QAccessible::queryAccessibleInterface(form->StatusLine)->text(QAccessible::Name),
               form->StatusLine->text());

      // A move and its reply: only what changed is told after the moves.
      QSignalSpy spy(form->BoardView, &TBoardWidget::Announced);
      Press(*form, 9, 9);
      QVERIFY(Settle());
      QCOMPARE(form->StatusLine->text(), QStringLiteral("轮到黑棋。已下 2 手。规则：自由；计算机：初级。"));
      QVERIFY2(Said(spy).endsWith(QStringLiteral("轮到黑棋。已下 2 手。")), qPrintable(Said(spy)));
      QVERIFY2(!Said(spy).contains(QStringLiteral("规则")), qPrintable(Said(spy)));

      // A refused press says why, until the next press.
      Press(*form, 9, 9);
      QCOMPARE(form->StatusLine->text(),
               QStringLiteral("轮到黑棋。未落子：J11 已有黑棋。已下 2 手。规则：自由；计算机：初级。"));
      Press(*form, 3, 3);
      QVERIFY(!form->StatusLine->text().contains(QStringLiteral("未落子")));

      QTest::keyClick(form->BoardView, Qt::Key_S);
      QVERIFY(!form->StatusLineShown());
      QTRY_COMPARE_WITH_TIMEOUT(form->size(), QSize(550, 550 + bar), GuardMs);
      QTest::keyClick(form->BoardView, Qt::Key_S);
    }
    auto again = ActiveForm(random);
    QVERIFY(again->StatusLineShown());
    QVERIFY(again->statusBar()->isVisible());
  }

  // While the computer thinks the status line says so, and a press then
  // says why it played nothing.
  void statusLineWhileTheComputerThinks() {
    TSeededRandom random(3);
    TSilentPlayer silent;
    auto form = ActiveForm(random);
    form->Match.SetPlayers(silent, silent);
    Press(*form, 9, 9);
    QVERIFY(form->Thinking());
    QCOMPARE(form->StatusText(), QStringLiteral("轮到白棋。计算机正在思考。已下 1 手。规则：自由；计算机：初级。"));
    Press(*form, 3, 3);
    QCOMPARE(form->StatusLine->text(), QStringLiteral("轮到白棋。计算机正在思考。未落子：计算机正在思考。已下 1 手。"
                                                      "规则：自由；计算机：初级。"));
    form->NUser->trigger();
    QCOMPARE(form->StatusLine->text(), QStringLiteral("轮到黑棋。已下 0 手。规则：自由；计算机：初级。"));
  }

  // The board colour chosen is the one of the next start, its item checked.
  void boardColourIsKept() {
    TConfigFolder config;
    TSeededRandom random(3);
    {
      auto form = ActiveForm(random);
      QVERIFY(form->NNC->isChecked());
      form->NPC->trigger();
    }
    {
      auto form = ActiveForm(random);
      QVERIFY(form->NPC->isChecked() && !form->NNC->isChecked());
      QCOMPARE(Shot(*form).pixelColor(5, 5), QColor(0, 128, 0));
      form->NGC->trigger();
    }
    auto form = ActiveForm(random);
    QVERIFY(form->NGC->isChecked());
    QCOMPARE(Shot(*form).pixelColor(5, 5), QColor(167, 166, 170));
  }

  void optionsAreKeptAndBadSettingsLeaveTheDefaults() {
    TSeededRandom random(5);
    {
      TConfigFolder config;
      {
        auto form = ActiveForm(random);
        QTest::keyClick(form->BoardView, Qt::Key_M);
        QTest::keyClick(form->BoardView, Qt::Key_C);
      }
      auto again = ActiveForm(random);
      QVERIFY(again->LastMoveMarksShown());
      QVERIFY(again->BoardView->CoordinatesShown());
      QFile file(config.File());
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray kept = file.readAll();
      QVERIFY2(kept.contains("lastMoveMarks=true") && kept.contains("coordinates=true"), kept.constData());
    }
    {
      TConfigFolder config;
      QVERIFY(QDir().mkpath(config.Path() + QStringLiteral("/tavrin")));
      QFile file(config.File());
      QVERIFY(file.open(QIODevice::WriteOnly));
      std::mt19937 bytes(7);
      QByteArray noise;
      for (int i = 0; i < 4096; ++i) noise.append(static_cast<char>(bytes() & 0xff));
      file.write(noise);
      file.close();
      auto form = ActiveForm(random);
      QVERIFY(!form->LastMoveMarksShown());
      QVERIFY(!form->BoardView->CoordinatesShown());
      QTest::keyClick(form->BoardView, Qt::Key_M);
      QVERIFY(form->LastMoveMarksShown());
      // The file now holds the options and nothing of the noise.
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray kept = file.readAll();
      QCOMPARE(kept, QByteArray("[game]\nlevel=1\nrule=freestyle\n\n[view]\nboardColour=normal\ncoordinates=false\n"
                                "lastMoveMarks=true\nmoveNumbers=false\nstatusLine=false\n"));
    }
    {
      // A settings folder that cannot be made, even by root: its parent is
      // a plain file.
      TConfigFolder config;
      QFile plain(config.Path() + QStringLiteral("/plain"));
      QVERIFY(plain.open(QIODevice::WriteOnly));
      plain.close();
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, plain.fileName());
      auto form = ActiveForm(random);
      QTest::keyClick(form->BoardView, Qt::Key_C);
      QVERIFY(form->BoardView->CoordinatesShown());  // for this run
      Press(*form, 9, 9);
      QCOMPARE(form->Game.Board[9][9], CellHuman);
      QCOMPARE(plain.size(), 0);
    }
  }
};

QTEST_MAIN(TestViewOptions)
#include "tst_view_options.moc"
