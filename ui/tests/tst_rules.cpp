// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The rules in the window: 游戏 > 规则 and --rule, the 15-line board, renju's
// forbidden points with their crosses and refused presses, and who plays
// black under each rule.
#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QToolTip>
#include <QtTest>
#include <deque>
#include <memory>

#include "ui/BoardRender.h"
#include "ui/BoardWidget.h"
#include "ui/PositionText.h"
#include "ui/UnitMainForm.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

// The pixel in the middle of the square of `cell`.
QPoint Centre(const TMainForm& form, Point cell) {
  const TBoardGeometry grid = GeometryOf(form.Game.Rules.Size);
  return {static_cast<int>(grid.StoneCentre(cell.X)), static_cast<int>(grid.StoneCentre(cell.Y))};
}

void Press(TMainForm& form, Point cell) {
  QTest::mouseClick(form.BoardView, Qt::LeftButton, {}, Centre(form, cell));
}

QImage Shot(TMainForm& form) { return form.BoardView->grab().toImage(); }

// What the screen reader was told after `act`, joined as it was said.
template <typename Act>
QString Told(TMainForm& form, Act act) {
  QCoreApplication::processEvents();
  QSignalSpy spy(form.BoardView, &TBoardWidget::Announced);
  act();
  QCoreApplication::processEvents();
  QStringList said;
  for (const QList<QVariant>& args : spy) said << args.at(0).toString();
  return said.join(QLatin1Char('|'));
}

bool AllOnBoard(const BoardGrid& board, int size) {
  bool inside = true;
  ForEachCell([&](int x, int y) { inside = inside && (board[x][y] == CellEmpty || OnBoardOfSize({x, y}, size)); });
  return inside;
}

// Black's stones of a double three at H8 (7, 7) on 15 lines: two in the
// row, two in the column; white answers in the corners.
constexpr Point BlackStones[] = {{5, 7}, {6, 7}, {7, 5}, {7, 6}};
const std::deque<Point> WhiteCorners{{0, 0}, {14, 0}, {0, 14}, {14, 14}};
constexpr Point DoubleThree{7, 7};

}  // namespace

class TestRules : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void ruleMenuFollowsTheLevelsAndStartsWithFreestyle() {
    TSeededRandom random(1);
    auto form = ShownForm(random);
    const QList<QAction*> game = form->NGame->actions();
    const qsizetype level = game.indexOf(form->NLevel->menuAction());
    QCOMPARE(game.indexOf(form->NRule->menuAction()), level + 1);
    QCOMPARE(form->NRule->title(), QStringLiteral("规则"));
    QStringList captions;
    for (QAction* item : form->NRule->actions()) {
      captions << item->text();
      QVERIFY(item->isCheckable() && item->isEnabled());
      QCOMPARE(item->actionGroup(), form->RuleGroup);
    }
    QCOMPARE(captions, (QStringList{QStringLiteral("自由"), QStringLiteral("标准"), QStringLiteral("连珠（有禁手）")}));
    QVERIFY(form->RuleItems[0]->isChecked());
    QCOMPARE(form->Game.Rules, TGameRules{});
    QCOMPARE(form->BoardView->accessibleName(), QStringLiteral("棋盘"));
  }

  // Choosing 连珠（有禁手） gives a new game on 15 lines, remembered for the
  // next start; --rule plays one for the run only; a value that is no
  // rule's name leaves freestyle.
  void ruleChosenStartsAGameOnItsBoardAndIsKept() {
    TConfigFolder config;
    TSeededRandom random(5);
    {
      auto form = ActiveForm(random);
      Press(*form, {9, 9});
      QCOMPARE(CountStones(form->Game.Board, CellBlack), 1);
      form->RuleItems[2]->trigger();
      QCOMPARE(form->Rule(), TRule::Renju);
      QCOMPARE(form->Game.Rules, (TGameRules{TRule::Renju, 15}));
      QCOMPARE(form->Match.Rules(), form->Game.Rules);
      QVERIFY(form->RuleItems[2]->isChecked());
      QCOMPARE(CountStones(form->Game.Board, CellEmpty), BoardSize * BoardSize);
      QCOMPARE(form->History.Played(), std::size_t{0});
      QCOMPARE(form->BoardView->accessibleName(), QStringLiteral("棋盘：连珠（有禁手），15 × 15"));

      // The last square of the 15-line board plays, the margin beyond it
      // does not; the reply stays on the board.
      Press(*form, {14, 14});
      QCOMPARE(form->Game.Board[14][14], CellBlack);
      QCOMPARE(CountStones(form->Game.Board, CellWhite), 1);
      QVERIFY(AllOnBoard(form->Game.Board, 15));
      const BoardGrid before = form->Game.Board;
      QTest::mouseClick(form->BoardView, Qt::LeftButton, {}, QPoint(540, 540));
      QVERIFY(form->Game.Board == before);
      // The widget draws what the board's picture holds.
      QCOMPARE(Shot(*form), RenderBoard(form->Game, form->BoardView->devicePixelRatioF()));
      // The cursor walks the 15 lines from their middle and stops at their edge.
      QTest::keyClick(form->BoardView, Qt::Key_Down);
      QCOMPARE(form->BoardView->Cursor(), (Point{7, 7}));
      for (int i = 0; i < 20; ++i) QTest::keyClick(form->BoardView, Qt::Key_Right);
      QCOMPARE(form->BoardView->Cursor(), (Point{14, 7}));
      QCOMPARE(Told(*form, [&] { QTest::keyClick(form->BoardView, Qt::Key_Right); }), QStringLiteral("O8，空，已到边缘。"));
      // Choosing it again keeps the game.
      form->RuleItems[2]->trigger();
      QVERIFY(form->Game.Board == before);
    }
    {
      auto again = ActiveForm(random);
      QCOMPARE(again->Rule(), TRule::Renju);
      QCOMPARE(again->Game.Rules, (TGameRules{TRule::Renju, 15}));
      QVERIFY(again->RuleItems[2]->isChecked());
      again->PlayRuleForThisRun(TRule::Standard);
      QCOMPARE(again->Game.Rules, (TGameRules{TRule::Standard, 15}));
      QVERIFY(again->RuleItems[1]->isChecked());
      QTest::keyClick(again->BoardView, Qt::Key_M);  // saves the options
      again->PlayRuleForThisRun(TRule::Freestyle);
      QCOMPARE(again->Game.Rules, TGameRules{});
    }
    QCOMPARE(ActiveForm(random)->Rule(), TRule::Renju);
    QFile file(config.File());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("rule=renju"));
    for (const char* bad : {"gomoku", "4", "Renju", ""}) {
      QSettings settings(config.File(), QSettings::IniFormat);
      settings.setValue(QStringLiteral("game/rule"), QString::fromLatin1(bad));
      settings.sync();
      QCOMPARE(ActiveForm(random)->Game.Rules, TGameRules{});
    }
  }

  void fifteenLineGridIsCrispAtEveryScale_data() {
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.5, 2.0}) QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
  }

  // Sixteen lines each way, 34 pixels apart from 21: each covers whole
  // device pixels, black, with the board's colour right beside it, and the
  // five star points show on 15 lines only.
  void fifteenLineGridIsCrispAtEveryScale() {
    QFETCH(qreal, ratio);
    TSeededRandom random(1);
    TMainForm form(random);
    form.PlayRuleForThisRun(TRule::Renju);
    const QImage picture = RenderBoard(form.Game, ratio);
    const QColor board(200, 200, 0);
    const int row = qRound((21 + 34 + 17) * ratio);  // the middle of the second row of squares
    const int width = qRound(2 * ratio);
    for (int k = 0; k <= 15; ++k) {
      const int left = qRound((20 + 34 * k) * ratio);
      for (int i = 0; i < width; ++i) QCOMPARE(picture.pixelColor(left + i, row), QColor(Qt::black));
      QCOMPARE(picture.pixelColor(left - 1, row), board);
      QCOMPARE(picture.pixelColor(left + width, row), board);
      // The same down the columns.
      QCOMPARE(picture.pixelColor(row, left), QColor(Qt::black));
      QCOMPARE(picture.pixelColor(row, left + width), board);
    }
    QCOMPARE(picture.pixelColor(qRound(540 * ratio), row), board);  // nothing past the last line

    const auto middle = [&](Point cell) {
      return QPoint(qRound(GeometryOf(15).StoneCentre(cell.X) * ratio), qRound(GeometryOf(15).StoneCentre(cell.Y) * ratio));
    };
    for (Point star : {Point{3, 3}, Point{3, 11}, Point{7, 7}, Point{11, 3}, Point{11, 11}})
      QCOMPARE(picture.pixelColor(middle(star)), QColor(Qt::black));
    for (Point plain : {Point{4, 4}, Point{7, 3}, Point{0, 0}, Point{14, 14}})
      QCOMPARE(picture.pixelColor(middle(plain)), board);
    QVERIFY(StarPoints(BoardSize).empty());
  }

  // Under renju, while black is to move, each forbidden point carries a red
  // cross; a press on one, by mouse or key, plays nothing and says why;
  // while white is to move no cross shows.
  void forbiddenPointsAreCrossedAndRefused() {
    TSeededRandom random(1);
    TListPlayer white(WhiteCorners);  // outlives the window's match
    auto form = ActiveForm(random);
    form->PlayRuleForThisRun(TRule::Renju);
    form->Match.SetPlayers(white, white);
    for (Point p : BlackStones) Press(*form, p);
    QCOMPARE(CountStones(form->Game.Board, CellWhite), 4);
    QVERIFY(!form->Thinking());

    const std::vector<TForbiddenPoint>& forbidden = form->Match.Forbidden();
    QVERIFY(std::find(forbidden.begin(), forbidden.end(), TForbiddenPoint{DoubleThree, TForbidden::DoubleThree}) !=
            forbidden.end());
    QCOMPARE(form->BoardView->Forbidden(), forbidden);
    // A cross's arm passes through the point 5 pixels right of and below the
    // middle of its square: red on every forbidden point, on no other.
    const QImage shot = Shot(*form);
    ForEachCell([&](int x, int y) {
      if (!OnBoardOfSize({x, y}, 15) || form->Game.Board[x][y] != CellEmpty) return;
      const bool crossed = shot.pixelColor(Centre(*form, {x, y}) + QPoint(5, 5)) == ForbiddenColour;
      const bool isForbidden = std::any_of(forbidden.begin(), forbidden.end(),
                                           [&](const TForbiddenPoint& f) { return f.At == Point{x, y}; });
      QVERIFY2(crossed == isForbidden, qPrintable(CellName({x, y}, 15)));
    });
    // H8 is a star point too: its dot does not show through the cross.
    QCOMPARE(shot.pixelColor(Centre(*form, DoubleThree) + QPoint(3, 0)), QColor(200, 200, 0));

    // By mouse: nothing placed, the reason told and shown at the point.
    const std::size_t played = form->History.Played();
    QCOMPARE(Told(*form, [&] { Press(*form, DoubleThree); }), QStringLiteral("禁手：三三。"));
    QCOMPARE(form->Game.Board[7][7], CellEmpty);
    QCOMPARE(form->History.Played(), played);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("禁手：三三"));

    // By keys: the cursor starts on H8, the middle of 15 lines, and says
    // what the point is; Return there plays nothing either.
    QCOMPARE(Told(*form, [&] { QTest::keyClick(form->BoardView, Qt::Key_Up); }),
             QStringLiteral("H8，空，禁手：三三。"));
    QCOMPARE(form->BoardView->Cursor(), DoubleThree);
    QVERIFY2(form->BoardView->accessibleDescription().endsWith(QStringLiteral("光标在 H8。禁手：三三。")),
             qPrintable(form->BoardView->accessibleDescription()));
    QCOMPARE(Told(*form, [&] { QTest::keyClick(form->BoardView, Qt::Key_Return); }), QStringLiteral("禁手：三三。"));
    QCOMPARE(form->History.Played(), played);

    // Black plays elsewhere; white (silent now) is to move: no crosses.
    Press(*form, {10, 10});
    QVERIFY(form->Thinking());
    QVERIFY(form->Match.Forbidden().empty());
    QVERIFY(form->BoardView->Forbidden().empty());
    QCOMPARE(Shot(*form).pixelColor(Centre(*form, DoubleThree) + QPoint(5, 5)), QColor(200, 200, 0));
    QVERIFY(form->BoardView->accessibleDescription().contains(QStringLiteral("轮到白棋。")));
  }

  // White's five ends the game while black has a forbidden point: the
  // crosses go with the end, already while the result's box shows.
  void crossesGoWhenTheGameEnds() {
    TSeededRandom random(1);
    TListPlayer white({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
    auto form = ActiveForm(random);
    form->PlayRuleForThisRun(TRule::Renju);
    form->Match.SetPlayers(white, white);
    for (Point p : BlackStones) Press(*form, p);
    QVERIFY(!form->BoardView->Forbidden().empty());
    QCOMPARE(Shot(*form).pixelColor(Centre(*form, DoubleThree) + QPoint(5, 5)), ForbiddenColour);
    bool crossedUnderTheBox = true;
    TBoxCatcher boxes([&](QMessageBox&) {
      crossedUnderTheBox = !form->BoardView->Forbidden().empty() ||
                           Shot(*form).pixelColor(Centre(*form, DoubleThree) + QPoint(5, 5)) == ForbiddenColour;
    });
    Press(*form, {12, 12});
    QVERIFY(Settle());
    QVERIFY(form->Game.GameOver);
    QCOMPARE(boxes.Seen().size(), std::size_t{1});
    QVERIFY(!crossedUnderTheBox);
    QVERIFY(form->BoardView->Forbidden().empty());
    QCOMPARE(Shot(*form).pixelColor(Centre(*form, DoubleThree) + QPoint(5, 5)), QColor(200, 200, 0));
  }

  void firstStoneOfComputerFirst_data() {
    QTest::addColumn<TRule>("rule");
    QTest::addColumn<int>("computer");
    QTest::newRow("freestyle") << TRule::Freestyle << int(CellWhite);
    QTest::newRow("standard") << TRule::Standard << int(CellBlack);
    QTest::newRow("renju") << TRule::Renju << int(CellBlack);
  }

  // With 计算机先 the computer opens with black where the rule has black
  // move first, and the human's presses then place white stones.
  void firstStoneOfComputerFirst() {
    QFETCH(TRule, rule);
    QFETCH(int, computer);
    const CellCode human = computer == CellBlack ? CellWhite : CellBlack;
    TSeededRandom random(7);
    auto form = ActiveForm(random);
    form->PlayRuleForThisRun(rule);
    form->NComputer->trigger();
    QVERIFY(Settle());
    QCOMPARE(CountStones(form->Game.Board, CellCode(computer)), 1);
    QCOMPARE(CountStones(form->Game.Board, human), 0);
    QCOMPARE(form->Match.HumanSide(), human);
    const TMove opening = form->History.Moves().front();
    QCOMPARE(Shot(*form).pixelColor(Centre(*form, opening.Cell)),
             computer == CellBlack ? QColor(Qt::black) : QColor(Qt::white));

    Point target{3, 3};
    if (form->Game.Board[3][3] != CellEmpty) target = {4, 4};
    const QString said = Told(*form, [&] { Press(*form, target); });
    QVERIFY(Settle());
    QCOMPARE(form->Game.Board[target.X][target.Y], human);
    QCOMPARE(CountStones(form->Game.Board, CellCode(computer)), 2);
    QVERIFY2(said.startsWith(MoveName(human, target, form->Game.Rules.Size)), qPrintable(said));
  }

  void automaticPlayUnderEachRule_data() {
    QTest::addColumn<TRule>("rule");
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u}) {
      QTest::newRow(qPrintable(QStringLiteral("standard %1").arg(seed))) << TRule::Standard << seed;
      QTest::newRow(qPrintable(QStringLiteral("renju %1").arg(seed))) << TRule::Renju << seed;
    }
  }

  // 自动下棋 plays a whole game on 15 lines: one stone at a time, black
  // first, all on the board, black never on a forbidden point under renju,
  // and the end is a line that wins under the rule or a full board.
  void automaticPlayUnderEachRule() {
    QFETCH(TRule, rule);
    QFETCH(unsigned, seed);
    TSeededRandom random(seed);
    auto form = ShownForm(random);
    form->PlayRuleForThisRun(rule);
    std::vector<BoardGrid> drawn;
    TPaintWatch paints(form->BoardView, [&] { drawn.push_back(form->Game.Board); });
    TBoxCatcher boxes;
    form->NAuto->trigger();
    QVERIFY(Settle());
    QVERIFY(form->Game.GameOver);
    QVERIFY(boxes.Seen().empty());
    QVERIFY(drawn.size() >= 3);
    for (std::size_t i = 1; i < drawn.size(); ++i) {
      const CellCode mover =
          CountStones(drawn[i - 1], CellBlack) == CountStones(drawn[i - 1], CellWhite) ? CellBlack : CellWhite;
      int added = 0;
      ForEachCell([&](int x, int y) {
        if (drawn[i][x][y] == drawn[i - 1][x][y]) return;
        QCOMPARE(drawn[i - 1][x][y], CellEmpty);
        QCOMPARE(drawn[i][x][y], mover);
        QVERIFY(OnBoardOfSize({x, y}, 15));
        if (rule == TRule::Renju && mover == CellBlack)
          QCOMPARE(ForbiddenKind(drawn[i - 1], 15, {x, y}), TForbidden::None);
        ++added;
      });
      QCOMPARE(added, 1);
    }
    const BoardGrid& final = form->Game.Board;
    QVERIFY(AllOnBoard(final, 15));
    if (FindWin(final, form->Game.Rules))
      QVERIFY(form->ShanShuoTimer.isActive());
    else
      QCOMPARE(CountStones(final, CellEmpty), BoardSize * BoardSize - 15 * 15);
  }
};

QTEST_MAIN(TestRules)
#include "tst_rules.moc"
