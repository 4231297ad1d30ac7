// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Where the windows open: the placement rule on desktops of several shapes,
// and the main window and the About dialog as they open on the offscreen
// screen (800 x 800) at the scale of the run (QT_SCALE_FACTOR, set per run in
// CTest; at 2 the main window is larger than the 400 x 400 logical screen).
#include <QScreen>
#include <QtTest>

#include "ui/UnitFormAbout.h"
#include "ui/UnitMainForm.h"
#include "ui/WindowPlacement.h"
#include "ui/tests/ui_test_support.h"

namespace {

// A window is on its desktop as it should be: its top-left corner on the
// available area and, when it fits on the screen, centred there (give or take
// its frame, which is known only once the window exists).
void VerifyPlaced(const QWidget& window) {
  const QScreen* desktop = window.screen();
  QVERIFY(desktop);
  const QRect frame = window.frameGeometry();
  const QRect available = desktop->availableGeometry();
  QVERIFY2(available.contains(frame.topLeft()),
           qPrintable(QStringLiteral("corner (%1, %2) off the available area").arg(frame.x()).arg(frame.y())));
  const QRect screen = desktop->geometry();
  const QRect client = window.geometry();
  if (frame.width() <= screen.width())
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1 + frame.width() - client.width());
  if (frame.height() <= screen.height())
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1 + frame.height() - client.height());
}

}  // namespace

class TestPlacement : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void centredWithTheCornerOnTheAvailableArea_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    const QRect desk(0, 0, 1280, 1024);
    QTest::newRow("fits") << QSize(552, 591) << desk << desk << QPoint(364, 216);
    QTest::newRow("taller than the screen, at scale 2") << QSize(1102, 1161) << desk << desk << QPoint(89, 0);
    QTest::newRow("larger both ways") << QSize(1400, 1100) << desk << desk << QPoint(0, 0);
    // Centred on the whole screen as long as the corner clears the panels.
    QTest::newRow("fits below a top panel")
        << QSize(552, 591) << desk << QRect(0, 32, 1280, 992) << QPoint(364, 216);
    QTest::newRow("centred corner under a top panel")
        << QSize(552, 1000) << desk << QRect(0, 32, 1280, 992) << QPoint(364, 32);
    QTest::newRow("centred corner behind a left dock")
        << QSize(1200, 591) << desk << QRect(64, 0, 1216, 1024) << QPoint(64, 216);
    QTest::newRow("second screen on the right")
        << QSize(552, 591) << QRect(1280, 0, 1920, 1080) << QRect(1280, 0, 1920, 1080) << QPoint(1964, 244);
    QTest::newRow("second screen above, too small")
        << QSize(1102, 1161) << QRect(0, -768, 1024, 768) << QRect(0, -740, 1024, 740) << QPoint(0, -740);
  }

  void centredWithTheCornerOnTheAvailableArea() {
    QFETCH(QSize, frame);
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(tavrin::CentredTopLeft(frame, screen, available), topLeft);
  }

  void mainWindowOpensPlaced() {
    tavrin::TScriptedRandom random({});
    TMainForm form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    VerifyPlaced(form);
    // Placed once: moved by the user, it stays where it was put.
    form.move(form.pos() + QPoint(5, 5));
    const QPoint moved = form.pos();
    form.hide();
    form.show();
    QCOMPARE(form.pos(), moved);
  }

  void aboutDialogOpensPlaced() {
    tavrin::TScriptedRandom random({});
    TMainForm form(random);
    form.move(0, 0);
    form.show();
    TFormAbout about(&form);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    VerifyPlaced(about);
  }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
