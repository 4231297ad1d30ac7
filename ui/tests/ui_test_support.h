// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Helpers shared by the window tests: the main window shown, a catcher for
// modal boxes, a paint counter and small board utilities.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ui/UnitMainForm.h"
#include "game/board.h"
#include "game/random.h"
#include "match/player.h"

namespace uitest {

using tavrin::TSeededRandom;

// How long a test waits for something it expects before giving up: a guard
// against a hang, never a measure. Tests wait for the event itself, so a
// slow or busy machine only makes them slower.
inline constexpr int GuardMs = 60000;

// Runs everything queued so far (posted events, zero-time timers, queued
// calls) and waits until no modal box is open any more: what the input given
// so far leads to has then happened, and a box it opened has been seen by a
// TBoxCatcher. False when that takes longer than the guard.
inline bool Settle() {
  QObject marker;
  bool reached = false;
  QTimer::singleShot(0, &marker, [&] { reached = true; });
  return QTest::qWaitFor([&] { return reached && !QApplication::activeModalWidget(); }, GuardMs);
}

// What a modal message box showed before the catcher closed it.
struct TBoxSeen {
  QString Text;
  QString Title;
  int ButtonCount = 0;
  bool OkButton = false;
};

// Closes every modal QMessageBox that opens while it is alive and records
// what it showed. `onBox` (optional) runs while the box is still open.
class TBoxCatcher {
 public:
  explicit TBoxCatcher(std::function<void(QMessageBox&)> onBox = {}) : onBox_(std::move(onBox)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  const std::vector<TBoxSeen>& Seen() const { return seen_; }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || handled_.contains(box)) return;
    handled_.push_back(box);
    TBoxSeen seen;
    seen.Text = box->text();
    seen.Title = box->windowTitle();
    seen.ButtonCount = static_cast<int>(box->buttons().size());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    seen.OkButton = ok != nullptr;
    seen_.push_back(seen);
    if (onBox_) onBox_(*box);
    if (ok)
      ok->click();
    else
      box->reject();
  }

  QTimer timer_;
  std::function<void(QMessageBox&)> onBox_;
  std::vector<TBoxSeen> seen_;
  QList<QPointer<QMessageBox>> handled_;
};

// Counts the paint events a widget receives and, on each, calls `onPaint`.
class TPaintWatch final : public QObject {
 public:
  explicit TPaintWatch(QWidget* widget, std::function<void()> onPaint = {})
      : widget_(widget), onPaint_(std::move(onPaint)) {
    widget_->installEventFilter(this);
  }
  ~TPaintWatch() override {
    if (widget_) widget_->removeEventFilter(this);
  }
  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint) {
      ++count_;
      if (onPaint_) onPaint_();
    }
    return false;
  }

 private:
  QPointer<QWidget> widget_;
  std::function<void()> onPaint_;
  int count_ = 0;
};

// What became of a run of the window, as the program runs it, that was
// asked to exit while a box was open (ExitWhileBoxShows).
struct TExitRun {
  bool Ended = false;  // the loop ended, and not by the guard
  int Boxes = 0;       // modal boxes and dialogs seen open
};

// Runs `form` as the program runs its window (RunUntilClosed, the last
// window closed ending the loop), calls `open` from inside the loop and
// triggers 退出 as soon as a modal box or dialog shows: the exit requested
// while the box is open, in that box's own loop. With `exitAtOnce`, 退出
// follows `open` at once instead.
inline TExitRun ExitWhileBoxShows(TMainForm& form, const std::function<void()>& open, bool exitAtOnce = false) {
  TExitRun run;
  QApplication::setQuitOnLastWindowClosed(true);
  bool asked = false;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible() || asked) return;
    ++run.Boxes;
    asked = true;
    form.NExit->trigger();
    // Whatever deletion the exit posted runs now, inside the box's loop, as
    // it does when that loop takes its events in this order: the order in
    // which a window deleted on close took its open box with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  poll.start();
  QTimer::singleShot(0, &form, [&] {
    open();
    if (exitAtOnce && !asked) {
      asked = true;
      form.NExit->trigger();
    }
  });
  bool guarded = false;
  QTimer::singleShot(GuardMs, [&] {
    guarded = true;
    QApplication::quit();
  });
  form.RunUntilClosed();
  run.Ended = !guarded;
  QApplication::setQuitOnLastWindowClosed(false);
  return run;
}

inline int CountStones(const tavrin::BoardGrid& board, tavrin::CellCode code) {
  int n = 0;
  tavrin::ForEachCell([&](int x, int y) { n += board[x][y] == code; });
  return n;
}

// A full board with no five anywhere: pairs of columns alternate along each
// row, so no line holds more than two stones of one colour in a row.
inline tavrin::BoardGrid FullBoardWithoutFive() {
  tavrin::BoardGrid board{};
  tavrin::ForEachCell([&](int x, int y) {
    board[x][y] = ((x / 2 + y) % 2 == 0) ? tavrin::CellHuman : tavrin::CellComputer;
  });
  return board;
}

// A client pixel inside cell (x, y): the middle of its square.
inline QPoint CellPixel(int x, int y) { return QPoint(25 * x + 37, 25 * y + 37); }

// A player that never answers: the match waits for it.
class TSilentPlayer final : public tavrin::TPlayer {
 public:
  void SetRules(const tavrin::TGameRules&) override {}
  void StartGame() override {}
  void RequestMove(int, const tavrin::BoardGrid&, tavrin::CellCode) override {}
  void Cancel() override {}
};

// Settings kept in a folder of the test's own while it lives, as if it were
// $XDG_CONFIG_HOME (which Qt reads once, when settings are first used).
class TConfigFolder {
 public:
  TConfigFolder() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path()); }
  ~TConfigFolder() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/tavrin-tests"));
  }
  QString File() const { return dir_.filePath(QStringLiteral("tavrin/tavrin.conf")); }
  QString Path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// A player that answers at once with the cells of its list while any are
// left, then keeps silent, so that the match waits for it. Given a name, it
// stands in for an outside engine that told it.
class TListPlayer final : public tavrin::TPlayer {
 public:
  explicit TListPlayer(std::deque<tavrin::Point> cells, std::string name = {})
      : cells_(std::move(cells)), name_(std::move(name)) {}
  void SetRules(const tavrin::TGameRules& rules) override { Rules = rules; }
  void StartGame() override {}
  void RequestMove(int requestId, const tavrin::BoardGrid&, tavrin::CellCode) override {
    if (cells_.empty()) return;
    const tavrin::Point cell = cells_.front();
    cells_.pop_front();
    listener_->MoveChosen(requestId, cell);
  }
  void Cancel() override {}
  std::string Name() const override { return name_; }
  tavrin::TGameRules Rules;

 private:
  std::deque<tavrin::Point> cells_;
  std::string name_;
};

// The main window, shown and drawn.
inline std::unique_ptr<TMainForm> ShownForm(tavrin::TRandom& random) {
  auto form = std::make_unique<TMainForm>(random);
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) qWarning("main window was not exposed");
  return form;
}

// The main window, shown and active, so that its keys reach it.
inline std::unique_ptr<TMainForm> ActiveForm(tavrin::TRandom& random) {
  auto form = std::make_unique<TMainForm>(random);
  form->show();
  QApplication::setActiveWindow(form.get());
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("main window did not become active");
  return form;
}

}  // namespace uitest
