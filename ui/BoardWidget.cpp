// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/BoardWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/rules.h"
#include "ui/BoardRender.h"
#include "ui/PositionText.h"

namespace {

// Carries announcements to the screen reader. Qt 6.4 hands a change of the
// board's name or description to AT-SPI without its text, and Orca then
// says nothing; but Orca speaks every object of the notification role that
// shows, by its name. So each announcement names this object and shows it.
class TAnnouncerAccessible final : public QAccessibleInterface {
 public:
  explicit TAnnouncerAccessible(QWidget* board) : board_(board) {}

  void SetText(const QString& text) { text_ = text; }

  bool isValid() const override { return !board_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return board_ ? board_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return board_ ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text which) const override {
    return which == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> board_;
  QString text_;
};

// The board as screen readers see it: the widget, with the announcer as its
// last child.
class TBoardAccessible final : public QAccessibleWidget {
 public:
  explicit TBoardAccessible(TBoardWidget* board) : QAccessibleWidget(board), board_(board) {}

  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == QAccessibleWidget::childCount()) return board_->Announcer();
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == board_->Announcer()) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }

 private:
  TBoardWidget* board_;
};

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TBoardWidget") && object && object->isWidgetType())
    return new TBoardAccessible(static_cast<TBoardWidget*>(object));
  return nullptr;
}

}  // namespace

TBoardWidget::TBoardWidget(const tavrin::TGameState& game,
                           std::function<void(tavrin::Point)> onPress, QWidget* parent)
    : QWidget(parent), game_(game), onPress_(std::move(onPress)) {
  setObjectName(QStringLiteral("Board"));
  setFixedSize(tavrin::BoardPixels, tavrin::BoardPixels);
  // Black shows only until the first paint, which covers every pixel.
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tavrin::BoardName(rules_));
  static const bool factoryInstalled = (QAccessible::installFactory(BoardAccessibleFactory), true);
  (void)factoryInstalled;
  announcerId_ = QAccessible::registerAccessibleInterface(new TAnnouncerAccessible(this));
}

TBoardWidget::~TBoardWidget() { QAccessible::deleteAccessibleInterface(announcerId_); }

QAccessibleInterface* TBoardWidget::Announcer() const {
  return QAccessible::accessibleInterface(announcerId_);
}

void TBoardWidget::paintEvent(QPaintEvent*) {
  // Straight onto the widget: the window's backing store already keeps the
  // half-painted board off the screen.
  FollowRules();
  QPainter painter(this);
  tavrin::PaintBoard(painter, game_);
  if (coordinatesShown_) tavrin::PaintCoordinates(painter, size_);
  tavrin::PaintLastMoveMarks(painter, lastStones_, size_);
  tavrin::PaintMoveNumbers(painter, numbers_, size_);
  std::vector<tavrin::Point> crosses;
  for (const tavrin::TForbiddenPoint& point : forbidden_)
    if (game_.Board[point.At.X][point.At.Y] == tavrin::CellEmpty) crosses.push_back(point.At);
  const QColor board(game_.BoardRed, game_.BoardGreen, game_.BoardBlue);
  tavrin::PaintForbiddenPoints(painter, crosses, size_, board);
  if (hint_) tavrin::PaintHint(painter, *hint_, board, size_);
  if (cursorShown_) tavrin::PaintCursor(painter, cursor_, size_);
}

void TBoardWidget::mousePressEvent(QMouseEvent* event) { Pressed(event); }

void TBoardWidget::mouseDoubleClickEvent(QMouseEvent* event) { Pressed(event); }

void TBoardWidget::Pressed(QMouseEvent* event) {
  event->accept();
  ShowCursor(false);
  FollowRules();
  const QPointF at = event->position();
  const tavrin::TBoardGeometry grid = tavrin::GeometryOf(size_);
  onPress_({grid.CellAt(static_cast<int>(std::floor(at.x()))), grid.CellAt(static_cast<int>(std::floor(at.y())))});
}

void TBoardWidget::FollowRules() {
  if (game_.Rules == rules_) return;
  if (game_.Rules.Size != rules_.Size)
    cursor_ = {(game_.Rules.Size - 1) / 2, (game_.Rules.Size - 1) / 2};
  rules_ = game_.Rules;
  size_ = rules_.Size;
  setAccessibleName(tavrin::BoardName(rules_));
  UpdateDescription();
}

void TBoardWidget::ShowRefusal(tavrin::Point cell, const QString& text) {
  // A tooltip goes at the release of any button or key: it shows once the
  // press that was refused has been let go.
  refusal_ = {cell, text};
}

void TBoardWidget::ShowPendingRefusal() {
  if (!refusal_) return;
  const auto [cell, text] = *std::exchange(refusal_, std::nullopt);
  const tavrin::TBoardGeometry grid = tavrin::GeometryOf(size_);
  const QPoint centre(qRound(grid.StoneCentre(cell.X)), qRound(grid.StoneCentre(cell.Y)));
  const int half = grid.Cell / 2;
  // Beside the square, gone when the pointer leaves it, at the next press or
  // after Qt's usual time for a tooltip.
  QToolTip::showText(mapToGlobal(centre), text, this, QRect(centre - QPoint(half, half), QSize(grid.Cell, grid.Cell)));
}

void TBoardWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  ShowPendingRefusal();
}

void TBoardWidget::keyReleaseEvent(QKeyEvent* event) {
  QWidget::keyReleaseEvent(event);
  if (!event->isAutoRepeat()) ShowPendingRefusal();
}

void TBoardWidget::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  int dx = 0;
  int dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      event->accept();
      FollowRules();
      ShowCursor(true);
      onPress_(cursor_);
      return;
    }
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
  FollowRules();
  // The first arrow only shows where the cursor stands.
  bool atEdge = false;
  if (cursorShown_) {
    const tavrin::Point before = cursor_;
    cursor_.X = std::clamp(cursor_.X + dx, 0, size_ - 1);
    cursor_.Y = std::clamp(cursor_.Y + dy, 0, size_ - 1);
    atEdge = cursor_ == before;
  }
  cursorShown_ = true;
  UpdateDescription();
  repaint();
  AnnounceCursorCell(atEdge);
}

tavrin::TForbidden TBoardWidget::ForbiddenAt(tavrin::Point cell) const { return tavrin::KindAmong(forbidden_, cell); }

QString TBoardWidget::CursorCellText(bool atEdge) const {
  const auto numbered = std::find_if(numbers_.begin(), numbers_.end(),
                                     [&](const tavrin::TNumberedStone& stone) { return stone.Cell == cursor_; });
  return tavrin::DescribeCell(cursor_, game_.Board[cursor_.X][cursor_.Y], hint_ == cursor_, atEdge, size_,
                              ForbiddenAt(cursor_), numbered == numbers_.end() ? 0 : numbered->Number);
}

void TBoardWidget::AnnounceCursorCell(bool atEdge) { Announce(CursorCellText(atEdge)); }

void TBoardWidget::Announce(const QString& text, bool last) {
  // Said once a pass, where its last telling puts it (a result goes last).
  if (pendingLast_.contains(text)) return;
  pending_.removeAll(text);
  (last ? pendingLast_ : pending_) << text;
  if (flushQueued_) return;
  flushQueued_ = true;
  QMetaObject::invokeMethod(this, &TBoardWidget::FlushAnnouncements, Qt::QueuedConnection);
}

void TBoardWidget::FlushAnnouncements() {
  flushQueued_ = false;
  if (pending_.isEmpty() && pendingLast_.isEmpty()) return;
  lastAnnouncement_ = tavrin::JoinSentences(pending_ + pendingLast_);
  pending_.clear();
  pendingLast_.clear();
  // With no screen reader listening there is nobody to tell.
  if (!QAccessible::isActive()) {
    emit Announced(lastAnnouncement_);
    return;
  }
  auto* announcer = static_cast<TAnnouncerAccessible*>(Announcer());
  announcer->SetText(lastAnnouncement_);
  QAccessibleEvent event(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
  emit Announced(lastAnnouncement_);
}

void TBoardWidget::ShowCursor(bool shown) {
  if (cursorShown_ == shown) return;
  cursorShown_ = shown;
  UpdateDescription();
  repaint();
}

void TBoardWidget::SetLastStones(std::vector<tavrin::Point> stones) {
  // Drawn with the next paint, which the window asks for with every change.
  lastStones_ = std::move(stones);
}

void TBoardWidget::SetMoveNumbers(std::vector<tavrin::TNumberedStone> stones) {
  // Drawn with the next paint, which the window asks for with every change.
  numbers_ = std::move(stones);
}

void TBoardWidget::SetForbidden(std::vector<tavrin::TForbiddenPoint> points) {
  if (points == forbidden_) return;
  forbidden_ = std::move(points);
  UpdateDescription();
}

void TBoardWidget::SetCoordinatesShown(bool shown) {
  if (shown == coordinatesShown_) return;
  coordinatesShown_ = shown;
  repaint();
}

void TBoardWidget::SetHint(std::optional<tavrin::Point> cell) {
  if (hint_ == cell) return;
  hint_ = cell;
  repaint();
}

void TBoardWidget::SetPositionText(const QString& text) {
  if (text == positionText_) return;
  positionText_ = text;
  UpdateDescription();
}

void TBoardWidget::UpdateDescription() {
  // Where the cursor stands, and that black may not play there.
  QString cursor;
  if (cursorShown_) {
    cursor = tr("光标在 %1。").arg(tavrin::CellName(cursor_, size_));
    if (const tavrin::TForbidden kind = ForbiddenAt(cursor_); kind != tavrin::TForbidden::None)
      cursor = tavrin::JoinSentences({cursor, tavrin::Sentence(tavrin::ForbiddenCaption(kind))});
  }
  const QString description = tavrin::JoinSentences({positionText_, cursor});
  // Setting it sends the accessibility event that screen readers listen to.
  if (description != accessibleDescription()) setAccessibleDescription(description);
}
