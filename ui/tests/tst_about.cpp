// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The About dialog and the version tag.
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "ui/BoardWidget.h"
#include "ui/Links.h"
#include "ui/UPub_Version.h"
#include "ui/UnitFormAbout.h"
#include "ui/UnitMainForm.h"
#include "ui/UrlLabel.h"
#include "tavrin_version.h"
#include "ui/tests/ui_test_support.h"

using namespace tavrin;
using namespace uitest;

namespace {

// Runs `open`, which shows the About dialog modally, and hands the dialog to
// `inspect` as soon as it is up. A dialog that `inspect` leaves open is
// closed afterwards, so a failing check never hangs the test.
void WithAboutDialog(const std::function<void()>& open, const std::function<void(TFormAbout&)>& inspect,
                     bool* seen = nullptr) {
  // A zero-interval timer fires whenever the event loop is idle. It has to be running before
  // `open`, which blocks in the dialog's own modal loop; the poll is then served from inside that
  // loop.
  QTimer poll;
  poll.setInterval(0);
  bool handled = false;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<TFormAbout*>(QApplication::activeModalWidget());
    if (!dialog || handled) return;
    // Set and stopped before `inspect` runs, because `inspect` may spin the event loop itself (the
    // QTRY macros do), and a further tick would inspect the same dialog twice.
    handled = true;
    poll.stop();
    // `inspect` usually closes the dialog, and it may be destroyed meanwhile; the guard then turns
    // null. A failing QVERIFY returns only from the `inspect` lambda, so the dialog can still be
    // up here, and rejecting it lets `open` return.
    QPointer<TFormAbout> guard(dialog);
    inspect(*dialog);
    if (guard && guard->isVisible()) guard->reject();
  });
  poll.start();
  open();
  // When no dialog appeared, none of the checks in `inspect` ran and nothing failed; callers test
  // this flag so that such a run does not pass.
  if (seen) *seen = handled;
}

// Reads the palette role that TUrlLabel writes when it changes between its unvisited and visited
// colours.
QColor TextColour(const QWidget* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

// Receives the addresses that the link labels hand to the desktop.
class TUrlCatcher : public QObject {
  Q_OBJECT

 public:
  // In the order of the clicks, so that tests can check both the number of openings and each
  // address.
  QList<QUrl> Opened;

 public slots:
  // Has to be a slot: QDesktopServices finds the handler's method by its name, given as the string
  // "Open".
  void Open(const QUrl& url) { Opened.push_back(url); }
};

class TestAbout : public QObject {
  Q_OBJECT

 private slots:
  // Windows open and close throughout these tests; by default the closing of the last one would
  // ask the application to quit while tests are still to run.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void replaceVersionTag_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the dialog's line") << "(Ver $V$)" << "2.9" << "(Ver 2.9)";
    QTest::newRow("twice") << "$V$ and $V$" << "2.9" << "2.9 and 2.9";
    QTest::newRow("back to back") << "$V$$V$" << "2.9" << "2.92.9";
    // The tag matches in either case. The first v has no dollar before it and stays, so v$v$ gives
    // v2.9.
    QTest::newRow("lower-case v") << "v$v$" << "2.9" << "v2.9";
    QTest::newRow("no tag") << "(Ver 1)" << "2.9" << "(Ver 1)";
    QTest::newRow("half a tag") << "$V and V$" << "2.9" << "$V and V$";
    QTest::newRow("empty text") << "" << "2.9" << "";
    QTest::newRow("empty version") << "a$V$b" << "" << "ab";
    // The inserted version is not searched again: [$V$] becomes [x$V$y] and stops there, where a
    // repeated search would never end.
    QTest::newRow("version holds the tag") << "[$V$]" << "x$V$y" << "[x$V$y]";
    // Only the inner three characters form the tag; the outer dollars are left, giving $1$.
    QTest::newRow("tag inside dollars") << "$$V$$" << "1" << "$1$";
    QTest::newRow("chinese around") << "版本$V$号" << "2.9" << "版本2.9号";
  }

  void replaceVersionTag() {
    QFETCH(QString, text);
    QFETCH(QString, version);
    QFETCH(QString, expected);
    // Kept to show that the result is a new string and the text passed in is left as it was.
    const QString before = text;
    QCOMPARE(ReplaceVersionTag(text, version), expected);
    QCOMPARE(text, before);
  }

  void dialogLooksAsLaidOut() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    bool seen = false;
    WithAboutDialog([&] { form->NAbout->trigger(); }, [&](TFormAbout& about) {
      QCOMPARE(about.parentWidget(), form.get());
      QVERIFY(about.isModal());
      QCOMPARE(about.windowTitle(), QStringLiteral("关于"));
      QCOMPARE(about.size(), QSize(340, 178));
      // Equal minimum and maximum sizes keep the user from resizing the dialog.
      QCOMPARE(about.minimumSize(), QSize(340, 178));
      QCOMPARE(about.maximumSize(), QSize(340, 178));
      const Qt::WindowFlags flags = about.windowFlags();
      QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
      QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
      QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
      QCOMPARE(about.font().pixelSize(), 12);

      QCOMPARE(about.Label2->text(), QStringLiteral("(Ver %1)").arg(QLatin1String(tavrin::Version)));
      QCOMPARE(about.Image1->geometry(), QRect(136, 8, 32, 32));
      QCOMPARE(about.Image1->pixmap().size(), QSize(32, 32));
      QCOMPARE(about.Label1->geometry(), QRect(72, 50, 178, 16));
      QCOMPARE(about.Label1->text(), QStringLiteral("Tavrin"));
      QVERIFY(about.Label1->font().bold());
      QCOMPARE(about.Label1->font().pixelSize(), 13);
      QCOMPARE(about.Label2->pos(), QPoint(127, 70));
      // Only the position is fixed; the width follows the version text and the font, and must not
      // cut the text off.
      QVERIFY(about.Label2->width() >= about.Label2->sizeHint().width());
      QCOMPARE(about.Label5->text(), QStringLiteral("主页:"));
      // QRect::right() is left + width - 1, hence the + 1. The edge at 96 is also that of Label6
      // (8 + 88), so both captions end in line.
      QCOMPARE(about.Label5->geometry().right() + 1, 96);
      QCOMPARE(about.Label5->y(), 90);
      QCOMPARE(about.Label6->text(), QStringLiteral("邮件:"));
      QCOMPARE(about.Label6->geometry(), QRect(8, 114, 88, 13));
      QVERIFY(about.Label6->alignment().testFlag(Qt::AlignRight));
      QCOMPARE(about.RzURLLabel4->pos(), QPoint(101, 89));
      QCOMPARE(about.RzURLLabel4->height(), 13);
      QCOMPARE(about.RzURLLabel1->pos(), QPoint(100, 113));
      QCOMPARE(about.RzURLLabel1->height(), 13);
      QCOMPARE(about.Button1->geometry(), QRect(232, 144, 75, 25));
      QCOMPARE(about.Button1->text(), QStringLiteral("关闭"));

      for (TUrlLabel* link : {about.RzURLLabel4, about.RzURLLabel1}) {
        QVERIFY(link->font().underline());
        QCOMPARE(link->font().pixelSize(), 11);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(TextColour(link), QColor(60, 60, 120));
        QVERIFY(link->width() >= link->sizeHint().width());
        QVERIFY(link->geometry().right() < 340);
      }
      QCOMPARE(about.RzURLLabel4->text(), QString::fromLatin1(HomePageUrl));
      QCOMPARE(about.RzURLLabel4->Url(), QUrl(QString::fromLatin1(HomePageUrl)));
      QCOMPARE(about.RzURLLabel1->text(), QString::fromLatin1(MailAddress));
      QCOMPARE(about.RzURLLabel1->Url(), QUrl(QStringLiteral("mailto:") + MailAddress));

      // Found by object name, not through the members; the name is also the failure message,
      // telling which widget is missing.
      for (const char* name : {"Label1", "Label2", "Label5", "Label6", "RzURLLabel1", "RzURLLabel4", "Image1", "Button1"})
        QVERIFY2(about.findChild<QWidget*>(QString::fromLatin1(name)), name);
      // The close button is the one control that takes the focus.
      QCOMPARE(about.focusWidget(), static_cast<QWidget*>(about.Button1));
      QVERIFY(about.Button1->isDefault());
      for (QWidget* child : about.findChildren<QWidget*>())
        if (child != about.Button1) QCOMPARE(child->focusPolicy(), Qt::NoFocus);
      about.Button1->click();
    }, &seen);
    QVERIFY(seen);
    // The dialog is a child of the window, so an empty list shows that it was deleted, not merely
    // hidden.
    QVERIFY(form->findChildren<TFormAbout*>().isEmpty());
  }

  void escapeEnterAndSpaceClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    // Qt gives the main Enter key and the keypad's separate codes, so each needs its own row.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }

  void escapeEnterAndSpaceClose() {
    QFETCH(int, key);
    TScriptedRandom random({});
    auto form = ShownForm(random);
    bool closedByKey = false;
    WithAboutDialog([&] { form->NAbout->trigger(); }, [&](TFormAbout& about) {
      QVERIFY(about.isVisible());
      QTest::keyClick(about.focusWidget(), Qt::Key(key));
      // Noted inside the callback, since WithAboutDialog closes a dialog left open and would hide
      // a key that did nothing. It also stays false if no dialog came up.
      closedByKey = !about.isVisible();
    });
    QVERIFY(closedByKey);
    QVERIFY(form->findChildren<TFormAbout*>().isEmpty());
  }

  void closeBoxAndMnemonicWork() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    bool seen = false;
    bool closed = false;
    // Alt+A is the bar item's mnemonic; the close box ends the dialog too.
    WithAboutDialog([&] { QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier); },
                    [&](TFormAbout& about) {
                      QVERIFY(about.close());
                      closed = !about.isVisible();
                    },
                    &seen);
    QVERIFY(seen);
    QVERIFY(closed);
    QVERIFY(form->findChildren<TFormAbout*>().isEmpty());
  }

  void linksOpenThroughTheDesktop() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "Open");
    WithAboutDialog([&] { form->NAbout->trigger(); }, [&](TFormAbout& about) {
      // The label acts on the left button alone, so this release must reach no handler.
      QTest::mouseClick(about.RzURLLabel4, Qt::RightButton);
      QVERIFY(catcher.Opened.isEmpty());
      QTest::mouseClick(about.RzURLLabel4, Qt::LeftButton);
      QCOMPARE(catcher.Opened, (QList<QUrl>{QUrl(QStringLiteral("https://tavrin.example.org/"))}));
      QCOMPARE(TextColour(about.RzURLLabel4), QColor(130, 95, 70));
      // Each label keeps its own visited state; opening one leaves the other's colour alone.
      QCOMPARE(TextColour(about.RzURLLabel1), QColor(60, 60, 120));
      QTest::mouseClick(about.RzURLLabel1, Qt::LeftButton);
      QCOMPARE(catcher.Opened.size(), 2);
      QCOMPARE(catcher.Opened[1], QUrl(QStringLiteral("mailto:tavrin@example.org")));
      QCOMPARE(TextColour(about.RzURLLabel1), QColor(130, 95, 70));
      QVERIFY(about.isVisible());
      about.Button1->click();
    });
    // With the handlers gone, the clicks below go to the platform instead of the catcher, whose
    // count must stay at 2.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

    // A fresh dialog shows its links unvisited; a link the desktop cannot
    // open (the test platform opens none) stays unvisited.
    WithAboutDialog([&] { form->NAbout->trigger(); }, [&](TFormAbout& about) {
      QCOMPARE(TextColour(about.RzURLLabel4), QColor(60, 60, 120));
      QTest::mouseClick(about.RzURLLabel4, Qt::LeftButton);
      QCOMPARE(TextColour(about.RzURLLabel4), QColor(60, 60, 120));
      QVERIFY(!about.RzURLLabel4->Visited());
      about.Button1->click();
    });
    QCOMPARE(catcher.Opened.size(), 2);
  }

  void blinkGoesOnBehindTheDialog() {
    TScriptedRandom random({});
    auto form = ShownForm(random);
    // Four stones at (9,0) to (9,3), written straight to the board without playing turns; the
    // click on (9,4) makes the five, which starts at (9,0).
    for (int y = 0; y < 4; ++y) form->Game.Board[9][y] = CellHuman;
    {
      TBoxCatcher boxes;
      QTest::mouseClick(form->BoardView, Qt::LeftButton, {}, CellPixel(9, 4));
      QCOMPARE(boxes.Seen().size(), std::size_t{1});
    }
    QVERIFY(form->ShanShuoTimer.isActive());
    int ticksSeen = 0;
    WithAboutDialog([&] { form->NAbout->trigger(); }, [&](TFormAbout& about) {
      TPaintWatch paints(form->BoardView);
      const bool hiddenAtOpen = form->Game.BlinkHidden;
      // Waiting for the flag to flip and then flip back takes at least two ticks, whichever state
      // the dialog opened in. Both waits run the event loop, so the window's timer can fire behind
      // the modal dialog.
      QTRY_VERIFY_WITH_TIMEOUT(form->Game.BlinkHidden != hiddenAtOpen, GuardMs);
      QTRY_VERIFY_WITH_TIMEOUT(form->Game.BlinkHidden == hiddenAtOpen, GuardMs);
      ticksSeen = paints.Count();
      about.Button1->click();
    });
    // One repaint for each flip at least. The count stays 0 if the dialog never opened or a wait
    // failed.
    QVERIFY(ticksSeen >= 2);
    QVERIFY(form->ShanShuoTimer.isActive());
    QVERIFY(form->Game.GameOver);
    QCOMPARE(form->Game.WinStart, (Point{9, 0}));
  }
};

// Supplies main() with a QApplication and runs the private slots as tests. The .moc include after
// it is needed because the Q_OBJECT classes are declared in a .cpp.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
