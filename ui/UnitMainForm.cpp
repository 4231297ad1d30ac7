// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/UnitMainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLoggingCategory>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "ui/BoardRender.h"
#include "ui/BoardWidget.h"
#include "ui/HelpDialog.h"
#include "ui/OutsideText.h"
#include "ui/PositionText.h"
#include "ui/RadioMenu.h"
#include "ui/Settings.h"
#include "ui/StoneIconEngine.h"
#include "ui/Translations.h"
#include "ui/UPub_Version.h"
#include "ui/UnitFormAbout.h"
#include "ui/WindowPlacement.h"
#include "ui/Players.h"
#include "levels/levels.h"
#include "tavrin_version.h"

using namespace tavrin;

namespace {

constexpr int BlinkIntervalMs = 300;

// Each stone of a game against the human, with the time the computer took
// for its reply: QT_LOGGING_RULES="tavrin.moves.debug=true".
Q_LOGGING_CATEGORY(lcMoves, "tavrin.moves", QtWarningMsg)

QString LevelName(int level) { return MessageText(LevelOf(level).Name); }

// A rule on its usual board.
TGameRules RulesOf(TRule rule) { return {rule, UsualBoardSize(rule)}; }

constexpr TRule MenuRules[] = {TRule::Freestyle, TRule::Standard, TRule::Renju};

}  // namespace

TMainForm::TMainForm(TRandom& random, TPlayers players, QWidget* parent)
    : TMainForm(random, players.White && players.Black, std::move(players), LoadSettings(), parent) {}

TMainForm::TMainForm(TRandom& random, bool enginePlays, TPlayers&& players, const TSettings& kept,
                     QWidget* parent)
    : QMainWindow(parent),
      Players(enginePlays ? std::move(players)
                          : MakeLevelPlayers(kept.Level, random, QueuedPost(), RulesOf(kept.Rule))),
      HintPlayer(MakeHintPlayer(QueuedPost(), RulesOf(kept.Rule))),
      Match(*this, random, *Players.White, *Players.Black),
      Game(Match.Game()),
      History(Match.History()),
      lastMoveMarks_(kept.LastMoveMarks),
      moveNumbers_(kept.MoveNumbers),
      statusLine_(kept.StatusLine),
      boardColour_(kept.BoardColour),
      random_(random),
      enginePlays_(enginePlays),
      level_(kept.Level),
      rememberedLevel_(level_),
      rule_(kept.Rule),
      rememberedRule_(rule_) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Tavrin"));
  // A fixed window: close box and minimize, no maximize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  BoardView = new TBoardWidget(Game, [this](Point cell) { CellPressed(cell); }, this);
  setCentralWidget(BoardView);
  BuildMenu();
  BuildUndoKeys();
  BuildStatusLine(statusLine_);
  // The client area stays exactly the board's 550 x 550 under the menu bar
  // (and over the status line when it shows).
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  ShanShuoTimer.setObjectName(QStringLiteral("ShanShuoTimer"));
  ShanShuoTimer.setInterval(BlinkIntervalMs);
  connect(&ShanShuoTimer, &QTimer::timeout, this, &TMainForm::ShanShuoTimerTimer);

  BoardView->SetCoordinatesShown(kept.Coordinates);
  // The board colour remembered, drawn from the first paint.
  const TColourScheme& colour = BoardColours[boardColour_];
  Game.BoardRed = colour.Red;
  Game.BoardGreen = colour.Green;
  Game.BoardBlue = colour.Blue;
  ColourItems()[boardColour_]->setChecked(true);
  // The game begins with the human to move, under the rule remembered.
  Match.SetHintPlayer(*HintPlayer);
  Match.SetRules(RulesOf(rule_));
  Match.Begin();
  // The game left at the last exit comes back, under its own rule.
  ResumeKeptGame();
  // The players get ready once the board has been painted, so that the
  // first picture never waits for an engine to start.
  BoardView->installEventFilter(this);
  // The keys reach the board at once; the menu keeps its own keys.
  BoardView->setFocus();
}

TMainForm::~TMainForm() = default;

QString TMainForm::ThinkingText() { return tr("计算机正在思考。"); }

QString TMainForm::UnnamedEngine() { return tr("外部引擎"); }

void TMainForm::BuildMenu() {
  QMenuBar* bar = menuBar();

  NGame = bar->addMenu(tr("游戏"));
  NGame->setObjectName(QStringLiteral("NGame"));
  NUser = NGame->addAction(StoneIcon(false), tr("用户先"));
  NUser->setObjectName(QStringLiteral("NUser"));
  NComputer = NGame->addAction(StoneIcon(true), tr("计算机先"));
  NComputer->setObjectName(QStringLiteral("NComputer"));
  N1 = NGame->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  NAuto = NGame->addAction(tr("自动下棋"));
  NAuto->setObjectName(QStringLiteral("NAuto"));
  BuildLevelMenu();
  BuildRuleMenu();
  BuildRecordMenu();
  BuildLibraryMenu();

  NColor = bar->addMenu(tr("棋盘颜色"));
  NColor->setObjectName(QStringLiteral("NColor"));
  MakeRadioMenu(NColor);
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
  NNC = addColour("NNC", tr("正常色"));
  NPC = addColour("NPC", tr("保护色"));
  NGC = addColour("NGC", tr("灰色"));

  NAbout = bar->addAction(tr("关于(&A)"));
  NAbout->setObjectName(QStringLiteral("NAbout"));
  NExit = bar->addAction(tr("退出(&E)"));
  NExit->setObjectName(QStringLiteral("NExit"));

  // The bar is as high in every language, and so is the window: Chinese
  // glyphs come from a taller font than Latin letters, so a bar of
  // translated captions keeps the height that its Chinese ones give it.
  const QFontMetrics metrics(bar->font());
  const int written = metrics.size(Qt::TextShowMnemonic, QStringLiteral("游戏")).height();
  const int shown = metrics.size(Qt::TextShowMnemonic, NGame->title()).height();
  if (written > shown) bar->setMinimumHeight(bar->sizeHint().height() + written - shown);

  connect(NUser, &QAction::triggered, this, &TMainForm::NUserClick);
  connect(NComputer, &QAction::triggered, this, &TMainForm::NComputerClick);
  connect(NAuto, &QAction::triggered, this, &TMainForm::NAutoClick);
  connect(NNC, &QAction::triggered, this, &TMainForm::NNCClick);
  connect(NPC, &QAction::triggered, this, &TMainForm::NPCClick);
  connect(NGC, &QAction::triggered, this, &TMainForm::NGCClick);
  connect(NAbout, &QAction::triggered, this, &TMainForm::NAboutClick);
  connect(NExit, &QAction::triggered, this, &TMainForm::NExitClick);
}

void TMainForm::BuildLevelMenu() {
  N2 = NGame->addSeparator();
  N2->setObjectName(QStringLiteral("N2"));
  NLevel = NGame->addMenu(tr("难度"));
  NLevel->setObjectName(QStringLiteral("NLevel"));
  MakeRadioMenu(NLevel);
  LevelGroup = new QActionGroup(this);
  if (enginePlays_) {
    // The engine plays at its own strength: its name, checked and out of reach.
    QAction* item = NLevel->addAction(UnnamedEngine());
    item->setObjectName(QStringLiteral("NLevelEngine"));
    item->setCheckable(true);
    item->setChecked(true);
    item->setEnabled(false);
    LevelGroup->addAction(item);
    LevelItems.append(item);
    // The name comes with the engine's ABOUT reply, after the menu is built.
    connect(NGame, &QMenu::aboutToShow, this, &TMainForm::ShowEngineName);
    connect(NLevel, &QMenu::aboutToShow, this, &TMainForm::ShowEngineName);
    return;
  }
  for (const TLevel& level : Levels()) {
    QAction* item = NLevel->addAction(LevelName(level.Number));
    item->setObjectName(QStringLiteral("NLevel%1").arg(level.Number));
    item->setCheckable(true);
    item->setChecked(level.Number == level_);
    LevelGroup->addAction(item);
    LevelItems.append(item);
    connect(item, &QAction::triggered, this, [this, number = level.Number] { ChooseLevel(number); });
  }
}

void TMainForm::BuildRuleMenu() {
  NRule = NGame->addMenu(tr("规则"));
  NRule->setObjectName(QStringLiteral("NRule"));
  MakeRadioMenu(NRule);
  RuleGroup = new QActionGroup(this);
  for (const TRule rule : MenuRules) {
    QAction* item = NRule->addAction(RuleCaption(rule));
    item->setObjectName(QStringLiteral("NRule%1").arg(QString::fromLatin1(RuleName(rule).data(),
                                                                          static_cast<qsizetype>(RuleName(rule).size()))));
    item->setCheckable(true);
    item->setChecked(rule == rule_);
    RuleGroup->addAction(item);
    RuleItems.append(item);
    connect(item, &QAction::triggered, this, [this, rule] { ChooseRule(rule); });
  }
}

void TMainForm::ShowEngineName() {
  if (!enginePlays_ || LevelItems.isEmpty()) return;
  const QString name = EngineName();
  LevelItems.first()->setText(name.isEmpty() ? UnnamedEngine() : OutsideCaption(name));
}

QString TMainForm::EngineName() const { return QString::fromStdString(Players.White->Name()); }

QString TMainForm::PlayingName() const {
  if (!enginePlays_) return LevelName(level_);
  const QString name = EngineName();
  return name.isEmpty() ? UnnamedEngine() : OutsideText(name);
}

void TMainForm::PlayLevel(int level) {
  if (enginePlays_ || !IsLevel(level)) return;
  LevelItems[level - LowestLevel]->setChecked(true);
  if (level == level_) return;
  level_ = level;
  UpdateStatusLine();
  TPlayers players = MakeLevelPlayers(level, random_, QueuedPost(), RulesOf(rule_));
  // The match lets go of the old players before they go.
  Match.SetPlayers(*players.White, *players.Black);
  Players = std::move(players);
}

void TMainForm::PlayLevelForThisRun(int level) { PlayLevel(level); }

void TMainForm::ChooseLevel(int level) {
  if (enginePlays_ || !IsLevel(level)) return;
  PlayLevel(level);
  rememberedLevel_ = level;
  SaveViewOptions();
}

void TMainForm::CheckRuleItem(TRule rule) {
  for (int i = 0; i < static_cast<int>(std::size(MenuRules)); ++i) RuleItems[i]->setChecked(MenuRules[i] == rule);
}

void TMainForm::PlayRule(TRule rule) {
  CheckRuleItem(rule);
  if (rule == rule_) return;
  rule_ = rule;
  const TGameRules rules = RulesOf(rule);
  // The match tells the players, an outside engine too, and the hint's.
  Match.SetRules(rules);
  if (!enginePlays_) {
    TPlayers players = MakeLevelPlayers(level_, random_, QueuedPost(), rules);
    Match.SetPlayers(*players.White, *players.Black);
    Players = std::move(players);
  }
  GameStarted();
  Match.NewGame(TGameKind::HumanFirst);
}

void TMainForm::PlayRuleForThisRun(TRule rule) { PlayRule(rule); }

void TMainForm::ChooseRule(TRule rule) {
  PlayRule(rule);
  rememberedRule_ = rule;
  SaveViewOptions();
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

  HintAction = AddKey("HintAction", QKeySequence(Qt::Key_H), &TMainForm::AskHint);
  LastMoveAction = AddKey("LastMoveAction", QKeySequence(Qt::Key_M), &TMainForm::ToggleLastMoveMarks);
  CoordinatesAction = AddKey("CoordinatesAction", QKeySequence(Qt::Key_C), &TMainForm::ToggleCoordinates);
  HelpAction = AddKey("HelpAction", QKeySequence(Qt::Key_F1), &TMainForm::ShowHelp);
}

QAction* TMainForm::AddKey(const char* name, QKeySequence key, void (TMainForm::*run)()) {
  auto* action = new QAction(this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  addAction(action);
  connect(action, &QAction::triggered, this, run);
  return action;
}

void TMainForm::setVisible(bool visible) {
  // Centred on the desktop the first time it shows, never again.
  if (visible && !centred_) {
    centred_ = true;
    CentreOnDesktop(*this);
  }
  QMainWindow::setVisible(visible);
}

int TMainForm::RunUntilClosed() {
  // Not deleted on close: a deletion posted then may run inside the loop of
  // a box this window opened, under the box's own exec(), and take the box
  // with it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  show();
  return QApplication::exec();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Closing never asks anything, whatever the game is doing, and ends every
  // box still open, so that each one's exec() returns before the loop ends.
  closing_ = true;
  for (const QPointer<QDialog>& dialog : openModals_)
    if (dialog) dialog->reject();
  event->accept();
}

void TMainForm::RunModal(QDialog& dialog) {
  if (closing_) return;
  openModals_.append(&dialog);
  dialog.exec();
  openModals_.removeAll(&dialog);
}

void TMainForm::ShowBox(QMessageBox::Icon icon, const QString& text) {
  // What led to the box is said before the screen reader reads the box.
  BoardView->FlushAnnouncements();
  // A single blank keeps the title bar empty: an empty title would make the
  // window system show the program's file name there instead. The text may
  // hold an engine's words: never markup, and cut to fit on the screen.
  QMessageBox box(icon, QStringLiteral(" "), QString(), QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.setText(OutsideText(text));
  RunModal(box);
}

// ---- What the match asks of its window ----------------------------------------

void TMainForm::DrawBoard() {
  BoardView->FollowRules();
  BoardView->SetLastStones(lastMoveMarks_ ? LastStones(Game, History) : std::vector<Point>{});
  BoardView->SetMoveNumbers(moveNumbers_ ? NumberedStones(Game, History) : std::vector<TNumberedStone>{});
  BoardView->SetForbidden(Match.Forbidden());
  // Synchronous, so that every move shows at once, also while one handler
  // plays a whole game.
  BoardView->repaint();
  UpdatePositionText();
  KeepGame();
}

TTurn TMainForm::Turn(bool decided) const {
  return {Match.SideToMove() == CellWhite ? CellWhite : CellBlack, decided, Match.LostByForbidden()};
}

void TMainForm::UpdatePositionText() {
  QStringList text{DescribePosition(Game, History, Turn(ShanShuoTimer.isActive()))};
  if (const std::optional<Point>& hint = Match.Hint()) text << DescribeHint(*hint, Game.Rules.Size);
  BoardView->SetPositionText(JoinSentences(text));
  UpdateStatusLine();
}

void TMainForm::StopBlinkTimer() { ShanShuoTimer.stop(); }

void TMainForm::ShowMessage(const TMessage& message) { ShowBox(QMessageBox::NoIcon, MessageText(message)); }

void TMainForm::GameEnded(bool decided) {
  KeepGame();
  if (decided) ShanShuoTimer.start();
  // What shows only while the game goes on (renju's crosses) goes with its end.
  if (BoardView->Forbidden() != Match.Forbidden()) {
    BoardView->SetForbidden(Match.Forbidden());
    BoardView->update();
  }
  UpdatePositionText();
  BoardView->Announce(DescribeTurn(Game, Turn(decided)), true);
}

void TMainForm::PlayerFault(const TMessage& why) { ShowBox(QMessageBox::Warning, MessageText(why)); }

void TMainForm::ThinkingChanged(bool thinking) {
  // The pointer over the board tells that a press now plays nothing.
  if (thinking) {
    BoardView->setCursor(Qt::BusyCursor);
    BoardView->Announce(ThinkingText());
  } else {
    BoardView->unsetCursor();
  }
  UpdateStatusLine();
}

void TMainForm::HintChanged() {
  BoardView->SetHint(Match.Hint());
  UpdatePositionText();
  if (const std::optional<Point>& hint = Match.Hint())
    BoardView->Announce(DescribeHint(*hint, Game.Rules.Size));
}

void TMainForm::StonePlaced(Point cell, CellCode side) {
  const QString name = CellName(cell, Game.Rules.Size);
  const char* colour = side == CellBlack ? "black" : "white";
  if (side == Match.HumanSide()) {
    replyClock_.start();
    qCDebug(lcMoves, "%s %s", colour, qPrintable(name));
  } else {
    qCDebug(lcMoves, "%s %s after %lld ms", colour, qPrintable(name),
            replyClock_.isValid() ? static_cast<long long>(replyClock_.elapsed()) : 0LL);
  }
  BoardView->Announce(Sentence(MoveName(side, cell, Game.Rules.Size)));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BoardView && event->type() == QEvent::Paint) {
    BoardView->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { Match.Prepare(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

// ---- Presses, menu commands and keys --------------------------------------------

void TMainForm::CellPressed(Point cell) {
  refusal_.clear();
  // A placed stone and the reply are told as they are played; a press that
  // plays nothing is told why, and the status line keeps why.
  QString why;
  switch (Match.HumanMove(cell)) {
    case TPress::Placed:
    case TPress::OffBoard: break;
    case TPress::Taken:
      why = (Game.Board[cell.X][cell.Y] == CellBlack ? tr("%1 已有黑棋。") : tr("%1 已有白棋。"))
                .arg(CellName(cell, Game.Rules.Size));
      break;
    case TPress::Awaiting: why = ThinkingText(); break;
    case TPress::GameOver: why = DescribeTurn(Game, Turn(ShanShuoTimer.isActive())); break;
    case TPress::Forbidden: {
      const QString kind = ForbiddenCaption(Match.ForbiddenAt(cell));
      BoardView->ShowRefusal(cell, kind);
      why = Sentence(kind);
      break;
    }
  }
  if (why.isEmpty()) return;
  BoardView->Announce(why);
  refusal_ = why;
  UpdateStatusLine();
}

void TMainForm::NUserClick() {
  UsualBoard();
  GameStarted();
  Match.NewGame(TGameKind::HumanFirst);
}
void TMainForm::NComputerClick() {
  UsualBoard();
  GameStarted();
  Match.NewGame(TGameKind::ComputerFirst);
}
void TMainForm::NAutoClick() {
  UsualBoard();
  GameStarted();
  Match.NewGame(TGameKind::Automatic);
}

void TMainForm::GameStarted() {
  BoardView->HideCursor();
  refusal_.clear();
}
void TMainForm::PlayAutomaticGame() { Match.PlayAutomaticGame(); }

void TMainForm::UndoMove() {
  refusal_.clear();
  if (Match.Undo())
    BoardView->Announce(JoinSentences({tr("悔棋。"), DescribePosition(Game, History, Turn(false))}));
  else
    BoardView->Announce(Thinking() ? ThinkingText() : tr("没有可悔的棋。"));
}

void TMainForm::RedoMove() {
  refusal_.clear();
  // A five put back is told by GameEnded, after these words.
  if (Match.Redo())
    BoardView->Announce(JoinSentences({tr("重下。"), DescribeLastMoves(History, Game.Rules.Size),
                                       Game.GameOver ? QString() : DescribeTurn(Game, Turn(false))}));
  else
    BoardView->Announce(Thinking() ? ThinkingText() : tr("没有可重下的棋。"));
}

void TMainForm::AskHint() {
  // The hint is told when it is found (HintChanged).
  if (!Match.AskHint()) BoardView->Announce(tr("现在不能提示。"));
}

// ---- View options ------------------------------------------------------------------

void TMainForm::SaveViewOptions() {
  TSettings kept;
  kept.LastMoveMarks = lastMoveMarks_;
  kept.Coordinates = BoardView->CoordinatesShown();
  kept.MoveNumbers = moveNumbers_;
  kept.StatusLine = statusLine_;
  kept.BoardColour = boardColour_;
  kept.Level = rememberedLevel_;
  kept.Rule = rememberedRule_;
  SaveSettings(kept);
}

void TMainForm::ToggleLastMoveMarks() {
  lastMoveMarks_ = !lastMoveMarks_;
  SaveViewOptions();
  DrawBoard();
  BoardView->Announce(lastMoveMarks_ ? tr("最后一步标记：开。") : tr("最后一步标记：关。"));
}

void TMainForm::ToggleCoordinates() {
  BoardView->SetCoordinatesShown(!BoardView->CoordinatesShown());
  SaveViewOptions();
  BoardView->Announce(BoardView->CoordinatesShown() ? tr("坐标：开。") : tr("坐标：关。"));
}

void TMainForm::ToggleMoveNumbers() {
  moveNumbers_ = !moveNumbers_;
  SaveViewOptions();
  DrawBoard();
  BoardView->Announce(moveNumbers_ ? tr("手数：开。") : tr("手数：关。"));
}

void TMainForm::ToggleStatusLine() {
  statusLine_ = !statusLine_;
  statusBar()->setVisible(statusLine_);
  SaveViewOptions();
  // Shown, it is read whole once; after that only what changes.
  statusSentences_.clear();
  BoardView->Announce(statusLine_ ? tr("状态栏：开。") : tr("状态栏：关。"));
  UpdateStatusLine();
}

// ---- Status line ---------------------------------------------------------------

void TMainForm::BuildStatusLine(bool shown) {
  MoveNumbersAction = AddKey("MoveNumbersAction", QKeySequence(Qt::Key_N), &TMainForm::ToggleMoveNumbers);
  StatusLineAction = AddKey("StatusLineAction", QKeySequence(Qt::Key_S), &TMainForm::ToggleStatusLine);
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  StatusLine = new QLabel(bar);
  StatusLine->setObjectName(QStringLiteral("StatusLine"));
  StatusLine->setTextFormat(Qt::PlainText);
  // One line as wide as the board: a long text is cut at its end, and the
  // whole of it is the label's accessible name.
  StatusLine->setMinimumWidth(1);
  // As high whatever its text: Chinese glyphs come from a taller font than
  // Latin letters, and the window must not change its size with the text.
  const QFontMetrics metrics(StatusLine->font());
  StatusLine->setFixedHeight(std::max(metrics.height(), metrics.size(0, QStringLiteral("游戏")).height()));
  bar->addWidget(StatusLine, 1);
  bar->setVisible(shown);
}

QStringList TMainForm::StatusSentences() const {
  return {DescribeTurn(Game, Turn(ShanShuoTimer.isActive())), tr("已下 %1 手。").arg(History.Played()),
          tr("规则：%1；计算机：%2。").arg(RuleCaption(rule_), PlayingName())};
}

QString TMainForm::StatusText() const {
  // The most pressing first: the line is cut at the board's width.
  QStringList sentences = StatusSentences();
  if (!refusal_.isEmpty()) sentences.insert(1, tr("未落子：%1").arg(refusal_));
  if (Thinking()) sentences.insert(1, ThinkingText());
  return JoinSentences(sentences);
}

void TMainForm::UpdateStatusLine() {
  if (!StatusLine) return;
  const QString text = StatusText();
  StatusLine->setText(text);
  StatusLine->setToolTip(text);
  if (!statusLine_) return;
  // What changed is said as the board's announcements are; what the board
  // tells anyway (the thinking, a refusal) is left to it.
  const QStringList sentences = StatusSentences();
  for (const QString& sentence : sentences)
    if (!statusSentences_.contains(sentence)) BoardView->Announce(sentence);
  statusSentences_ = sentences;
}

// ---- Blink ----------------------------------------------------------------------

void TMainForm::ShanShuoTimerTimer() { Match.Blink(); }

// ---- Board colours --------------------------------------------------------------

void TMainForm::SetBoardColour(const TColourScheme& scheme) {
  Game.BoardRed = scheme.Red;
  Game.BoardGreen = scheme.Green;
  Game.BoardBlue = scheme.Blue;
  DrawBoard();
}

void TMainForm::ChooseBoardColour(int colour) {
  boardColour_ = colour;
  SaveViewOptions();
  SetBoardColour(BoardColours[colour]);
}

QList<QAction*> TMainForm::ColourItems() const { return {NNC, NPC, NGC}; }

void TMainForm::NNCClick() { ChooseBoardColour(0); }
void TMainForm::NPCClick() { ChooseBoardColour(1); }
void TMainForm::NGCClick() { ChooseBoardColour(2); }

// ---- About and exit -------------------------------------------------------------

void TMainForm::NAboutClick() {
  // A fresh dialog for every showing, gone again once it is closed.
  auto FormAbout = std::make_unique<TFormAbout>(this);
  FormAbout->Label2->setText(
      ReplaceVersionTag(FormAbout->Label2->text(), QString::fromLatin1(tavrin::Version)));
  RunModal(*FormAbout);
}

void TMainForm::NExitClick() { close(); }

void TMainForm::ShowHelp() {
  THelpDialog help(PlayingName(), enginePlays_, rule_, this);
  RunModal(help);
}
