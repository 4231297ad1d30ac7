// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The window's texts in the locale's language, as the program chooses it at
// start: CTest runs this program once under each of LANG=en_US.UTF-8,
// de_DE.UTF-8, zh_CN.UTF-8 and C.UTF-8, and says in TAVRIN_TEST_TEXTS which
// language the texts must be in (en or zh) and in TAVRIN_TEST_QT_TEXTS
// which language Qt's own must be in (en, de or zh).
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "client/engine_client.h"
#include "client/engine_player.h"
#include "ui/BoardWidget.h"
#include "ui/HelpDialog.h"
#include "ui/PositionText.h"
#include "ui/Translations.h"
#include "ui/UnitFormAbout.h"
#include "ui/UnitMainForm.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

// Checks the texts of the window, its boxes, its help and its announcements in whichever of two
// languages the run calls for. The texts are written here as Chinese and English pairs, and the
// environment alone picks the one to expect, so a wrong choice of language by the program shows up
// as a mismatch. initTestCase installs the translations on the application before a test slot
// builds a form, and the later slots share them. A slot that takes the translators out therefore
// has to put them back.
bool EnglishExpected() { return qEnvironmentVariable("TAVRIN_TEST_TEXTS") == QLatin1String("en"); }

// The text in the language expected: the Chinese it is written in, or English.
QString Expected(const char* chinese, const char* english) {
  // Both literals are narrow strings, so they are decoded as UTF-8 here. Neither passes through a
  // translator, which keeps the expected text independent of the translations under test.
  return EnglishExpected() ? QString::fromUtf8(english) : QString::fromUtf8(chinese);
}

void Keys(TMainForm& form, std::initializer_list<Qt::Key> keys) {
  for (Qt::Key key : keys) QTest::keyClick(form.BoardView, key);
}

// What the screen reader was told after `key`, once control is back in the
// event loop.
QString ToldAfterKey(TMainForm& form, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  // Delivers what earlier keys left waiting before the spy exists, so that those announcements are
  // not counted as this key's.
  QCoreApplication::processEvents();
  QSignalSpy spy(form.BoardView, &TBoardWidget::Announced);
  QTest::keyClick(form.BoardView, key, mods);
  // The announcement comes from the event loop and not from within keyClick, so without this
  // second round the spy would still be empty.
  QCoreApplication::processEvents();
  QStringList said;
  for (const QList<QVariant>& args : spy) said << args.at(0).toString();
  // Two announcements would come out as "a|b" and fail a comparison with a single text; none gives
  // an empty string.
  return said.join(QLatin1Char('|'));
}

// Black one stone short of five on row 7 (x = 3..6), white's stones on row 15.
void FourInARow(TMainForm& form) {
  // White gets x = 3, 6, 9 and 12, with gaps, so only black is close to five. The moves are
  // recorded in turn, black first, which leaves eight in the history and black to move.
  for (int k = 0; k < 4; ++k) {
    form.Game.Board[3 + k][7] = CellHuman;
    form.History.Record({3 + k, 7}, CellHuman);
    form.Game.Board[3 + 3 * k][15] = CellComputer;
    form.History.Record({3 + 3 * k, 15}, CellComputer);
  }
  // The stones were written straight into the grid, past the form's own way of playing, so the
  // drawing has to be asked for.
  form.DrawBoard();
}

// The names a screen reader gets for the items of `menu`.
QStringList AccessibleNames(QMenu* menu) {
  QStringList names;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
  // With no interface for the menu the loop does not run, and the empty list fails the caller's
  // comparison instead of crashing here.
  for (int i = 0; face && i < face->childCount(); ++i)
    if (QAccessibleInterface* item = face->child(i)) names << item->text(QAccessible::Name);
  return names;
}

}  // namespace

class TestLanguage : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Each test closes its own windows. Without this, closing the last one would ask the
    // application to quit while later tests still need its event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString texts = qEnvironmentVariable("TAVRIN_TEST_TEXTS");
    // EnglishExpected() takes anything but "en" as Chinese, so an unset or misspelt variable has
    // to be stopped here.
    QVERIFY2(texts == QLatin1String("en") || texts == QLatin1String("zh"), "TAVRIN_TEST_TEXTS is en or zh");
    // As the program starts: the language chosen by the system's locale.
    const TLanguage chosen = InstallTranslations(*qApp);
    QCOMPARE(chosen, EnglishExpected() ? TLanguage::English : TLanguage::Chinese);
  }

  // Which language each locale gets, as Qt reads it from the environment.
  void eachLocaleGetsItsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    // A language with no texts of its own gets English, not Chinese: German and Japanese are among
    // these rows.
    for (const char* name : {"en_US", "en_GB", "de_DE", "de_AT", "fr_FR", "ja_JP", "ru_RU", "ar_EG"})
      QTest::newRow(name) << QString::fromLatin1(name) << true;
    // Chinese of any of these regions gets the Chinese texts, and so do C and POSIX, which name no
    // language at all.
    for (const char* name : {"zh_CN", "zh_TW", "zh_HK", "zh_SG", "C", "POSIX"})
      QTest::newRow(name) << QString::fromLatin1(name) << false;
  }
  void eachLocaleGetsItsLanguage() {
    QFETCH(QString, locale);
    QFETCH(bool, english);
    // The locale is built from the row's name, so the result does not depend on the LANG of this
    // run.
    QCOMPARE(TextLanguage(QLocale(locale)), english ? TLanguage::English : TLanguage::Chinese);
  }

  void menuCaptionsAndTheirAccessibleNames() {
    TSeededRandom random(3);
    auto form = ShownForm(random);
    QCOMPARE(form->NGame->title(), Expected("游戏", "Game"));
    QCOMPARE(form->NUser->text(), Expected("用户先", "New game: you first"));
    QCOMPARE(form->NComputer->text(), Expected("计算机先", "New game: computer first"));
    QCOMPARE(form->NAuto->text(), Expected("自动下棋", "Automatic play"));
    QCOMPARE(form->NLevel->title(), Expected("难度", "Level"));
    QStringList levels;
    for (const QAction* item : form->LevelItems) levels << item->text();
    // One string holds all four names, so the comparison covers their number and order as well as
    // the words.
    QCOMPARE(levels, Expected("初级|中级|高级|大师", "Beginner|Intermediate|Advanced|Master").split(QLatin1Char('|')));
    QCOMPARE(form->NColor->title(), Expected("棋盘颜色", "Board colour"));
    QCOMPARE(form->NAbout->text(), Expected("关于(&A)", "&About"));
    QCOMPARE(form->NExit->text(), Expected("退出(&E)", "&Exit"));
    // Screen readers get the same words, the colours and the levels as radio items.
    QCOMPARE(AccessibleNames(form->NColor),
             Expected("正常色|保护色|灰色", "Normal|Restful green|Grey").split(QLatin1Char('|')));
    QCOMPARE(AccessibleNames(form->NLevel), levels);
    QCOMPARE(form->NRule->title(), Expected("规则", "Rules"));
    QCOMPARE(AccessibleNames(form->NRule),
             Expected("自由|标准|连珠（有禁手）", "Freestyle|Standard|Renju (forbidden moves)").split(QLatin1Char('|')));
    QCOMPARE(form->BoardView->accessibleName(), Expected("棋盘", "Board"));
    // Every item fits on the bar: none is moved into its overflow menu.
    const QMenuBar* bar = form->menuBar();
    for (QAction* item : bar->actions())
      QVERIFY2(bar->rect().contains(bar->actionGeometry(item)), qPrintable(item->text()));
  }

  // The same window in every language: the bar keeps the height that the
  // Chinese captions give it.
  void theWindowHasTheSizeOfTheChineseOne() {
    TSeededRandom random(3);
    auto translated = ShownForm(random);
    const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
    // The first form was built with the translators in place and the second is built without them.
    // Taking them out must not change the first one, which the check of its title further down
    // confirms.
    for (QTranslator* translator : translators) QCoreApplication::removeTranslator(translator);
    auto chinese = ShownForm(random);
    // Put back before the first comparison: a failing QCOMPARE leaves the slot at once, and the
    // tests after it would then run without translations.
    for (QTranslator* translator : translators) QCoreApplication::installTranslator(translator);
    QCOMPARE(chinese->NGame->title(), QStringLiteral("游戏"));
    QCOMPARE(translated->NGame->title(), Expected("游戏", "Game"));
    QCOMPARE(translated->size(), chinese->size());
    QCOMPARE(translated->size(), QSize(550, 550 + translated->menuBar()->height()));
    QCOMPARE(translated->menuBar()->height(), chinese->menuBar()->height());
  }

  void resultBoxAndItsButton() {
    TSeededRandom random(29);
    auto form = ActiveForm(random);
    FourInARow(*form);
    QString button;
    TBoxCatcher boxes([&](QMessageBox& box) { button = box.button(QMessageBox::Ok)->text(); });
    // Black holds x = 3..6 on row 7, so this stone at x = 7 makes the five.
    QTest::mouseClick(form->BoardView, Qt::LeftButton, {}, CellPixel(7, 7));
    QVERIFY(Settle());
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    QCOMPARE(boxes.Seen()[0].Text, Expected("您赢了", "You win"));
    // Qt's own button: "OK" in English and German alike.
    QCOMPARE(button.remove(QLatin1Char('&')), Expected("确定", "OK"));
    QCOMPARE(form->BoardView->LastAnnouncement(),
             Expected("对局结束，黑棋五连获胜。", "Game over: black wins with five in a row."));
  }

  // Qt's own words, such as those of the menu that a right click on the
  // help's text opens, in the locale's language where Qt has them.
  void qtsOwnTexts() {
    const QString qtTexts = qEnvironmentVariable("TAVRIN_TEST_QT_TEXTS");
    const QString copy = qtTexts == QLatin1String("de")   ? QStringLiteral("&Kopieren")
                         : qtTexts == QLatin1String("zh") ? QStringLiteral("复制(&C)")
                                                          : QStringLiteral("&Copy");
    const char* context = "QWidgetTextControl";
    // Asks the installed translators directly, so no menu has to be opened. When none of them
    // knows the text, translate() returns the source text, which is why English needs no
    // translation to pass.
    QCOMPARE(QCoreApplication::translate(context, "&Copy"), copy);
  }

  void theComputersWinToo() {
    TSeededRandom random(29);
    auto form = ActiveForm(random);
    for (int k = 0; k < 4; ++k) form->Game.Board[3 + k][2] = CellComputer;
    TBoxCatcher boxes;
    form->Game.Board[7][2] = CellComputer;
    // The five, x = 3..7 on row 2, is set by hand and checked by a direct call, so the test does
    // not wait for the computer to find a win.
    form->Game.CheckFive(true);
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    QCOMPARE(boxes.Seen()[0].Text, Expected("计算机赢了", "The computer wins"));
  }

  void engineFaultBox() {
    TSeededRandom random(4);
    // No program stands at this path, so starting the engine fails.
    TEngineSettings settings{QStringLiteral("/nonexistent/pbrain-nothing"), {}, 30000};
    auto form = std::make_unique<TMainForm>(random, MakeEnginePlayers(settings));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->LevelItems.first()->text(), Expected("外部引擎", "Outside engine"));
    TBoxCatcher boxes;
    QTest::mouseClick(form->BoardView, Qt::LeftButton, {}, CellPixel(9, 9));
    // The failure is reported some time after the press, so the box is waited for, up to GuardMs.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.Seen().size(), std::size_t{1}, GuardMs);
    const QString text = boxes.Seen()[0].Text;
    // Only the opening words are compared; the reason after the colon may vary.
    QVERIFY2(text.startsWith(Expected("引擎无法启动：", "The engine could not be started: ")), qPrintable(text));
  }

  void aboutBox() {
    TFormAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), Expected("关于", "About"));
    QCOMPARE(about.Label5->text(), Expected("主页:", "Home page:"));
    QCOMPARE(about.Label6->text(), Expected("邮件:", "Email:"));
    QCOMPARE(about.Button1->text(), Expected("关闭", "Close"));
    // Each caption fits beside its link, on one line.
    for (const QLabel* label : {about.Label5, about.Label6}) {
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
      // A caption widened to the left could start at a negative x and be cut off by the window's
      // edge.
      QVERIFY(label->x() >= 0);
    }
  }

  void statusLine() {
    TSeededRandom random(3);
    auto form = ShownForm(random);
    QCOMPARE(form->StatusText(), Expected("轮到黑棋。已下 0 手。规则：自由；计算机：初级。",
                                          "Black to move. Moves played: 0. Rule: Freestyle; computer: Beginner."));
  }

  void help() {
    TSeededRandom random(3);
    auto form = ShownForm(random);
    // The rule is passed in as Renju although the form itself plays Freestyle, so the help must
    // follow its argument. The dialog is a local object with the form as its parent: declared
    // after the form, it is destroyed first, and the form never tries to delete it.
    THelpDialog help(form->PlayingName(), false, TRule::Renju, form.get());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.windowTitle(), Expected("帮助", "Help"));
    QCOMPARE(help.CloseButton->text(), Expected("关闭", "Close"));
    const QString text = help.Text->text();
    for (const auto& [chinese, english] :
         {std::pair{"难度\n  现在：初级。", "Level\n  Now: Beginner. "},
          std::pair{"（1 初级、2 中级、3 高级、4 大师）", "(1 Beginner, 2 Intermediate, 3 Advanced, 4 Master)"},
          std::pair{"按键\n  单击棋盘上的空格：在那一格落子", "Keys\n  A press on an empty square: play a stone on that square"},
          std::pair{"  方向键：移动光标", "  Arrow keys: move the cursor"},
          std::pair{"  N：在棋子上显示手数", "  N: show each stone's move number"},
          std::pair{"  S：在棋盘下显示状态栏", "  S: show a status line under the board"},
          std::pair{"15 × 15 格的棋盘", "15 × 15 squares"},
          std::pair{"游戏 > 自动下棋：", "Game > Automatic play: "},
          std::pair{"棋盘颜色：正常色、保护色（绿色）或灰色", "Board colour: Normal, Restful green or Grey"},
          std::pair{"  Ctrl+Y、Ctrl+Shift+Z：重下", "  Ctrl+Y, Ctrl+Shift+Z: redo"},
          std::pair{"  H：提示", "  H: hint"},
          std::pair{"规则\n  现在：连珠（有禁手）。", "Rules\n  Now: Renju (forbidden moves). "},
          std::pair{"红叉", "red cross"},
          std::pair{"命令行选项\n  --level N：", "Command-line options\n  --level N: "},
          std::pair{"  --engine 路径：", "  --engine PATH: "},
          std::pair{"手册\n  man 6 tavrin（/", "Manual\n  man 6 tavrin (/"}})
      QVERIFY2(text.contains(Expected(chinese, english)), qPrintable(text));
    // Finds any Chinese left over in the English help, including passages that the pairs above do
    // not cover.
    if (EnglishExpected()) QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\p{Han}"))), qPrintable(text));
  }

  void announcementsAndTheBoardsDescription() {
    TSeededRandom random(17);
    auto form = ActiveForm(random);
    // The first arrow only shows the cursor where it stands, in the middle at x = 9, y = 9.
    // Columns are lettered from A and rows counted from the bottom, so that is J and 20 - 9 = 11.
    // The second press moves it down to J10.
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Down), Expected("J11，空。", "J11, empty."));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Down), Expected("J10，空。", "J10, empty."));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Z, Qt::ControlModifier), Expected("没有可悔的棋。", "Nothing to take back."));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Y, Qt::ControlModifier), Expected("没有可重下的棋。", "Nothing to put back."));
    QCOMPARE(form->BoardView->accessibleDescription(),
             Expected("空棋盘。轮到黑棋。光标在 J10。", "Empty board. Black to move. Cursor on J10."));
    const QString played = ToldAfterKey(*form, Qt::Key_Return);
    // The computer's reply depends on the random numbers, so its cell is read from the history:
    // entry 0 is black's stone, entry 1 the reply.
    const QString reply = CellName(form->History.Moves()[1].Cell);
    QCOMPARE(played, Expected("黑棋 J10。白棋 %1。", "Black J10. White %1.").arg(reply));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Space), Expected("J10 已有黑棋。", "J10 is taken by black."));
    QCOMPARE(form->BoardView->accessibleDescription(),
             Expected("最后：黑棋 J10，白棋 %1。轮到黑棋。光标在 J10。",
                      "Last moves: Black J10, White %1. Black to move. Cursor on J10.")
                 .arg(reply));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Z, Qt::ControlModifier),
             Expected("悔棋。空棋盘。轮到黑棋。", "Taken back. Empty board. Black to move."));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Y, Qt::ControlModifier),
             Expected("重下。最后：黑棋 J10，白棋 %1。轮到黑棋。", "Put back. Last moves: Black J10, White %1. Black to move.")
                 .arg(reply));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_M), Expected("最后一步标记：开。", "Last-move marks on."));
    QCOMPARE(ToldAfterKey(*form, Qt::Key_C), Expected("坐标：开。", "Coordinates on."));
    Keys(*form, {Qt::Key_M, Qt::Key_C});
    // Against the edge, and a stone under the cursor.
    for (int i = 0; i < 9; ++i) Keys(*form, {Qt::Key_Left});
    // The nine presses before took the cursor from J (x = 9) to A (x = 0). This tenth one cannot
    // move it, so the cell is told again with the edge added.
    QCOMPARE(ToldAfterKey(*form, Qt::Key_Left), Expected("A10，空，已到边缘。", "A10, empty, at the edge."));
  }

  void theHintIsToldAndMarked() {
    TSeededRandom random(31);
    auto form = ActiveForm(random);
    FourInARow(*form);
    QTest::keyClick(form->BoardView, Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(form->BoardView->Hint().has_value(), GuardMs);
    QCoreApplication::processEvents();
    // Two cells complete the five, H13 and C13, so the name is taken from the hint the board shows
    // and not fixed here.
    const QString hint = CellName(*form->BoardView->Hint());
    QCOMPARE(form->BoardView->LastAnnouncement(), Expected("提示：%1。", "Hint: %1.").arg(hint));
    QVERIFY(form->BoardView->accessibleDescription().endsWith(Expected("提示：%1。", "Hint: %1.").arg(hint)));
  }
};

// Runs initTestCase first and then the test slots in the order they are declared. The moc file is
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
