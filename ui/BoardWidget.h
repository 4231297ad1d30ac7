// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The client area of the main window: shows the board, reports presses and
// lets the keyboard play through a cursor cell.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "game/game_state.h"
#include "ui/BoardRender.h"

class QAccessibleInterface;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

class TBoardWidget final : public QWidget {
  Q_OBJECT

 public:
  // onPress receives the cell under every mouse press, whatever the button,
  // off the board for a press in the margin (by the game's board size); a
  // key that plays the cursor's cell reports that cell.
  TBoardWidget(const tavrin::TGameState& game, std::function<void(tavrin::Point)> onPress,
               QWidget* parent = nullptr);
  ~TBoardWidget() override;

  // Follows the game's rules: the board's accessible name names them, and
  // the cursor goes back to the middle of a board of a new size. Every
  // paint, press and key follows them too.
  void FollowRules();

  // The keyboard cursor: where it stands, and whether it is drawn. It starts
  // in the middle of the board, and goes back there when the board's size
  // changes.
  tavrin::Point Cursor() const { return cursor_; }
  bool CursorShown() const { return cursorShown_; }

  // What is drawn over the board besides the stones: the marks on the last
  // stones (none when the marker is off; shown from the next paint) and the
  // coordinates.
  void SetLastStones(std::vector<tavrin::Point> stones);
  void SetCoordinatesShown(bool shown);
  bool CoordinatesShown() const { return coordinatesShown_; }

  // The stones' move numbers, drawn on them and said with the cursor's cell
  // while shown (none when the numbers are off); drawn from the next paint.
  void SetMoveNumbers(std::vector<tavrin::TNumberedStone> stones);
  const std::vector<tavrin::TNumberedStone>& MoveNumbers() const { return numbers_; }

  // Takes the keyboard cursor's frame off the board (a new game starts
  // without it); the next arrow shows it again where it stood.
  void HideCursor() { ShowCursor(false); }

  // Black's forbidden points under renju while black is to move, each
  // marked with a red cross; none otherwise. Drawn from the next paint.
  void SetForbidden(std::vector<tavrin::TForbiddenPoint> points);
  const std::vector<tavrin::TForbiddenPoint>& Forbidden() const { return forbidden_; }

  // Shows why a press on `cell` played nothing, in a tooltip at the cell,
  // once the button or key of the press is released (the screen reader is
  // told by the caller).
  void ShowRefusal(tavrin::Point cell, const QString& text);

  // The cell marked as the hint, or none.
  void SetHint(std::optional<tavrin::Point> cell);
  std::optional<tavrin::Point> Hint() const { return hint_; }

  // The position in words; the accessible description is this text followed
  // by the cursor's cell while the cursor shows.
  void SetPositionText(const QString& text);

  // Says `text` through the screen reader. What is said within one pass of
  // the event loop is joined and said at once, when control returns to the
  // loop, so that a later part does not cut off an earlier one. Parts marked
  // `last` (a game's result) follow the others; a part told twice in a pass
  // is said once, at its later place.
  void Announce(const QString& text, bool last = false);
  // Says at once what is waiting to be said (before a modal box speaks).
  void FlushAnnouncements();
  // What was said last, joined as it was said.
  const QString& LastAnnouncement() const { return lastAnnouncement_; }
  // The board's accessible child that carries the announcements: of the
  // notification role, named with the last announcement.
  QAccessibleInterface* Announcer() const;

 signals:
  // Each joined announcement as it is made.
  void Announced(const QString& text);

 protected:
  // Every paint request repaints the whole board from the game state, then
  // the hint and the cursor when they show.
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a quick double press arrives here instead of in
  // mousePressEvent; it is a move like any other press.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The arrows show and move the cursor; Return, Enter and space play its cell.
  void keyPressEvent(QKeyEvent* event) override;
  // A refusal's tooltip shows at the release: Qt hides a tooltip at any
  // button or key, the release of the refused press too.
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void Pressed(QMouseEvent* event);
  void ShowPendingRefusal();
  void ShowCursor(bool shown);
  void UpdateDescription();
  // The cursor's cell and what is on it; `atEdge`: an arrow could not move it.
  QString CursorCellText(bool atEdge) const;
  void AnnounceCursorCell(bool atEdge = false);
  tavrin::TForbidden ForbiddenAt(tavrin::Point cell) const;

  const tavrin::TGameState& game_;
  std::function<void(tavrin::Point)> onPress_;
  tavrin::TGameRules rules_;
  int size_ = tavrin::BoardSize;
  tavrin::Point cursor_{9, 9};
  bool cursorShown_ = false;
  std::optional<tavrin::Point> hint_;
  std::vector<tavrin::Point> lastStones_;
  std::vector<tavrin::TForbiddenPoint> forbidden_;
  std::vector<tavrin::TNumberedStone> numbers_;
  struct TRefusal {
    tavrin::Point Cell;
    QString Text;
  };
  std::optional<TRefusal> refusal_;
  bool coordinatesShown_ = false;
  QString positionText_;
  QStringList pending_;
  QStringList pendingLast_;
  bool flushQueued_ = false;
  QString lastAnnouncement_;
  // The accessible object that carries the announcements to the screen
  // reader, owned by Qt's accessibility cache.
  unsigned announcerId_ = 0;
};
