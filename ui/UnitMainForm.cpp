// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "UnitMainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <memory>
#include <optional>

#include "BoardWidget.h"
#include "PositionText.h"
#include "StoneIconEngine.h"
#include "UPub_Version.h"
#include "UnitFormAbout.h"
#include "WindowPlacement.h"
#include "computer_move.h"
#include "tavrin_version.h"

using namespace tavrin;

namespace {

constexpr int BlinkIntervalMs = 300;

// The first stone of a new game lands on a cell with both coordinates in 5..14.
constexpr int OpeningLow = 5;
constexpr int OpeningSpan = 10;

}  // namespace

TMainForm::TMainForm(TRandom& random, QWidget* parent)
    : QMainWindow(parent), Game(*this), random_(random) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Tavrin"));
  // A fixed window: close box and minimize, no maximize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  BoardView = new TBoardWidget(Game, [this](int X, int Y) { FormMouseDown(X, Y); }, this);
  setCentralWidget(BoardView);
  BuildMenu();
  BuildUndoKeys();
  // The client area stays exactly the board's 550 x 550 under the menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  ShanShuoTimer.setObjectName(QStringLiteral("ShanShuoTimer"));
  ShanShuoTimer.setInterval(BlinkIntervalMs);
  connect(&ShanShuoTimer, &QTimer::timeout, this, &TMainForm::ShanShuoTimerTimer);

  // The game begins with the human to move.
  History.Start();
  Game.NewGame();
  // The keys reach the board at once; the menu keeps its own keys.
  BoardView->setFocus();
}

TMainForm::~TMainForm() = default;

void TMainForm::BuildMenu() {
  QMenuBar* bar = menuBar();

  NGame = bar->addMenu(QStringLiteral("游戏"));
  NGame->setObjectName(QStringLiteral("NGame"));
  NUser = NGame->addAction(StoneIcon(false), QStringLiteral("用户先"));
  NUser->setObjectName(QStringLiteral("NUser"));
  NComputer = NGame->addAction(StoneIcon(true), QStringLiteral("计算机先"));
  NComputer->setObjectName(QStringLiteral("NComputer"));
  N1 = NGame->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  NAuto = NGame->addAction(QStringLiteral("自动下棋"));
  NAuto->setObjectName(QStringLiteral("NAuto"));

  NColor = bar->addMenu(QStringLiteral("棋盘颜色"));
  NColor->setObjectName(QStringLiteral("NColor"));
  // One mark among the three; choosing the marked item clears the mark and
  // still runs its command.
  ColourGroup = new QActionGroup(this);
  ColourGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  auto addColour = [&](const char* name, const QString& caption) {
    QAction* item = NColor->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    ColourGroup->addAction(item);
    return item;
  };
  NNC = addColour("NNC", QStringLiteral("正常色"));
  NPC = addColour("NPC", QStringLiteral("保护色"));
  NGC = addColour("NGC", QStringLiteral("灰色"));
  NNC->setChecked(true);

  NAbout = bar->addAction(QStringLiteral("关于(&A)"));
  NAbout->setObjectName(QStringLiteral("NAbout"));
  NExit = bar->addAction(QStringLiteral("退出(&E)"));
  NExit->setObjectName(QStringLiteral("NExit"));

  connect(NUser, &QAction::triggered, this, &TMainForm::NUserClick);
  connect(NComputer, &QAction::triggered, this, &TMainForm::NComputerClick);
  connect(NAuto, &QAction::triggered, this, &TMainForm::NAutoClick);
  connect(NNC, &QAction::triggered, this, &TMainForm::NNCClick);
  connect(NPC, &QAction::triggered, this, &TMainForm::NPCClick);
  connect(NGC, &QAction::triggered, this, &TMainForm::NGCClick);
  connect(NAbout, &QAction::triggered, this, &TMainForm::NAboutClick);
  connect(NExit, &QAction::triggered, this, &TMainForm::NExitClick);
}

void TMainForm::BuildUndoKeys() {
  // Actions of the window itself, not of a menu, so that the menu keeps
  // exactly its items. Both Redo keys work on every platform.
  UndoAction = new QAction(this);
  UndoAction->setObjectName(QStringLiteral("UndoAction"));
  UndoAction->setShortcuts(QKeySequence::Undo);
  UndoAction->setShortcutContext(Qt::WindowShortcut);
  addAction(UndoAction);

  RedoAction = new QAction(this);
  RedoAction->setObjectName(QStringLiteral("RedoAction"));
  QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
  for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
    if (!redoKeys.contains(key)) redoKeys.append(key);
  RedoAction->setShortcuts(redoKeys);
  RedoAction->setShortcutContext(Qt::WindowShortcut);
  addAction(RedoAction);

  connect(UndoAction, &QAction::triggered, this, &TMainForm::UndoMove);
  connect(RedoAction, &QAction::triggered, this, &TMainForm::RedoMove);
}

void TMainForm::setVisible(bool visible) {
  // Centred on the desktop the first time it shows, never again.
  if (visible && !centred_) {
    centred_ = true;
    CentreOnDesktop(*this);
  }
  QMainWindow::setVisible(visible);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Closing never asks anything, whatever the game is doing.
  event->accept();
}

// ---- What the game asks of its window --------------------------------------

void TMainForm::DrawBoard() {
  // Synchronous, so that every move shows at once, also while one handler
  // plays a whole game.
  BoardView->repaint();
  UpdatePositionText();
}

void TMainForm::UpdatePositionText() {
  BoardView->SetPositionText(DescribePosition(Game, History, ShanShuoTimer.isActive()));
}

void TMainForm::StopBlinkTimer() { ShanShuoTimer.stop(); }

void TMainForm::ShowMessage(const std::string& text) {
  // A single blank keeps the title bar empty: an empty title would make the
  // window system show the program's file name there instead.
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral(" "), QString::fromStdString(text),
                  QMessageBox::Ok, this);
  box.exec();
}

// ---- Turn flow ----------------------------------------------------------------

void TMainForm::FormMouseDown(int X, int Y) {
  if (Game.GameOver) return;
  // The engine's move comes first; a press while it thinks is no move.
  if (EngineThinking()) return;
  DrawBoard();
  const int x = CellAt(X);
  const int y = CellAt(Y);
  if (!OnBoard(x, y)) return;
  if (Game.Board[x][y] != CellEmpty) return;

  Game.Board[x][y] = CellHuman;
  History.Record({x, y}, CellHuman);
  DrawBoard();
  if (Engine && FindFive(Game.Board)) EndEngineGame();
  if (Game.CheckFive(true)) {
    EndGameWithBlink();
    return;
  }
  if (Engine) {
    AskEngineReply();
    return;
  }

  // On a full board the computer places nothing; the board is still redrawn
  // and checked as after any reply.
  if (const std::optional<Point> reply = ComputerMove(Game, random_))
    History.Record(*reply, CellComputer);
  DrawBoard();
  if (Game.CheckFive(true)) EndGameWithBlink();
}

void TMainForm::NUserClick() {
  engineAsk_ = TEngineAsk::Nothing;
  History.Start();
  Game.NewGame();
  if (Engine) Engine->NewGame(false);
}

void TMainForm::NComputerClick() {
  engineAsk_ = TEngineAsk::Nothing;
  History.Start();
  Game.NewGame();
  if (Engine) {
    // The engine opens (BEGIN); its stone is drawn when it comes.
    engineAsk_ = TEngineAsk::Reply;
    engineSide_ = CellComputer;
    Engine->NewGame(true);
    return;
  }
  // Row first, then column.
  const int y = OpeningLow + random_.Draw(OpeningSpan);
  const int x = OpeningLow + random_.Draw(OpeningSpan);
  Game.Board[x][y] = CellComputer;
  History.Record({x, y}, CellComputer);
  DrawBoard();
}

void TMainForm::EndGameWithBlink() {
  Game.GameOver = true;
  ShanShuoTimer.start();
  UpdatePositionText();
}

// ---- Undo and redo ----------------------------------------------------------------

void TMainForm::UndoMove() {
  // The engine's move is on its way; the position waits for it. The engine
  // learns of a changed position with the next human move.
  if (EngineThinking()) return;
  if (!History.CanUndo()) return;
  ShanShuoTimer.stop();
  History.Undo(Game);
  DrawBoard();
}

void TMainForm::RedoMove() {
  if (EngineThinking()) return;
  if (!History.Redo(Game)) return;
  // A restored five ends the game again, without a second message.
  if (Game.GameOver) ShanShuoTimer.start();
  if (Game.GameOver && Engine) EndEngineGame();
  DrawBoard();
}

// ---- Automatic play -----------------------------------------------------------

void TMainForm::NAutoClick() {
  engineAsk_ = TEngineAsk::Nothing;
  // Recorded for telling the position, never taken back.
  History.Start(true);
  Game.NewGame();
  // Black's opening stone: column first, then row.
  const int x = OpeningLow + random_.Draw(OpeningSpan);
  const int y = OpeningLow + random_.Draw(OpeningSpan);
  Game.Board[x][y] = CellHuman;
  History.Record({x, y}, CellHuman);
  if (Engine) {
    // The engine plays both sides, one move at a time through the event
    // loop, white first.
    Engine->NewGame(false);
    AskEngineAutoMove(CellComputer);
    return;
  }
  PlayAutomaticGame();
}

void TMainForm::PlayAutomaticGame() {
  // The move chooser only plays CellComputer stones; black moves on a board
  // whose two codes are exchanged for the length of its call.
  auto SwapSides = [this] {
    ForEachCell([this](int x, int y) {
      CellCode& cell = Game.Board[x][y];
      if (cell == CellHuman)
        cell = CellComputer;
      else if (cell == CellComputer)
        cell = CellHuman;
    });
  };

  bool decided = false;
  for (;;) {
    if (Game.CheckFive(false)) {
      decided = true;
      break;
    }
    DrawBoard();
    const std::optional<Point> white = ComputerMove(Game, random_);
    if (!white) break;  // board full: white cannot move
    History.Record(*white, CellComputer);
    DrawBoard();
    if (Game.CheckFive(false)) {
      decided = true;
      break;
    }
    SwapSides();
    const std::optional<Point> black = ComputerMove(Game, random_);
    SwapSides();
    if (!black) break;  // board full: black cannot move
    History.Record(*black, CellHuman);
  }

  // A game that fills the board without a five ends with nothing to blink;
  // its last position was drawn before the side to move found no cell.
  Game.GameOver = true;
  if (decided) ShanShuoTimer.start();
  UpdatePositionText();
}

// ---- Play against an outside engine ------------------------------------------

void TMainForm::UseEngine(const TEngineSettings& settings) {
  delete Engine;
  Engine = new TEngineClient(settings, this);
  engineProgram_ = settings.Program;
  // Queued: the window's handlers open message boxes, which must never run
  // inside the client's own reading of the engine's output.
  connect(Engine, &TEngineClient::MoveReady, this, &TMainForm::EngineMoved, Qt::QueuedConnection);
  connect(Engine, &TEngineClient::Failed, this, &TMainForm::EngineFailed, Qt::QueuedConnection);
  engineAsk_ = TEngineAsk::Nothing;
  // The process starts once the board has been painted, so that the first
  // picture never waits for it; at once when the window already shows.
  if (isVisible())
    Engine->NewGame(false);
  else
    BoardView->installEventFilter(this);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BoardView && event->type() == QEvent::Paint && Engine) {
    BoardView->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      if (Engine && !Engine->Running() && !Game.GameOver && !EngineThinking()) Engine->NewGame(false);
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::AskEngineReply() {
  if (!HasEmptyCell(Game.Board)) {
    // The human filled the last cell: white has no move; the board is
    // redrawn and checked as after any reply.
    DrawBoard();
    if (Game.CheckFive(true)) EndGameWithBlink();
    return;
  }
  // An engine that ended with a game, or a board that no longer matches
  // what the engine was told (a move taken back or put back), gets the whole
  // position; otherwise the human's stone alone.
  if (!Engine->Running()) Engine->NewGame(false);
  BoardGrid told = Engine->Board();
  std::optional<Point> human;
  ForEachCell([&](int x, int y) {
    if (told[x][y] == Game.Board[x][y]) return;
    if (!human && told[x][y] == CellEmpty && Game.Board[x][y] == CellHuman) {
      human = Point{x, y};
      told[x][y] = CellHuman;
    }
  });
  const bool asked = (human && told == Game.Board) ? Engine->HumanMoved(*human)
                                                   : Engine->RequestMove(Game.Board, CellComputer);
  if (!asked) return;
  engineAsk_ = TEngineAsk::Reply;
  engineSide_ = CellComputer;
}

void TMainForm::AskEngineAutoMove(CellCode side) {
  if (Game.CheckFive(false)) {
    EndEngineGame();
    Game.GameOver = true;
    ShanShuoTimer.start();
    UpdatePositionText();
    return;
  }
  DrawBoard();
  if (!HasEmptyCell(Game.Board) || !Engine->RequestMove(Game.Board, side)) {
    // Nobody can move: the game ends with nothing to blink.
    EndEngineGame();
    Game.GameOver = true;
    UpdatePositionText();
    return;
  }
  engineAsk_ = TEngineAsk::Auto;
  engineSide_ = side;
}

void TMainForm::EngineMoved(Point cell) {
  // A move of a game given up since, still in the queue, is dropped: the
  // move drawn must be the one asked for last, already on the client's board.
  if (!EngineThinking() || Engine->Pending() || !OnBoard(cell)) return;
  if (Engine->Board()[cell.X][cell.Y] != engineSide_) return;
  if (Game.Board[cell.X][cell.Y] != CellEmpty) return;

  const TEngineAsk ask = engineAsk_;
  engineAsk_ = TEngineAsk::Nothing;
  Game.Board[cell.X][cell.Y] = engineSide_;
  History.Record(cell, engineSide_);
  if (ask == TEngineAsk::Auto) {
    AskEngineAutoMove(engineSide_ == CellComputer ? CellHuman : CellComputer);
    return;
  }
  DrawBoard();
  if (FindFive(Game.Board)) EndEngineGame();
  if (Game.CheckFive(true)) EndGameWithBlink();
}

void TMainForm::EngineFailed(EngineFault kind, const QString& words) {
  // The client has ended the engine; one still running is a fresh one,
  // started after this fault was sent, and the fault belongs to a game given
  // up since.
  if (Engine->Running()) return;
  engineAsk_ = TEngineAsk::Nothing;
  Game.GameOver = true;
  DrawBoard();
  const QString said = words.trimmed().isEmpty() ? engineProgram_ : words;
  QMessageBox box(QMessageBox::Warning, QStringLiteral(" "), FaultText(kind, said),
                  QMessageBox::Ok, this);
  box.exec();
}

void TMainForm::EndEngineGame() {
  engineAsk_ = TEngineAsk::Nothing;
  Engine->Stop();
}

// ---- Blink ----------------------------------------------------------------------

void TMainForm::ShanShuoTimerTimer() { Game.Blink(); }

// ---- Board colours --------------------------------------------------------------

void TMainForm::SetBoardColour(const TColourScheme& scheme) {
  Game.BoardRed = scheme.Red;
  Game.BoardGreen = scheme.Green;
  Game.BoardBlue = scheme.Blue;
  DrawBoard();
}

void TMainForm::NNCClick() { SetBoardColour(NormalColour); }
void TMainForm::NPCClick() { SetBoardColour(ProtectiveColour); }
void TMainForm::NGCClick() { SetBoardColour(GreyColour); }

// ---- About and exit -------------------------------------------------------------

void TMainForm::NAboutClick() {
  // A fresh dialog for every showing, gone again once it is closed.
  auto FormAbout = std::make_unique<TFormAbout>(this);
  FormAbout->Label2->setText(
      ReplaceVersionTag(FormAbout->Label2->text(), QString::fromLatin1(tavrin::Version)));
  FormAbout->exec();
}

void TMainForm::NExitClick() { close(); }
