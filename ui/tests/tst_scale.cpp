// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The pictures at the scale the test runs at (QT_SCALE_FACTOR, set per run in
// CTest): the menu's stone pictures are discs 10 logical pixels across drawn
// in device pixels, and the About dialog shows a shipped picture unstretched.
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include "ui/UnitFormAbout.h"
#include "ui/UnitMainForm.h"
#include "ui/tests/ui_test_support.h"

using namespace uitest;

namespace {

qreal Scale() {
  const QString asked = qEnvironmentVariable("QT_SCALE_FACTOR");
  return asked.isEmpty() ? 1.0 : asked.toDouble();
}

// The longest run of pixels along one row or column that `inside` accepts.
template <typename Inside>
int LongestRun(const QImage& image, bool alongRow, int at, Inside inside) {
  int best = 0, run = 0;
  const int length = alongRow ? image.width() : image.height();
  for (int i = 0; i < length; ++i) {
    const QColor c = alongRow ? image.pixelColor(i, at) : image.pixelColor(at, i);
    run = inside(c) ? run + 1 : 0;
    best = qMax(best, run);
  }
  return best;
}

bool Dark(const QColor& c) { return c.alpha() > 127 && qGray(c.rgb()) < 128; }
bool Opaque(const QColor& c) { return c.alpha() > 127; }

}  // namespace

class TestScale : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void menuStonesAreTenLogicalPixelsAcrossAtTheMenusScale() {
    tavrin::TScriptedRandom random({});
    TMainForm form(random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), Scale());
    const int disc = qRound(10 * Scale());

    // The black stone as the open menu shows it: the first dark run on the
    // item's middle row is the disc, left of the caption.
    form.NGame->popup(form.mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(form.NGame->isVisible(), GuardMs);
    const QImage menu = form.NGame->grab().toImage();
    QCOMPARE(menu.devicePixelRatio(), Scale());
    const QRect item = form.NGame->actionGeometry(form.NUser);
    const int middleRow = qRound((item.top() + item.height() / 2.0) * Scale());
    int left = qRound(item.left() * Scale());
    while (left < menu.width() && !Dark(menu.pixelColor(left, middleRow))) ++left;
    int right = left;
    while (right < menu.width() && Dark(menu.pixelColor(right, middleRow))) ++right;
    QVERIFY2(qAbs((right - left) - disc) <= 1, qPrintable(QString::number(right - left)));
    const int middleColumn = (left + right) / 2;
    QImage column = menu.copy(middleColumn, qRound(item.top() * Scale()), 1, qRound(item.height() * Scale()));
    QVERIFY2(qAbs(LongestRun(column, false, 0, Dark) - disc) <= 1,
             qPrintable(QString::number(LongestRun(column, false, 0, Dark))));
    form.NGame->hide();

    // Both pictures at the size the menu asks for, in device pixels.
    for (QAction* item : {form.NUser, form.NComputer}) {
      const QImage picture = item->icon().pixmap(QSize(16, 16), Scale()).toImage();
      QCOMPARE(picture.size(), QSize(16, 16) * Scale());
      const int middle = picture.height() / 2;
      QVERIFY2(qAbs(LongestRun(picture, true, middle, Opaque) - disc) <= 1, qPrintable(item->text()));
      QVERIFY2(qAbs(LongestRun(picture, false, picture.width() / 2, Opaque) - disc) <= 1,
               qPrintable(item->text()));
      // Solid inside: the middle pixel is fully the stone's colour.
      const QColor centre = picture.pixelColor(picture.width() / 2, middle);
      QCOMPARE(centre.alpha(), 255);
      QCOMPARE(centre, item == form.NUser ? QColor(Qt::black) : QColor(Qt::white));
    }
  }

  void aboutIconIsTheShippedPictureForTheScale() {
    TFormAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const int side = Scale() <= 1 ? 32 : Scale() <= 1.5 ? 48 : 64;
    const QPixmap shown = about.Image1->pixmap();
    QCOMPARE(shown.size(), QSize(side, side));
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(32, 32));
    QCOMPARE(about.Image1->geometry(), QRect(136, 8, 32, 32));

    // Every opaque pixel of the shipped picture is on the screen unchanged.
    const QImage shipped =
        QImage(QStringLiteral(":/icons/tavrin-%1.png").arg(side)).convertToFormat(QImage::Format_ARGB32);
    const QImage screen = about.Image1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(screen.size(), shipped.size());
    int compared = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (qAlpha(shipped.pixel(x, y)) == 255) {
          ++compared;
          QCOMPARE(screen.pixel(x, y), shipped.pixel(x, y));
        }
    QVERIFY(compared > side * side / 4);
  }
};

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
