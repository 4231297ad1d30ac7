// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The main window: its frame and menu, the turn flow, the board picture, the
// blink of a winning five and automatic play.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QActionGroup>
#include <QColorSpace>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QtTest>
#include <memory>
#include <optional>

#include "ui/AppIcon.h"
#include "ui/BoardRender.h"
#include "ui/BoardWidget.h"
#include "ui/OutsideText.h"
#include "ui/UnitMainForm.h"
#include "game/game_state.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

// The expected colours are written out here and not taken from the program, so a changed scheme
// fails the tests.
const QColor NormalBoard(200, 200, 0);
const QColor ProtectiveBoard(0, 128, 0);
const QColor GreyBoard(167, 166, 170);

// grab() makes the widget paint itself. A pixel read this way therefore adds one to the count of a
// TPaintWatch on the same widget.
QColor PixelAt(TMainForm& form, QPoint at) {
  return form.BoardView->grab().toImage().pixelColor(at);
}

// Goes through the widget's mouse handling, unlike a direct call of CellPressed, so the mapping
// from pixel to cell is tested too.
void Press(TMainForm& form, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(form.BoardView, button, {}, CellPixel(x, y));
}

// Puts stones of `code` on the listed cells directly.
void Put(TMainForm& form, std::initializer_list<Point> cells, CellCode code) {
  // Writes the board only: no turn is taken, no five is looked for and nothing is redrawn. A test
  // can so set up four in a row and let one real press complete it.
  for (Point p : cells) form.Game.Board[p.X][p.Y] = code;
}

// The five cells of the recorded winning line.
std::vector<Point> RecordedFive(const TGameState& game) {
  // Steps from WinStart along WinDirection. From (19, 0) towards the south-west this gives (19,
  // 0), (18, 1), (17, 2), (16, 3) and (15, 4). It needs a game whose win has been recorded.
  std::vector<Point> cells;
  for (int k = 0; k < 5; ++k) cells.push_back(Along(game.WinStart, game.WinDirection, k));
  return cells;
}

// The return inside the lambda leaves the visit of one cell, not the function, so a listed cell is
// skipped and the others are still compared.
bool SameExcept(const BoardGrid& a, const BoardGrid& b, const std::vector<Point>& except) {
  bool same = true;
  ForEachCell([&](int x, int y) {
    for (Point p : except)
      if (p == Point{x, y}) return;
    same = same && a[x][y] == b[x][y];
  });
  return same;
}

}  // namespace

// Most tests build a form of their own with a scripted random source, set stones directly where a
// position is needed, and then act through presses or menu commands. The script holds the draws
// the computer may take, and an empty one means that it should take none. A function X with a
// companion X_data runs once for each row that X_data adds.
class TestMainForm : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Each form closes when its test ends. Qt would by default take the last closed window as a
    // request to quit and could end the loops that later tests wait in.
    QApplication::setQuitOnLastWindowClosed(false);
    // As the program's entry point does.
    QApplication::setWindowIcon(AppIcon());
  }

  void windowIconComesFromTheApplication() {
    // The window sizes only; the launchers' large sizes are installed files.
    QCOMPARE(QApplication::windowIcon().availableSizes(),
             (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    TScriptedRandom random({});
    auto form = ShownForm(random);
    // A window without an icon of its own reports the application's. Equal keys mean the same
    // icon, not merely an equal picture.
    QCOMPARE(form->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    // Each size shows exactly the shipped picture of that size, as a pixmap
    // made from the file would.
    for (int side : {16, 32, 48}) {
      const QImage shown = QApplication::windowIcon().pixmap(QSize(side, side)).toImage();
      QImage shipped = QPixmap(QStringLiteral(":/icons/tavrin-%1.png").arg(side)).toImage();
      // The file names its colour space; the pixels are what count.
      shipped.setColorSpace(shown.colorSpace());
      // QImage's comparison also looks at the format, so both are brought to the same one first.
      QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
               shipped.convertToFormat(QImage::Format_ARGB32));
    }
  }

  void chineseFontIsInstalled() {
    // Without one every caption and message would show as empty boxes.
    QVERIFY(!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty());
  }

  void startsWithAnEmptyGameForTheHuman() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    // The board has 20 by 20 cells, hence 400.
    QCOMPARE(CountStones(form->Game.Board, CellEmpty), 400);
    QCOMPARE(form->Game.BoardRed, 200);
    QCOMPARE(form->Game.BoardGreen, 200);
    QCOMPARE(form->Game.BoardBlue, 0);
    QVERIFY(!form->Game.GameOver);
    QVERIFY(!form->Game.BlinkHidden);
    QVERIFY(!form->ShanShuoTimer.isActive());
    QCOMPARE(form->ShanShuoTimer.interval(), 300);
    QCOMPARE(form->windowTitle(), QStringLiteral("Tavrin"));
    QVERIFY(!form->windowIcon().isNull());
    // The grid begins at pixel 24, so y = 12 is in the margin and shows the plain board colour.
    QCOMPARE(PixelAt(*form, {300, 12}), NormalBoard);
    // The human moves first, so setting up the game must not draw a random number.
    QCOMPARE(random.Used(), std::size_t{0});
  }

  void windowIsFixedAt550Square() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    // The bar's height depends on the style and the font, so it is measured. The board keeps its
    // 550 pixels and the window grows by the bar.
    const int bar = form->menuBar()->height();
    QVERIFY(bar > 0);
    QCOMPARE(form->size(), QSize(550, 550 + bar));
    QCOMPARE(form->minimumSize(), form->size());
    QCOMPARE(form->maximumSize(), form->size());
    QCOMPARE(form->BoardView->geometry(), QRect(0, bar, 550, 550));
    // Minimum and maximum size are equal, so Qt clamps the request back to the fixed size.
    form->resize(800, 700);
    QCOMPARE(form->size(), QSize(550, 550 + bar));

    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  }

  void menuHasTheItemsInOrder() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    const QList<QAction*> bar = form->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[0], form->NGame->menuAction());
    QCOMPARE(bar[1], form->NColor->menuAction());
    QCOMPARE(bar[2], form->NAbout);
    QCOMPARE(bar[3], form->NExit);
    QCOMPARE(bar[0]->text(), QStringLiteral("游戏"));
    QCOMPARE(bar[1]->text(), QStringLiteral("棋盘颜色"));
    QCOMPARE(bar[2]->text(), QStringLiteral("关于(&A)"));
    QCOMPARE(bar[3]->text(), QStringLiteral("退出(&E)"));
    // The letter after the & in the caption becomes the Alt key, so (&A) gives Alt+A.
    QCOMPARE(QKeySequence::mnemonic(form->NAbout->text()), QKeySequence(Qt::ALT | Qt::Key_A));
    QCOMPARE(QKeySequence::mnemonic(form->NExit->text()), QKeySequence(Qt::ALT | Qt::Key_E));

    // The record items follow (tst_records); these come first, in this order.
    const QList<QAction*> game = form->NGame->actions().mid(0, 7);
    // mid() returns fewer items when the menu is shorter, so the size is checked before the items
    // are taken by index.
    QCOMPARE(game.size(), 7);
    QCOMPARE(game[0], form->NUser);
    QCOMPARE(game[1], form->NComputer);
    QCOMPARE(game[2], form->N1);
    QCOMPARE(game[3], form->NAuto);
    QCOMPARE(game[4], form->N2);
    QCOMPARE(game[5], form->NLevel->menuAction());
    QCOMPARE(game[6], form->NRule->menuAction());
    QCOMPARE(game[0]->text(), QStringLiteral("用户先"));
    QCOMPARE(game[1]->text(), QStringLiteral("计算机先"));
    QVERIFY(game[2]->isSeparator());
    QCOMPARE(game[3]->text(), QStringLiteral("自动下棋"));
    QVERIFY(game[4]->isSeparator());
    QCOMPARE(game[5]->text(), QStringLiteral("难度"));
    QCOMPARE(game[6]->text(), QStringLiteral("规则"));

    // The levels, weakest first, the one playing checked: level 1 without
    // settings.
    QStringList levels;
    for (QAction* item : form->NLevel->actions()) {
      levels << item->text();
      QVERIFY(item->isCheckable() && item->isEnabled());
      QCOMPARE(item->actionGroup(), form->LevelGroup);
    }
    QCOMPARE(levels, (QStringList{QStringLiteral("初级"), QStringLiteral("中级"), QStringLiteral("高级"),
                                  QStringLiteral("大师")}));
    QVERIFY(form->LevelItems[0]->isChecked());
    QCOMPARE(form->Level(), 1);

    const QList<QAction*> colours = form->NColor->actions();
    QCOMPARE(colours.size(), 3);
    QCOMPARE(colours[0], form->NNC);
    QCOMPARE(colours[1], form->NPC);
    QCOMPARE(colours[2], form->NGC);
    QCOMPARE(colours[0]->text(), QStringLiteral("正常色"));
    QCOMPARE(colours[1]->text(), QStringLiteral("保护色"));
    QCOMPARE(colours[2]->text(), QStringLiteral("灰色"));

    // The object names let anything find the items as the program names them.
    for (const char* name : {"NUser", "NComputer", "N1", "NAuto", "N2", "NLevel1", "NLevel2", "NLevel3", "NLevel4",
                              "NRulefreestyle", "NRulestandard", "NRulerenju", "NNC", "NPC", "NGC", "NAbout", "NExit"})
      QVERIFY2(form->findChild<QAction*>(QString::fromLatin1(name)), name);
    QVERIFY(form->findChild<QMenu*>(QStringLiteral("NGame")));
    QVERIFY(form->findChild<QMenu*>(QStringLiteral("NLevel")));
    QVERIFY(form->findChild<QMenu*>(QStringLiteral("NRule")));
    QVERIFY(form->findChild<QMenu*>(QStringLiteral("NColor")));

    // The separators are among these items as well. An empty shortcut means that the keys are the
    // Alt letters of the captions alone.
    for (QAction* item : bar + game + colours) {
      QVERIFY(item->isEnabled());
      QVERIFY(item->isVisible());
      QVERIFY(item->shortcut().isEmpty());
    }
    QVERIFY(!form->NUser->isCheckable());
    QVERIFY(!form->NAuto->isCheckable());
  }

  void gameItemsShowStonePictures() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    QVERIFY(form->NAuto->icon().isNull());
    const QImage black = form->NUser->icon().pixmap(QSize(10, 10)).toImage();
    const QImage white = form->NComputer->icon().pixmap(QSize(10, 10)).toImage();
    // On a scaled screen the pixmap has more than 10 pixels a side. The size is therefore compared
    // in device-independent units, while the middle below is taken from the real pixel count.
    QCOMPARE(black.deviceIndependentSize().toSize(), QSize(10, 10));
    QCOMPARE(white.deviceIndependentSize().toSize(), QSize(10, 10));
    const QPoint middle(black.width() / 2, black.height() / 2);
    QCOMPARE(black.pixelColor(middle), QColor(Qt::black));
    QCOMPARE(white.pixelColor(middle), QColor(Qt::white));
    // The white stone's rim is grey, so it shows on a light menu.
    const QColor rim = white.pixelColor(0, white.height() / 2);
    // The alpha test rules out a transparent corner that would pass as dark. The rim may be partly
    // transparent from smoothing, so its exact shade is left open.
    QVERIFY2(rim.alpha() > 0 && rim.red() < 200 && rim.red() == rim.green(), qPrintable(rim.name(QColor::HexArgb)));
  }

  void colourItemsAreOneOptionalRadioGroup() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    // ExclusiveOptional keeps at most one item marked but lets the marked one be cleared, which is
    // what the second trigger of NPC below relies on.
    QCOMPARE(form->ColourGroup->exclusionPolicy(), QActionGroup::ExclusionPolicy::ExclusiveOptional);
    QCOMPARE(form->ColourGroup->actions(), (QList<QAction*>{form->NNC, form->NPC, form->NGC}));
    QVERIFY(form->NNC->isChecked());
    QVERIFY(!form->NPC->isChecked());
    QVERIFY(!form->NGC->isChecked());

    TPaintWatch paints(form->BoardView);
    form->NPC->trigger();
    QVERIFY(!form->NNC->isChecked());
    QVERIFY(form->NPC->isChecked());
    QCOMPARE(PixelAt(*form, {12, 12}), ProtectiveBoard);
    QCOMPARE(paints.Count(), 2);  // the command's redraw, then the grab

    // The marked item again: the mark goes, the command still runs.
    form->Game.BoardGreen = 0;
    // BoardGreen was set to 0 by hand just before, so finding 128 afterwards proves that the
    // command ran again although its colour had been chosen already.
    form->NPC->trigger();
    QVERIFY(!form->NNC->isChecked() && !form->NPC->isChecked() && !form->NGC->isChecked());
    QCOMPARE(form->Game.BoardGreen, 128);

    form->NGC->trigger();
    QVERIFY(form->NGC->isChecked());
    QCOMPARE(PixelAt(*form, {12, 12}), GreyBoard);
    form->NNC->trigger();
    QVERIFY(form->NNC->isChecked() && !form->NGC->isChecked());
    QCOMPARE(PixelAt(*form, {12, 12}), NormalBoard);
  }

  void colourItemsAreRadioItemsToAssistiveTechnology() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form->NColor);
    QVERIFY(menu);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("棋盘颜色"));
    // Reached from the menu bar's item, and back up to it.
    QAccessibleInterface* opener = menu->parent();
    QVERIFY(opener);
    QCOMPARE(opener->text(QAccessible::Name), QStringLiteral("棋盘颜色"));
    QCOMPARE(opener->child(0), menu);

    // Asks the interface afresh at each call, since the marks change between the calls.
    const auto checkedItems = [&] {
      QStringList names;
      for (int i = 0; i < menu->childCount(); ++i)
        if (menu->child(i)->state().checked) names << menu->child(i)->text(QAccessible::Name);
      return names;
    };
    QCOMPARE(menu->childCount(), 3);
    const QStringList names{QStringLiteral("正常色"), QStringLiteral("保护色"), QStringLiteral("灰色")};
    for (int i = 0; i < 3; ++i) {
      QAccessibleInterface* item = menu->child(i);
      QCOMPARE(item->role(), QAccessible::RadioButton);
      QCOMPARE(item->text(QAccessible::Name), names[i]);
      QVERIFY(item->state().checkable);
      QCOMPARE(item->parent(), menu);
      QCOMPARE(menu->indexOfChild(item), i);
    }
    QCOMPARE(checkedItems(), QStringList{names[0]});
    form->NGC->trigger();
    QCOMPARE(checkedItems(), QStringList{names[2]});
    // Pressed through the interface, as a screen reader's user may.
    menu->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press must act as the menu command does: it marks the second item, clears the third and
    // repaints the board.
    QCOMPARE(checkedItems(), QStringList{names[1]});
    QCOMPARE(PixelAt(*form, {12, 12}), ProtectiveBoard);
    // The other menus keep Qt's plain items.
    QAccessibleInterface* game = QAccessible::queryAccessibleInterface(form->NGame);
    QCOMPARE(game->child(0)->role(), QAccessible::MenuItem);
  }

  void colourItemsWorkThroughTheMenu() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    QMenuBar* bar = form->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form->NColor->menuAction()).center());
    // The menu opens from the event loop, and its item geometry is of use only once it is laid out
    // and shown. The second click therefore waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(form->NColor->isVisible(), GuardMs);
    QTest::mouseClick(form->NColor, Qt::LeftButton, {}, form->NColor->actionGeometry(form->NGC).center());
    QTRY_VERIFY_WITH_TIMEOUT(!form->NColor->isVisible(), GuardMs);
    QVERIFY(form->NGC->isChecked());
    QVERIFY(!form->NNC->isChecked());
    QCOMPARE(PixelAt(*form, {12, 12}), GreyBoard);
  }

  void pressMapsToCell_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("cell");  // (-1, -1): off the board
    const QPoint off(-1, -1);
    // The rows follow from whole division by 25. Pixel 276 gives 11 and so column 10, and 524
    // gives 20 and so column 19, while 525 gives 21 and is off the board. Pixels 1 to 24 give 0
    // and still count as the first row or column; pixel 0 does not.
    QTest::newRow("middle of (0,0)") << QPoint(37, 37) << QPoint(0, 0);
    QTest::newRow("left of and above the grid") << QPoint(10, 10) << QPoint(0, 0);
    QTest::newRow("first pixel that maps") << QPoint(1, 1) << QPoint(0, 0);
    QTest::newRow("last pixel of (0,0)") << QPoint(49, 49) << QPoint(0, 0);
    QTest::newRow("first pixel of (1,1)") << QPoint(50, 50) << QPoint(1, 1);
    QTest::newRow("last pixel of (19,19)") << QPoint(524, 524) << QPoint(19, 19);
    QTest::newRow("above the grid") << QPoint(276, 24) << QPoint(10, 0);
    QTest::newRow("left of the grid, bottom row") << QPoint(3, 520) << QPoint(0, 19);
    QTest::newRow("x 0") << QPoint(0, 200) << off;
    QTest::newRow("y 0") << QPoint(200, 0) << off;
    QTest::newRow("x 525") << QPoint(525, 200) << off;
    QTest::newRow("y 525") << QPoint(200, 525) << off;
    QTest::newRow("bottom right corner") << QPoint(549, 549) << off;
  }

  void pressMapsToCell() {
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, cell);
    TScriptedRandom random({0, 0});  // the computer's default cell (5, 5)
    auto form = ShownForm(random);
    TPaintWatch paints(form->BoardView);
    TBoxCatcher boxes;
    QTest::mouseClick(form->BoardView, Qt::LeftButton, {}, pixel);

    // A press off the board must leave the cells alone and get no reply, so neither of the two
    // scripted draws may be used.
    if (cell.x() < 0) {
      QCOMPARE(CountStones(form->Game.Board, CellEmpty), 400);
      QCOMPARE(random.Used(), std::size_t{0});
      QCOMPARE(paints.Count(), 1);  // the redraw every press in play gets
    } else {
      QCOMPARE(form->Game.Board[cell.x()][cell.y()], CellHuman);
      QCOMPARE(CountStones(form->Game.Board, CellHuman), 1);
      QCOMPARE(form->Game.Board[5][5], CellComputer);
      // One stone of each colour shows that a single press makes exactly one full turn.
      QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
      QCOMPARE(paints.Count(), 3);  // before, after the human's stone, after the reply
    }
    QVERIFY(boxes.Seen().empty());
    QVERIFY(!form->Game.GameOver);
  }

  void everyButtonAndTheDoubleClickPlay() {
    TSeededRandom random(7);
    auto form = ShownForm(random);
    TBoxCatcher boxes;
    // The presses stay near the corners, where the five stones cannot form a line, so the game is
    // still in play each time. Each press gets one reply, which gives five stones a side.
    QTest::mouseClick(form->BoardView, Qt::RightButton, {}, CellPixel(0, 0));
    QTest::mouseClick(form->BoardView, Qt::MiddleButton, {}, CellPixel(19, 0));
    QTest::mouseClick(form->BoardView, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                      CellPixel(0, 19));
    // Two quick presses: the second one arrives as a double click.
    QTest::mousePress(form->BoardView, Qt::LeftButton, {}, CellPixel(19, 19));
    QTest::mouseRelease(form->BoardView, Qt::LeftButton, {}, CellPixel(19, 19));
    QTest::mouseDClick(form->BoardView, Qt::LeftButton, {}, CellPixel(18, 19));
    QTest::mouseRelease(form->BoardView, Qt::LeftButton, {}, CellPixel(18, 19));
    for (Point p : {Point{0, 0}, Point{19, 0}, Point{0, 19}, Point{19, 19}, Point{18, 19}})
      QCOMPARE(form->Game.Board[p.X][p.Y], CellHuman);
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 5);
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 5);
  }

  void pressOnAnOccupiedCellOnlyRedraws() {
    // The reply to the first press takes the two zeros and lands on (5, 5). The two nines are
    // spare: a wrong reply to a later press would use them and show in the count.
    TScriptedRandom random({0, 0, 9, 9});
    auto form = ShownForm(random);
    Press(*form, 3, 3);
    const BoardGrid before = form->Game.Board;
    TPaintWatch paints(form->BoardView);
    Press(*form, 3, 3);  // the human's own stone
    Press(*form, 5, 5);  // the computer's stone
    // One redraw for each of the two presses, and none for a stone.
    QCOMPARE(paints.Count(), 2);
    QVERIFY(form->Game.Board == before);
    QCOMPARE(random.Used(), std::size_t{2});
  }

  void humanFiveEndsTheGameWithAMessage() {
    TScriptedRandom random({});  // the computer must not move
    auto form = ShownForm(random);
    // Four stones from column 3 to 6. The press on column 7 completes the line.
    Put(*form, {{3, 7}, {4, 7}, {5, 7}, {6, 7}}, CellHuman);
    bool overWhileShown = true;
    // Starts as true, so the check below also fails when no box was shown.
    TBoxCatcher boxes([&](QMessageBox&) {
      overWhileShown = form->Game.GameOver;
      QCOMPARE(form->Game.Board[7][7], CellHuman);
    });
    Press(*form, 7, 7);

    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    const TBoxSeen& box = boxes.Seen()[0];
    QCOMPARE(box.Text, QStringLiteral("您赢了"));
    QCOMPARE(box.Title, QStringLiteral(" "));
    QCOMPARE(box.ButtonCount, 1);
    QVERIFY(box.OkButton);
    // The message comes first. GameOver is set after the box has closed, and the blinking belongs
    // to the time after it.
    QVERIFY(!overWhileShown);
    QVERIFY(form->Game.GameOver);
    QVERIFY(form->ShanShuoTimer.isActive());
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 0);
    QCOMPARE(form->Game.Winner, CellHuman);
    // The line is recorded from its western end, not from the stone that completed it.
    QCOMPARE(form->Game.WinStart, (Point{3, 7}));
    QCOMPARE(form->Game.WinDirection, DirEast);

    // Over: presses neither play nor redraw.
    const BoardGrid after = form->Game.Board;
    TPaintWatch paints(form->BoardView);
    Press(*form, 10, 10);
    QTest::mouseClick(form->BoardView, Qt::RightButton, {}, CellPixel(0, 0));
    QCOMPARE(paints.Count(), 0);
    QVERIFY(form->Game.Board == after);
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
  }

  void computerFiveShowsBeforeItsMessage() {
    TScriptedRandom random({0, 0});
    auto form = ShownForm(random);
    // Columns 10 to 13 leave (9, 2) and (14, 2) open. With this script the reply goes to (9, 2),
    // which then becomes the start of the recorded line.
    Put(*form, {{10, 2}, {11, 2}, {12, 2}, {13, 2}}, CellComputer);
    QColor drawnWhenShown;
    // Runs while the box is open, so the pixel shows what the board looks like behind the message:
    // the winning stone must already be on it.
    TBoxCatcher boxes([&](QMessageBox&) {
      QVERIFY(!form->Game.GameOver);
      drawnWhenShown = PixelAt(*form, CellPixel(9, 2));
    });
    Press(*form, 0, 19);

    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    QCOMPARE(boxes.Seen()[0].Text, QStringLiteral("计算机赢了"));
    QCOMPARE(boxes.Seen()[0].Title, QStringLiteral(" "));
    QCOMPARE(drawnWhenShown, QColor(Qt::white));
    QCOMPARE(form->Game.Board[9][2], CellComputer);
    QVERIFY(form->Game.GameOver);
    QVERIFY(form->ShanShuoTimer.isActive());
    QCOMPARE(form->Game.Winner, CellComputer);
    QCOMPARE(form->Game.WinStart, (Point{9, 2}));

    // The computer's five blinks white.
    form->ShanShuoTimerTimer();
    // The first tick empties the five cells and the second puts the stones back in the winner's
    // colour.
    QCOMPARE(form->Game.Board[11][2], CellEmpty);
    QCOMPARE(PixelAt(*form, CellPixel(11, 2)), NormalBoard);
    form->ShanShuoTimerTimer();
    for (int x = 9; x <= 13; ++x) QCOMPARE(form->Game.Board[x][2], CellComputer);
    QCOMPARE(PixelAt(*form, CellPixel(11, 2)), QColor(Qt::white));
  }

  void replyOnAFullBoardStillRedrawsAndChecks() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    // The pattern has no five, so the press that fills its last gap cannot end the game by a win.
    const BoardGrid full = FullBoardWithoutFive();
    QVERIFY(!FindFive(full));
    form->Game.Board = full;
    form->Game.Board[0][0] = CellEmpty;  // a black cell of the pattern
    TPaintWatch paints(form->BoardView);
    TBoxCatcher boxes;
    Press(*form, 0, 0);
    QVERIFY(form->Game.Board == full);
    // The same three redraws as in an ordinary turn, although the computer found no cell and added
    // no stone.
    QCOMPARE(paints.Count(), 3);
    QVERIFY(!form->Game.GameOver);
    QVERIFY(boxes.Seen().empty());
    QCOMPARE(random.Used(), std::size_t{0});
  }

  void computerFirstDrawsRowThenColumn() {
    // The press takes the first two numbers for its reply. The opening move then takes 3 for the
    // row and 7 for the column; drawn the other way round, they would give (8, 12) instead of (12,
    // 8).
    TScriptedRandom random({0, 9, 3, 7});
    auto form = ShownForm(random);
    Press(*form, 1, 1);  // a game in progress is discarded
    form->NComputer->trigger();
    QCOMPARE(form->Game.Board[12][8], CellComputer);  // row 5 + 3, column 5 + 7
    QCOMPARE(CountStones(form->Game.Board, CellComputer), 1);
    QCOMPARE(CountStones(form->Game.Board, CellHuman), 0);
    QCOMPARE(PixelAt(*form, CellPixel(12, 8)), QColor(Qt::white));
    QVERIFY(!form->Game.GameOver);
    QVERIFY(random.Exhausted());
  }

  void newGameCommandsStopABlinkingGame() {
    // The commands share this script. NUser draws nothing, so both fours are left for NComputer,
    // whose stone goes to 5 + 4 = 9 each way.
    TScriptedRandom random({4, 4});
    auto form = ShownForm(random);
    for (QAction* command : {form->NUser, form->NComputer}) {
      // Each pass wins a fresh game down column 0, so both commands are tried on a game that is
      // over and blinking.
      form->Game.Board = BoardGrid{};
      Put(*form, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, CellHuman);
      TBoxCatcher boxes;
      Press(*form, 0, 4);
      QVERIFY(form->ShanShuoTimer.isActive());
      // The tick is called directly to reach the hidden phase without waiting for the timer. A new
      // game has to clear BlinkHidden as well as stop the timer.
      form->ShanShuoTimerTimer();  // the five is hidden now
      QVERIFY(form->Game.BlinkHidden);

      command->trigger();
      QVERIFY(!form->ShanShuoTimer.isActive());
      QVERIFY(!form->Game.BlinkHidden);
      QVERIFY(!form->Game.GameOver);
      QCOMPARE(CountStones(form->Game.Board, CellHuman), 0);
      QCOMPARE(CountStones(form->Game.Board, CellComputer), command == form->NComputer ? 1 : 0);
      // The record of the finished game stays until the next five.
      QCOMPARE(form->Game.WinStart, (Point{0, 0}));
      QCOMPARE(form->Game.WinDirection, DirSouth);
    }
    QCOMPARE(form->Game.Board[9][9], CellComputer);
  }

  void colourSchemesPaintTheBoard_data() {
    // The item is given by its object name, with which the test finds the action.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("正常色") << "NNC" << NormalBoard;
    QTest::newRow("保护色") << "NPC" << ProtectiveBoard;
    QTest::newRow("灰色") << "NGC" << GreyBoard;
  }

  void colourSchemesPaintTheBoard() {
    QFETCH(QString, item);
    QFETCH(QColor, colour);
    TScriptedRandom random({});
    auto form = ShownForm(random);
    Put(*form, {{0, 0}, {10, 4}}, CellHuman);
    Put(*form, {{19, 19}}, CellComputer);
    form->findChild<QAction*>(item)->trigger();
    QCOMPARE(form->Game.BoardRed, colour.red());
    QCOMPARE(form->Game.BoardGreen, colour.green());
    QCOMPARE(form->Game.BoardBlue, colour.blue());

    const QImage board = form->BoardView->grab().toImage();
    QCOMPARE(board.size(), QSize(550, 550));
    // These points are outside the grid, which covers pixels 24 to 525.
    for (QPoint margin : {QPoint(0, 0), QPoint(549, 549), QPoint(12, 300), QPoint(300, 537)})
      QCOMPARE(board.pixelColor(margin), colour);
    // 21 lines each way, 2 pixels wide on 25k - 1 and 25k, from 24 to 525.
    for (int k = 1; k <= 21; ++k) {
      const int at = 25 * k;
      // 24 and 525 are the ends of a line and 112 is between two crossings. The pixels 23 and 526
      // checked below must be free again.
      for (int along : {24, 112, 525}) {
        QCOMPARE(board.pixelColor(at - 1, along), QColor(Qt::black));
        QCOMPARE(board.pixelColor(at, along), QColor(Qt::black));
        QCOMPARE(board.pixelColor(along, at - 1), QColor(Qt::black));
        QCOMPARE(board.pixelColor(along, at), QColor(Qt::black));
      }
      QCOMPARE(board.pixelColor(at, 23), colour);
      QCOMPARE(board.pixelColor(at, 526), colour);
      QCOMPARE(board.pixelColor(23, at), colour);
      QCOMPARE(board.pixelColor(526, at), colour);
    }
    QCOMPARE(board.pixelColor(112 + 1, 300 + 2), colour);  // inside an empty square
    // Stones: discs about 23 pixels across, centred in their squares.
    QCOMPARE(board.pixelColor(37, 37), QColor(Qt::black));
    // Ten pixels from the centre along an axis is still within a radius of about 11.5. The point
    // (47, 47) is about 14.1 away and so shows the board.
    QCOMPARE(board.pixelColor(27, 37), QColor(Qt::black));
    QCOMPARE(board.pixelColor(47, 37), QColor(Qt::black));
    QCOMPARE(board.pixelColor(37, 27), QColor(Qt::black));
    QCOMPARE(board.pixelColor(37, 47), QColor(Qt::black));
    QCOMPARE(board.pixelColor(47, 47), colour);  // outside the disc, inside the square
    QCOMPARE(board.pixelColor(CellPixel(10, 4)), QColor(Qt::black));
    // The middle of the last cell is 25 * 20 + 12 = 512 each way. The two points that follow are
    // nine pixels to either side.
    QCOMPARE(board.pixelColor(512, 512), QColor(Qt::white));
    QCOMPARE(board.pixelColor(503, 512), QColor(Qt::white));
    QCOMPARE(board.pixelColor(521, 512), QColor(Qt::white));

    // The colour outlives the game.
    form->NUser->trigger();
    // The new game has taken the stone off (0, 0), so the middle of that cell shows the chosen
    // colour too.
    QCOMPARE(PixelAt(*form, {37, 37}), colour);
    QCOMPARE(PixelAt(*form, {12, 12}), colour);
  }

  void widgetAndPictureHaveTheSamePixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("colour");
    QTest::newRow("scale 1, normal") << qreal(1) << QStringLiteral("NNC");
    QTest::newRow("scale 2, normal") << qreal(2) << QStringLiteral("NNC");
    QTest::newRow("scale 2, grey") << qreal(2) << QStringLiteral("NGC");
    QTest::newRow("scale 1.5, protective") << qreal(1.5) << QStringLiteral("NPC");
  }

  // The window paints the board itself; the picture that tests and benchmarks
  // use must hold exactly the same pixels, at any scale.
  void widgetAndPictureHaveTheSamePixels() {
    QFETCH(qreal, ratio);
    QFETCH(QString, colour);
    TScriptedRandom random({});
    auto form = ShownForm(random);
    form->findChild<QAction*>(colour)->trigger();
    Put(*form, {{0, 0}, {10, 4}, {11, 5}, {3, 17}}, CellHuman);
    Put(*form, {{19, 19}, {0, 19}, {10, 5}}, CellComputer);

    const QImage expected = RenderBoard(form->Game, ratio);
    QImage painted(expected.size(), QImage::Format_RGB32);
    // Must be set before anything is painted: the painter takes its scale from the image, and the
    // board is drawn in units of 550 a side.
    painted.setDevicePixelRatio(ratio);
    painted.fill(Qt::red);  // any pixel the widget leaves shows
    form->BoardView->render(&painted);
    QCOMPARE(painted, expected);
    // grab() uses the widget's own scale and not `ratio`, so its picture can be compared only at
    // ratio 1.
    if (ratio == 1) QCOMPARE(form->BoardView->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
  }

  void gridIsTheTwoPixelPenGrid_data() {
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
  }

  // The grid is filled as rectangles; it must cover exactly the pixels that
  // 2-pixel lines from 25 to 525 with square ends cover, at any scale.
  void gridIsTheTwoPixelPenGrid() {
    QFETCH(qreal, ratio);
    // No window is needed here, since RenderBoard works from the game state alone.
    TSilentView view;
    TGameState game(view);
    // The first picture is drawn only for its size, so both images agree on how a fractional scale
    // is rounded.
    QImage stroked(RenderBoard(game, ratio).size(), QImage::Format_RGB32);
    stroked.setDevicePixelRatio(ratio);
    QPainter painter(&stroked);
    painter.fillRect(QRect(0, 0, 550, 550), NormalBoard);
    // The pen's default square ends reach one pixel past each end point, so a line from 25 to 525
    // covers pixels 24 to 525. Its width of 2 covers 25k - 1 and 25k.
    painter.setPen(QPen(Qt::black, 2));
    for (int k = 1; k <= 21; ++k) {
      painter.drawLine(25 * k, 25, 25 * k, 525);
      painter.drawLine(25, 25 * k, 525, 25 * k);
    }
    // The painter must let go of the image before it is compared.
    painter.end();
    QCOMPARE(RenderBoard(game, ratio), stroked);
  }

  void blinkTakesOffTheFiveAtTheEdge() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    Put(*form, {{19, 0}, {18, 1}, {17, 2}, {16, 3}}, CellHuman);
    Put(*form, {{18, 0}}, CellHuman);  // touches the five, is not part of it
    TBoxCatcher boxes;
    Press(*form, 15, 4);
    // The line runs from the top right corner down to the left, so its start is the stone at the
    // board's edge, not the one just played.
    QCOMPARE(form->Game.WinStart, (Point{19, 0}));
    QCOMPARE(form->Game.WinDirection, DirSouthWest);
    const std::vector<Point> five = RecordedFive(form->Game);
    // Copied while the five is visible, as the measure for the cells that the blink must leave
    // alone.
    const BoardGrid shown = form->Game.Board;

    for (int tick = 1; tick <= 4; ++tick) {
      form->ShanShuoTimerTimer();
      // Odd ticks hide the five and even ticks show it, so four ticks cover two full rounds.
      const bool hidden = tick % 2 == 1;
      QCOMPARE(form->Game.BlinkHidden, hidden);
      QVERIFY(SameExcept(form->Game.Board, shown, five));
      const QImage board = form->BoardView->grab().toImage();
      for (Point p : five) {
        QCOMPARE(form->Game.Board[p.X][p.Y], hidden ? CellEmpty : CellHuman);
        QCOMPARE(board.pixelColor(CellPixel(p.X, p.Y)), hidden ? NormalBoard : QColor(Qt::black));
      }
      QCOMPARE(board.pixelColor(CellPixel(18, 0)), QColor(Qt::black));
    }
    // The blinking does not run out by itself: after four ticks the timer is still active.
    QVERIFY(form->ShanShuoTimer.isActive());
    QVERIFY(form->Game.GameOver);
  }

  void blinkShowsOnlyTheRecordedFiveOfASix() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    // The stone on column 8 is there before the press, so filling column 7 makes six in a row from
    // 3 to 8. The recorded line takes five cells from column 3 and leaves 8 out.
    Put(*form, {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {8, 7}}, CellHuman);
    TBoxCatcher boxes;
    Press(*form, 7, 7);
    QCOMPARE(form->Game.WinStart, (Point{3, 7}));

    form->ShanShuoTimerTimer();
    for (int x = 3; x <= 7; ++x) QCOMPARE(form->Game.Board[x][7], CellEmpty);
    QCOMPARE(form->Game.Board[8][7], CellHuman);
    // A paint request while hidden shows the five cells empty.
    const QImage hidden = form->BoardView->grab().toImage();
    QCOMPARE(hidden.pixelColor(CellPixel(5, 7)), NormalBoard);
    QCOMPARE(hidden.pixelColor(CellPixel(8, 7)), QColor(Qt::black));

    form->ShanShuoTimerTimer();
    // The loop goes to column 8 so that the sixth stone, which did not blink, is checked with the
    // restored ones.
    for (int x = 3; x <= 8; ++x) QCOMPARE(form->Game.Board[x][7], CellHuman);
  }

  void blinkRunsOnTheTimerAndThroughAColourChange() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    Put(*form, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}, CellHuman);
    TBoxCatcher boxes;
    Press(*form, 6, 6);
    QVERIFY(form->ShanShuoTimer.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(form->Game.BlinkHidden, GuardMs);  // the timer's own tick
    // The colour is changed in the hidden phase, so the emptied cells must show the new colour at
    // once, and the stones must still come back later.
    form->NGC->trigger();
    QVERIFY(form->ShanShuoTimer.isActive());
    QVERIFY(form->Game.GameOver);
    QCOMPARE(PixelAt(*form, CellPixel(4, 4)), GreyBoard);
    QTRY_VERIFY_WITH_TIMEOUT(!form->Game.BlinkHidden, GuardMs);
    QCOMPARE(PixelAt(*form, CellPixel(4, 4)), QColor(Qt::black));
    QCOMPARE(PixelAt(*form, {12, 12}), GreyBoard);
  }

  void automaticPlayKeepsItsInvariants_data() {
    QTest::addColumn<unsigned>("seed");
    // Each seed is a row of its own, so a failure names the seed whose game broke a rule.
    for (unsigned seed = 1; seed <= 12; ++seed) QTest::newRow(qPrintable(QString::number(seed))) << seed;
  }

  void automaticPlayKeepsItsInvariants() {
    QFETCH(unsigned, seed);
    TSeededRandom random(seed);
    auto form = ShownForm(random);
    Press(*form, 0, 0);  // a game in progress is discarded
    std::vector<BoardGrid> drawn;
    // Keeps a copy of the board at each redraw, so `drawn` becomes the game move by move. It is
    // set up after the press above, whose redraws are thereby left out.
    TPaintWatch paints(form->BoardView, [&] { drawn.push_back(form->Game.Board); });
    TBoxCatcher boxes;
    form->NAuto->trigger();

    QVERIFY(boxes.Seen().empty());
    QVERIFY(form->Game.GameOver);
    // The least is the empty board, black's first stone and white's answer.
    QVERIFY(drawn.size() >= 3);
    QCOMPARE(CountStones(drawn[0], CellEmpty), 400);  // the new game

    // Every drawing adds one stone to the last: black first, then turn about.
    // No stone is ever taken off or changes colour.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
      const int blacks = CountStones(drawn[i - 1], CellHuman);
      const int whites = CountStones(drawn[i - 1], CellComputer);
      // Equal counts mean black is to move. With one black stone and no white one, the next stone
      // must be white.
      const CellCode mover = blacks == whites ? CellHuman : CellComputer;
      int added = 0;
      ForEachCell([&](int x, int y) {
        if (drawn[i][x][y] == drawn[i - 1][x][y]) return;
        // A failed comparison leaves only this call of the lambda, but QtTest still marks the test
        // as failed.
        QCOMPARE(drawn[i - 1][x][y], CellEmpty);
        QCOMPARE(drawn[i][x][y], mover);
        ++added;
      });
      QCOMPARE(added, 1);
      // The last drawing is exempt because it may hold white's winning five. In an earlier one, a
      // five would mean that play went on after a win.
      if (i + 1 < drawn.size()) QVERIFY(!FindFive(drawn[i]));
    }
    // drawn[0] is the empty board, so this one holds black's opening stone alone. It must be in
    // the middle ten columns and rows, 5 to 14.
    const BoardGrid& first = drawn[1];
    ForEachCell([&](int x, int y) {
      if (first[x][y] == CellHuman) QVERIFY(x >= 5 && x <= 14 && y >= 5 && y <= 14);
    });

    // The end: the last drawn stones keep their codes; black's winning stone
    // is the only one not drawn by the game itself.
    const BoardGrid& final = form->Game.Board;
    ForEachCell([&](int x, int y) {
      if (drawn.back()[x][y] != CellEmpty) QCOMPARE(final[x][y], drawn.back()[x][y]);
    });
    const std::optional<FiveLine> five = FindFive(final);
    QVERIFY(five);
    QCOMPARE(form->Game.Winner, five->Code);
    QVERIFY(form->ShanShuoTimer.isActive());
    const int blacks = CountStones(final, CellHuman);
    const int whites = CountStones(final, CellComputer);
    // Black moves first, so it is one stone ahead when it wins; after a win by white the counts
    // are equal.
    QCOMPARE(blacks - whites, five->Code == CellHuman ? 1 : 0);

    // The five blinks; presses are ignored.
    const BoardGrid over = final;
    // The first tick must empty exactly the recorded line, and the second must give back the board
    // as it was.
    form->ShanShuoTimerTimer();
    for (Point p : RecordedFive(form->Game)) QCOMPARE(form->Game.Board[p.X][p.Y], CellEmpty);
    form->ShanShuoTimerTimer();
    QVERIFY(form->Game.Board == over);
    const std::size_t paintsBefore = drawn.size();
    // Calls the form directly, past the widget. `drawn` grows with each redraw, so an unchanged
    // size means that nothing was painted.
    form->CellPressed({0, 19});
    QVERIFY(form->Game.Board == over);
    QCOMPARE(drawn.size(), paintsBefore);
  }

  void automaticPlayEndsWhenTheBoardFills() {
    // White fills the last cell; black then finds no cell, and the game ends
    // with the final position on the board and nothing to blink.
    TScriptedRandom random({0});
    // White's move into the one free cell takes a single draw. The second run below must then
    // manage without any.
    auto form = ShownForm(random);
    BoardGrid expected = FullBoardWithoutFive();
    form->Game.Board = expected;
    form->Game.Board[0][0] = CellEmpty;
    expected[0][0] = CellComputer;
    // Changing (0, 0) from black to white could have completed a line, and the game would then end
    // by a win and not by a full board.
    QVERIFY(!FindFive(expected));
    TBoxCatcher boxes;
    // Called directly, because the menu command would start a new game and clear the prepared
    // board.
    form->PlayAutomaticGame();
    QVERIFY(form->Game.Board == expected);
    QVERIFY(form->Game.GameOver);
    QVERIFY(!form->ShanShuoTimer.isActive());
    QVERIFY(boxes.Seen().empty());
    QVERIFY(random.Exhausted());
    QCOMPARE(PixelAt(*form, CellPixel(0, 0)), QColor(Qt::white));
    QCOMPARE(PixelAt(*form, CellPixel(1, 0)), QColor(Qt::black));

    // A full board before white's move ends the game at once, unchanged.
    form->Game.GameOver = false;
    // GameOver was reset by hand, so finding it true again shows that this second call ended the
    // game.
    form->PlayAutomaticGame();
    QVERIFY(form->Game.Board == expected);
    QVERIFY(form->Game.GameOver);
    QVERIFY(!form->ShanShuoTimer.isActive());
  }

  // An outside text as the window shows it: one line, cut with an ellipsis
  // between whole characters, and breakable within long runs only.
  void outsideTextIsOneShortBreakableLine() {
    // The zero-width space shows nothing but allows a line break where it stands.
    const QChar zwsp(0x200B);
    // Each control character becomes one space, so the carriage return and line feed leave two and
    // the tab leaves one.
    QCOMPARE(OutsideText(QStringLiteral("cannot\r\nthink\ttoday")), QStringLiteral("cannot  think today"));
    // A path breaks after its slashes already: nothing is added.
    const QString path = QStringLiteral("/usr/local/games/engines/pbrain-something-rather-long/pbrain");
    // The path as a whole is longer than 40 characters, but the longest piece between its slashes
    // has 28.
    QCOMPARE(OutsideText(path), path);
    // An unbroken run gets a break after every 40 characters, and a long one
    // is cut to 300 with the ellipsis the last of them.
    const QString run = OutsideText(QString(1000, QLatin1Char('x')));
    // The breaks are removed before counting, as they do not belong to the 300: 299 letters and
    // the ellipsis are left.
    QCOMPARE(QString(run).remove(zwsp), QString(299, QLatin1Char('x')) + QChar(0x2026));
    for (const QString& piece : run.split(zwsp)) QVERIFY(piece.size() <= MaxUnbrokenChars);
    // A letter with its combining accent stays whole, and counts as one.
    const QString accented = QString(400, QLatin1Char('e')).replace(QLatin1String("e"), QStringLiteral("e\u0301"));
    const QString cut = QString(OutsideText(accented)).remove(zwsp);
    // Each accented letter takes two QChars, so 299 whole letters are 598 of them. A cut counted
    // in QChars would end elsewhere.
    QCOMPARE(cut, accented.left(2 * 299) + QChar(0x2026));
    // In a menu item an & shows as itself.
    QVERIFY(QKeySequence::mnemonic(OutsideCaption(QStringLiteral("R&D"))).isEmpty());
    // Qt shows a doubled & as a single one and makes no Alt key of it.
    QCOMPARE(OutsideCaption(QStringLiteral("R&D")), QStringLiteral("R&&D"));
  }

  // 退出 ends the program's loop at once and asks nothing, also while a box
  // or dialog of the window is open; the window stays for its owner to
  // delete after the loop, with none of its boxes left.
  void exitEndsTheLoopWhateverIsOpen_data() {
    QTest::addColumn<QString>("open");
    QTest::newRow("nothing") << QStringLiteral("nothing");
    QTest::newRow("result") << QStringLiteral("result");
    QTest::newRow("about") << QStringLiteral("about");
    QTest::newRow("help") << QStringLiteral("help");
  }
  void exitEndsTheLoopWhateverIsOpen() {
    QFETCH(QString, open);
    TScriptedRandom random({});
    // The pointer turns null if the form is deleted elsewhere, which lets the test see that
    // leaving the loop did not destroy it. The test itself deletes the form at the end.
    QPointer<TMainForm> form = new TMainForm(random);
    // Four stones from (0, 0) on, so that in the "result" row one press on (4, 0) wins and opens
    // the box. The other rows leave them as they are.
    Put(*form, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, CellHuman);
    const TExitRun run = ExitWhileBoxShows(
        *form,
        [&] {
          if (open == QLatin1String("result")) Press(*form, 4, 0);  // five: 您赢了
          if (open == QLatin1String("about")) form->NAbout->trigger();
          if (open == QLatin1String("help")) form->HelpAction->trigger();
        },
        open == QLatin1String("nothing"));
    QVERIFY(run.Ended);
    // One box in the rows that open something and none in the first, so a question asked on
    // leaving would show up as an extra one.
    QCOMPARE(run.Boxes, open == QLatin1String("nothing") ? 0 : 1);
    QVERIFY(!form.isNull());
    QVERIFY(!form->isVisible());
    // Looks through all children of the form, so a dialog that was only hidden and not deleted
    // would be found too.
    QVERIFY(form->findChildren<QDialog*>().isEmpty());
    delete form;
  }
};

QTEST_MAIN(TestMainForm)
#include "tst_main_form.moc"
