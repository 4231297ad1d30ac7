// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The built-in Chinese font: every Chinese text of the window is drawn from
// it, pixel for pixel as the system's own Chinese font draws it.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTextLayout>
#include <QtTest>

#include "HanFont.h"
#include "UnitMainForm.h"
#include "ui_test_support.h"

using namespace uitest;

namespace {

// Every caption of the menu bar and its menus, and the texts of the boxes.
QStringList WindowTexts() {
  TSeededRandom random(1);
  TMainForm form(random);
  QStringList texts{QStringLiteral("您赢了"), QStringLiteral("计算机赢了"), QStringLiteral("确定")};
  for (QAction* top : form.menuBar()->actions()) {
    texts << top->text();
    if (top->menu())
      for (QAction* item : top->menu()->actions())
        if (!item->isSeparator()) texts << item->text();
  }
  return texts;
}

QImage Draw(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(4, 4 + metrics.ascent(), text);
  return image;
}

// The families of the fonts that draw each run of `text`.
QStringList FamiliesUsed(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
  return families;
}

}  // namespace

class TestHanFont : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    systemFont_ = QGuiApplication::font();
    QVERIFY(InstallHanFont());
    QVERIFY(QGuiApplication::font().families().contains(HanFontFamily()));
  }

  void DrawsEveryTextAsTheSystemFontDoes() {
    const QStringList texts = WindowTexts();
    QVERIFY(texts.size() >= 12);
    for (const QString& text : texts) {
      const QImage own = Draw(QGuiApplication::font(), text);
      const QImage system = Draw(systemFont_, text);
      QVERIFY2(own == system, qPrintable(text));
      // Not two empty boxes: ink is there.
      QImage blank(own.size(), own.format());
      blank.fill(Qt::white);
      QVERIFY2(own != blank, qPrintable(text));
      QVERIFY2(FamiliesUsed(QGuiApplication::font(), text).contains(HanFontFamily()),
               qPrintable(text));
    }
  }

  void LeavesLatinTextToTheSystemFont() {
    QVERIFY(!FamiliesUsed(QGuiApplication::font(), QStringLiteral("Tavrin 2.9")).contains(HanFontFamily()));
  }

  void FallsBackForCharactersItLacks() {
    // 鬱 is in no text of the program; the system's font still draws it.
    const QString rare = QStringLiteral("鬱");
    QVERIFY(!FamiliesUsed(QGuiApplication::font(), rare).contains(HanFontFamily()));
    QCOMPARE(Draw(QGuiApplication::font(), rare), Draw(systemFont_, rare));
  }

 private:
  QFont systemFont_;
};

QTEST_MAIN(TestHanFont)
#include "tst_han_font.moc"
