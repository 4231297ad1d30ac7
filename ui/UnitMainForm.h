// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The main window: the menu, the board, the blink of a winning five, message
// boxes and the keys. The game itself, its turns and its players, is the
// match's; the window shows what the match tells it.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "match/match.h"
#include "game/move_history.h"
#include "match/player.h"
#include "game/random.h"
#include "game/rules.h"
#include "record/format.h"
#include "record/record.h"
#include "ui/PositionText.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QDialog;
class QLabel;
class QMenu;
class TBoardWidget;
namespace tavrin {
struct TSettings;
}

class TMainForm final : public QMainWindow, public tavrin::TMatchListener {
  Q_OBJECT

 public:
  // The window draws every chance decision of the game from `random`, which
  // must outlive it; the program passes a generator seeded from the clock.
  // `players` (an outside engine) play white, and both sides in automatic
  // play; without them the computer plays at the level chosen under 游戏 >
  // 难度 and remembered in the settings (level 1 when none is). The rule is
  // the one remembered too (freestyle when none is).
  explicit TMainForm(tavrin::TRandom& random, tavrin::TPlayers players = {},
                     QWidget* parent = nullptr);
  ~TMainForm() override;

  // Shows the window and runs the program's event loop until the window is
  // closed by any means (the last window closed ends the loop), or the loop
  // is ended otherwise; returns the loop's status. Closing hides the window
  // and ends its open boxes and dialogs; the window is deleted by its owner
  // once the loop has returned, never inside the loop of a box it owns.
  int RunUntilClosed();

  // Places the window on the desktop before it first shows.
  void setVisible(bool visible) override;

  // What the match asks of its window.
  void DrawBoard() override;
  void StopBlinkTimer() override;
  void ShowMessage(const tavrin::TMessage& message) override;
  void GameEnded(bool decided) override;
  void PlayerFault(const tavrin::TMessage& why) override;
  void ThinkingChanged(bool thinking) override;
  void HintChanged() override;
  void StonePlaced(tavrin::Point cell, tavrin::CellCode side) override;
  // Adds the game to the library of past games.
  void GameFinished(const tavrin::TFinishedGame& game) override;

  // A press on a cell of the board (by mouse or by key); off the board when
  // outside the board's size. A press on one of black's forbidden points
  // plays nothing and says why, in a tooltip and to the screen reader.
  void CellPressed(tavrin::Point cell);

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
  // The H key: the best move for the human's side by the strongest level,
  // marked on the board.
  void AskHint();
  // The M and C keys: the marks on the last stones, and the coordinates in
  // the margins, on or off; both are kept for the next start.
  void ToggleLastMoveMarks();
  void ToggleCoordinates();
  void ShowHelp();  // F1

  // 游戏 > 棋谱库…: the library of past games, read as it opens; a game
  // chosen there is opened by OpenRecordFile once the list has closed.
  void OpenLibrary();
  bool LastMoveMarksShown() const { return lastMoveMarks_; }
  // The N and S keys: each stone's move number on it (and said with the
  // cursor's cell), and the status line under the board, on or off; both
  // are kept for the next start. The status line is off at first, and the
  // window then keeps the board's size; shown, the window grows by its
  // height.
  void ToggleMoveNumbers();
  void ToggleStatusLine();
  bool MoveNumbersShown() const { return moveNumbers_; }
  bool StatusLineShown() const { return statusLine_; }
  // What the status line says: whose move it is or how the game ended, that
  // the computer is thinking, the moves played, the rule and what plays the
  // computer's side, and why the last press played nothing.
  QString StatusText() const;

  // The rest of an automatic game from the position on the board, white to
  // move, played by the players until one has five or no cell is left.
  void PlayAutomaticGame();

  // The computer's level: the one that plays from its next move on. A level
  // chosen in the menu is remembered for the next start; --level plays one
  // for this run only. Nothing changes while an outside engine plays.
  void ChooseLevel(int level);
  void PlayLevelForThisRun(int level);
  int Level() const { return level_; }

  // The rule of the games, on its usual board (freestyle on 20 lines,
  // standard and renju on 15): choosing one starts a new game under it, the
  // human first, and tells the players (an outside engine too). A rule
  // chosen in the menu is remembered for the next start; --rule plays one
  // for this run only. Choosing the rule that plays changes nothing.
  void ChooseRule(tavrin::TRule rule);
  void PlayRuleForThisRun(tavrin::TRule rule);
  tavrin::TRule Rule() const { return rule_; }
  // What plays the computer's side, in words: the level's name, or the
  // outside engine's.
  QString PlayingName() const;

  // Whether a player's move is awaited; presses on the board do nothing
  // meanwhile.
  bool Thinking() const { return Match.Thinking(); }

  tavrin::TPlayers Players;
  // Finds the hints; its search table is made with the first hint.
  std::unique_ptr<tavrin::TPlayer> HintPlayer;
  tavrin::TMatch Match;
  // The match's game and moves, named as the window has always named them.
  tavrin::TGameState& Game;
  tavrin::TMoveHistory& History;
  QTimer ShanShuoTimer;

  // The menu, named after the items' object names.
  QMenu* NGame = nullptr;
  QAction* NUser = nullptr;
  QAction* NComputer = nullptr;
  QAction* N1 = nullptr;
  QAction* NAuto = nullptr;
  QAction* N2 = nullptr;
  QMenu* NLevel = nullptr;  // 难度
  QActionGroup* LevelGroup = nullptr;
  QList<QAction*> LevelItems;  // one a level, the weakest first; or the engine's one
  QMenu* NRule = nullptr;      // 规则
  QAction* NLibrary = nullptr;  // 棋谱库…, after the record items
  QActionGroup* RuleGroup = nullptr;
  QList<QAction*> RuleItems;  // freestyle, standard, renju
  QMenu* NColor = nullptr;
  QActionGroup* ColourGroup = nullptr;
  QAction* NNC = nullptr;
  QAction* NPC = nullptr;
  QAction* NGC = nullptr;
  QAction* NAbout = nullptr;
  QAction* NExit = nullptr;

  // ---- Records: open, save, copy, paste; the game kept for the next start ----
  // 游戏 > 打开棋谱… (Ctrl+O): asks for a file and opens it (OpenRecordFile).
  void OpenRecordClick();
  // Lays the game of the record in `path` on the board at its last move,
  // with its whole history behind it, under the record's rule and size; the
  // human plays the colour to move after the last stone, against the level
  // or engine that plays now. A record that names no rule (a .psq file not
  // of 20 lines, a move list) takes the rule that plays when it is standard
  // or renju, else the player chooses one of them; a move list is freestyle
  // on 20 lines when freestyle plays or its moves need them. A file that
  // cannot be opened gets a box naming it and what is wrong, and the game on
  // the board stays. Returns whether the record's game is on the board.
  bool OpenRecordFile(const QString& path);
  // Opens `path` once the window shows (`tavrin FILE`).
  void OpenRecordWhenShown(const QString& path);
  // 保存棋谱… (Ctrl+S): asks for a file; SGF unless the .psq or the text
  // filter is chosen.
  void SaveRecordClick();
  // Writes the game on the board to `path` in `format`, at once or not at
  // all; a box says why not. Returns whether it was written.
  bool SaveRecordFile(const QString& path, tavrin::TRecordFormat format);
  // 复制棋谱 (Ctrl+Shift+C): the moves as text followed by the SGF, and the
  // SGF alone for programs that read it.
  void CopyRecordClick();
  // 粘贴棋谱 (Ctrl+Shift+V): a record of any format from the clipboard,
  // laid on the board as an opened file is.
  bool PasteRecordClick();
  // Home and End: the start of the game on the board (its first position
  // with the human to move) and its end.
  void GoToStart();
  void GoToEnd();
  // The game on the board as a record.
  tavrin::TRecord GameRecord() const;
  // A computer's side as a record names it: the level playing, or the
  // engine `player` by the name it gave.
  tavrin::TRecordPlayer ComputerPlayer(const tavrin::TPlayer& player) const;

  QAction* N3 = nullptr;
  QAction* NOpenRecord = nullptr;
  QAction* NSaveRecord = nullptr;
  QAction* NCopyRecord = nullptr;
  QAction* NPasteRecord = nullptr;
  QAction* StartAction = nullptr;
  QAction* EndAction = nullptr;

  TBoardWidget* BoardView = nullptr;
  QAction* UndoAction = nullptr;
  QAction* RedoAction = nullptr;
  QAction* HintAction = nullptr;
  QAction* LastMoveAction = nullptr;
  QAction* CoordinatesAction = nullptr;
  QAction* HelpAction = nullptr;  // F1
  QAction* MoveNumbersAction = nullptr;
  QAction* StatusLineAction = nullptr;
  QLabel* StatusLine = nullptr;  // in the window's status bar

 protected:
  // Lets the players get ready after the board's first paint.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TMainForm(tavrin::TRandom& random, bool enginePlays, tavrin::TPlayers&& players,
            const tavrin::TSettings& kept, QWidget* parent);

  struct TColourScheme {
    int Red;
    int Green;
    int Blue;
  };
  static constexpr TColourScheme NormalColour{200, 200, 0};
  static constexpr TColourScheme ProtectiveColour{0, 128, 0};
  static constexpr TColourScheme GreyColour{167, 166, 170};
  // In the order of the 棋盘颜色 menu.
  static constexpr TColourScheme BoardColours[] = {NormalColour, ProtectiveColour, GreyColour};
  QList<QAction*> ColourItems() const;

  // Said when a key or press must wait for the computer's move.
  static QString ThinkingText();
  // Shown for an outside engine until it has told its name.
  static QString UnnamedEngine();

  void BuildMenu();
  void BuildLevelMenu();
  void BuildRuleMenu();
  void BuildLibraryMenu();
  void PlayLevel(int level);
  void PlayRule(tavrin::TRule rule);
  // Marks `rule` in 游戏 > 规则.
  void CheckRuleItem(tavrin::TRule rule);
  // What the game is at, for the texts: whose turn, or how it ended.
  tavrin::TTurn Turn(bool decided) const;
  void ShowEngineName();
  // The engine's name as it told it; empty until it has.
  QString EngineName() const;
  // Every box and dialog of the window runs through here: modal, in a loop
  // of its own, ended when the window closes; once the window is closing,
  // none opens.
  void RunModal(QDialog& dialog);
  // A box with an OK button and `text`, shown as plain text.
  void ShowBox(QMessageBox::Icon icon, const QString& text);
  void SetBoardColour(const TColourScheme& scheme);
  // The board colour by its place in the 棋盘颜色 menu, kept for the next start.
  void ChooseBoardColour(int colour);
  void BuildStatusLine(bool shown);
  // The status line's sentences that the board does not tell anyway.
  QStringList StatusSentences() const;
  // Tells the status line, and the screen reader what in it changed.
  void UpdateStatusLine();
  // After every new game the window starts: no cursor frame, no refusal.
  void GameStarted();
  void BuildUndoKeys();
  void UpdatePositionText();

  QAction* AddKey(const char* name, QKeySequence key, void (TMainForm::*run)());
  // Keeps the view options, and the level and the rule chosen in the menu.
  void SaveViewOptions();

  // Records.
  void BuildRecordMenu();
  // Reads `bytes` (a file's, the clipboard's) named `source` in a box, and
  // lays its game on the board; `kept`: the game kept at the last exit,
  // given back silently or not at all.
  bool LoadRecord(const QByteArray& bytes, const QString& source, bool kept = false);
  // The rule for a record that names none, of `size` lines: nothing when
  // the player declined to choose.
  std::optional<tavrin::TRule> RuleForUnnamed(int size);
  void ShowRecordFault(const QString& source, const QString& what);
  // Keeps the game on the board for the next start, or forgets the one
  // kept once the game has ended, is played automatically or is empty.
  // Nothing is written when nothing has changed.
  void KeepGame();
  void ResumeKeptGame();
  // Before a new game: the rule that plays, on its usual board again after
  // a record of another size.
  void UsualBoard();
  bool keeping_ = false;  // the game kept is followed from the end of the start on
  // The file kept last, empty once none is; nothing until known.
  std::optional<QByteArray> kept_;

  bool centred_ = false;
  bool closing_ = false;                 // closed, its loop about to end
  QList<QPointer<QDialog>> openModals_;  // the innermost last
  bool lastMoveMarks_ = false;
  bool moveNumbers_ = false;
  bool statusLine_ = false;
  int boardColour_ = 0;          // its place in the 棋盘颜色 menu
  QString refusal_;              // why the last press played nothing
  QStringList statusSentences_;  // what the status line said last
  QElapsedTimer replyClock_;  // since the human's last stone
  tavrin::TRandom& random_;
  bool enginePlays_ = false;
  int level_ = 1;            // the level that plays
  int rememberedLevel_ = 1;  // the level kept in the settings
  tavrin::TRule rule_ = tavrin::TRule::Freestyle;            // the rule that plays
  tavrin::TRule rememberedRule_ = tavrin::TRule::Freestyle;  // the rule kept in the settings
};
