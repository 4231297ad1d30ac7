// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The main window: the board, the menu, the turn flow, automatic play and the
// blink of a winning five. It owns the game for the whole run.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <string>

#include "game_state.h"
#include "game_view.h"
#include "move_history.h"
#include "random.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QMenu;
class QShowEvent;
class TBoardWidget;

class TMainForm final : public QMainWindow, public tavrin::TGameView {
  Q_OBJECT

 public:
  // The window draws every chance decision of the game from `random`, which
  // must outlive it; the program passes a generator seeded from the clock.
  explicit TMainForm(tavrin::TRandom& random, QWidget* parent = nullptr);
  ~TMainForm() override;

  // What the game asks of its window.
  void DrawBoard() override;
  void StopBlinkTimer() override;
  void ShowMessage(const std::string& text) override;

  // A mouse press at (X, Y) in client pixels, any button.
  void FormMouseDown(int X, int Y);

  // Menu commands.
  void NUserClick();
  void NComputerClick();
  void NAutoClick();
  void NNCClick();
  void NPCClick();
  void NGCClick();
  void NAboutClick();
  void NExitClick();

  // A tick of the blink timer.
  void ShanShuoTimerTimer();

  // The window-wide Undo and Redo keys (not in the menu): take back the
  // human's last move with the computer's reply, and put it back again.
  void UndoMove();
  void RedoMove();

  // The rest of an automatic game from the position on the board, white to
  // move: both sides are played by the computer until one has five or no
  // cell is left. Ends the game; a five then blinks.
  void PlayAutomaticGame();

  // The cell under client pixel (X, Y); off the board when either is outside
  // 0..19. Truncates toward zero, so the 24 pixels left of and above the grid
  // still belong to column and row 0.
  static int CellAt(int pixel) { return (pixel - 25) / 25; }

  tavrin::TGameState Game;
  // The moves of the game on the board, for Undo and Redo and for telling
  // the position to screen readers.
  tavrin::TMoveHistory History;
  QTimer ShanShuoTimer;

  // The menu, named after the items' object names.
  QMenu* NGame = nullptr;
  QAction* NUser = nullptr;
  QAction* NComputer = nullptr;
  QAction* N1 = nullptr;
  QAction* NAuto = nullptr;
  QMenu* NColor = nullptr;
  QActionGroup* ColourGroup = nullptr;
  QAction* NNC = nullptr;
  QAction* NPC = nullptr;
  QAction* NGC = nullptr;
  QAction* NAbout = nullptr;
  QAction* NExit = nullptr;

  TBoardWidget* BoardView = nullptr;
  QAction* UndoAction = nullptr;
  QAction* RedoAction = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct TColourScheme {
    int Red;
    int Green;
    int Blue;
  };
  static constexpr TColourScheme NormalColour{200, 200, 0};
  static constexpr TColourScheme ProtectiveColour{0, 128, 0};
  static constexpr TColourScheme GreyColour{167, 166, 170};

  void BuildMenu();
  void SetBoardColour(const TColourScheme& scheme);
  void EndGameWithBlink();
  void BuildUndoKeys();
  void UpdatePositionText();

  tavrin::TRandom& random_;
  bool centred_ = false;
};
