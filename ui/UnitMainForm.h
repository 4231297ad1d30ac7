// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The main window: the board, the menu, the turn flow, automatic play and the
// blink of a winning five. It owns the game for the whole run.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <string>

#include "engine_client.h"
#include "game_state.h"
#include "game_view.h"
#include "move_history.h"
#include "random.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QMenu;
class TBoardWidget;

class TMainForm final : public QMainWindow, public tavrin::TGameView {
  Q_OBJECT

 public:
  // The window draws every chance decision of the game from `random`, which
  // must outlive it; the program passes a generator seeded from the clock.
  explicit TMainForm(tavrin::TRandom& random, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Places the window on the desktop before it first shows.
  void setVisible(bool visible) override;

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

  // From now on the engine described by `settings` plays white in place of
  // the built-in chain, and both sides in automatic play. Its process starts
  // in the background; the window never waits for it. Called once, before
  // the window shows.
  void UseEngine(const tavrin::TEngineSettings& settings);

  // Whether a move has been asked of the engine and has not been drawn yet.
  // Presses on the board do nothing meanwhile.
  bool EngineThinking() const { return engineAsk_ != TEngineAsk::Nothing; }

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
  // The outside engine, when the program was started with one.
  tavrin::TEngineClient* Engine = nullptr;

 protected:
  // Starts the engine after the board's first paint.
  bool eventFilter(QObject* watched, QEvent* event) override;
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

  // The move asked of the engine and not drawn yet: none, white's reply to
  // the human, or a move of automatic play.
  enum class TEngineAsk { Nothing, Reply, Auto };

  void BuildMenu();
  void SetBoardColour(const TColourScheme& scheme);
  void EndGameWithBlink();
  void BuildUndoKeys();
  void UpdatePositionText();

  // Play against the outside engine: the reply to the human's stone is
  // asked for and drawn when it comes back, through the event loop.
  void AskEngineReply();
  void AskEngineAutoMove(tavrin::CellCode side);
  void EngineMoved(tavrin::Point cell);
  void EngineFailed(tavrin::EngineFault kind, const QString& words);
  // Ends the engine's game (END) once the game on the board is decided.
  void EndEngineGame();

  tavrin::TRandom& random_;
  bool centred_ = false;
  TEngineAsk engineAsk_ = TEngineAsk::Nothing;
  tavrin::CellCode engineSide_ = tavrin::CellComputer;  // the colour asked for
  QString engineProgram_;  // named in a fault that carries no words of the engine
};
