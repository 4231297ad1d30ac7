// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The floor that Qt itself sets: a main window with a one-item menu bar and a
// 550 x 550 widget filled with one colour. No game, no icon, no Chinese text.
// The measuring probe starts it beside the game, to compare like with like.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class TFilled final : public QWidget {
 public:
  TFilled() {
    setFixedSize(550, 550);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(200, 200, 0)); }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare Qt"));
  window.setCentralWidget(new TFilled);
  window.menuBar()->addAction(QStringLiteral("Quit"), &window, &QWidget::close);
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);
  window.show();
  return app.exec();
}
