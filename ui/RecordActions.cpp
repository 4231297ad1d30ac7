// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The window's records: 游戏 > 打开棋谱…, 保存棋谱…, 复制棋谱 and 粘贴棋谱,
// Home and End through a game, `tavrin FILE`, and the game on the board kept
// in the data folder after every change and given back at the next start.
// Reading and writing the formats is record/'s; laying a game on the board
// and stepping through it is the match's.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <string>
#include <string_view>

#include "record/format.h"
#include "record/move_list.h"
#include "record/sgf.h"
#include "ui/BoardWidget.h"
#include "ui/GameRecord.h"
#include "ui/OutsideText.h"
#include "ui/PositionText.h"
#include "ui/RecordFiles.h"
#include "ui/Translations.h"
#include "ui/UnitMainForm.h"

using namespace tavrin;

namespace {

// The clipboard's type for an SGF record, beside the plain text.
const char* const SgfMimeType = "application/x-go-sgf";

// Only a window onto the array's own memory: it is valid while `bytes` lives and stays unchanged.
// LoadRecord meets this, since `given` outlasts each view it takes.
std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The format a file name's ending asks for; Unknown for any other.
TRecordFormat FormatOfSuffix(const QString& path) {
  // Only the part after the last dot counts, and its case does not: "a.b.SGF" gives Sgf.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("sgf")) return TRecordFormat::Sgf;
  if (suffix == QLatin1String("psq")) return TRecordFormat::Psq;
  if (suffix == QLatin1String("txt")) return TRecordFormat::MoveList;
  return TRecordFormat::Unknown;
}

}  // namespace

// The items go at the end of NGame, so that menu must exist already. Home and End get actions
// through AddKey and no item in this menu.
void TMainForm::BuildRecordMenu() {
  N3 = NGame->addSeparator();
  N3->setObjectName(QStringLiteral("N3"));
  auto add = [&](const char* name, const QString& caption, const QKeySequence& key) {
    QAction* item = NGame->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(key);
    return item;
  };
  NOpenRecord = add("NOpenRecord", tr("打开棋谱…"), QKeySequence(Qt::CTRL | Qt::Key_O));
  NSaveRecord = add("NSaveRecord", tr("保存棋谱…"), QKeySequence(Qt::CTRL | Qt::Key_S));
  NCopyRecord = add("NCopyRecord", tr("复制棋谱"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  NPasteRecord = add("NPasteRecord", tr("粘贴棋谱"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
  connect(NOpenRecord, &QAction::triggered, this, &TMainForm::OpenRecordClick);
  connect(NSaveRecord, &QAction::triggered, this, &TMainForm::SaveRecordClick);
  connect(NCopyRecord, &QAction::triggered, this, &TMainForm::CopyRecordClick);
  connect(NPasteRecord, &QAction::triggered, this, &TMainForm::PasteRecordClick);
  StartAction = AddKey("StartAction", QKeySequence(Qt::Key_Home), &TMainForm::GoToStart);
  EndAction = AddKey("EndAction", QKeySequence(Qt::Key_End), &TMainForm::GoToEnd);
}

// ---- Opening ----------------------------------------------------------------------

void TMainForm::OpenRecordClick() {
  QFileDialog dialog(this, tr("打开棋谱"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({tr("棋谱 (*.sgf *.psq *.txt)"), tr("所有文件 (*)")});
  RunModal(dialog);
  if (dialog.result() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    OpenRecordFile(dialog.selectedFiles().first());
}

// True only when the game has reached the board. A read that fails is told here in a box; a fault
// in the bytes themselves is left to LoadRecord to tell.
bool TMainForm::OpenRecordFile(const QString& path) {
  QString name = QFileInfo(path).fileName();
  // A path that ends in a slash has no file name, so the message then shows the whole path.
  if (name.isEmpty()) name = path;
  const QString source = tr("棋谱文件“%1”").arg(name);
  const TFileRead read = ReadRecordFile(path);
  switch (read.Status) {
    case TFileRead::TStatus::Read: return LoadRecord(read.Bytes, source);
    case TFileRead::TStatus::Missing: ShowRecordFault(source, tr("没有这个文件。")); return false;
    case TFileRead::TStatus::TooLarge: ShowRecordFault(source, RecordFaultText({TRecordError::TooLarge})); return false;
    case TFileRead::TStatus::Unreadable:
      ShowRecordFault(source, JoinSentences({tr("无法读取。"), read.Why.isEmpty() ? QString() : Sentence(read.Why)}));
      return false;
  }
  return false;
}

void TMainForm::OpenRecordWhenShown(const QString& path) {
  // The zero timer fires once control is back in the event loop. The path is captured by value
  // because the caller's string may be gone by then, and `this` as the context drops the call if
  // the window is destroyed first.
  QTimer::singleShot(0, this, [this, path] { OpenRecordFile(path); });
}

// Reads the bytes in full before touching the match, so a record with a fault leaves the board as
// it was. `kept` marks the game given back at the start: it must stay quiet, so faults and the
// question about a rule become a plain false.
bool TMainForm::LoadRecord(const QByteArray& given, const QString& source, bool kept) {
  std::string_view bytes = View(given);
  // Words before a game tree (a chat's, or the moves of a copied record)
  // are passed over.
  if (DetectFormat(bytes) == TRecordFormat::Unknown) {
    // "hello (;GM[1]" is cut to "(;GM[1]". The screening covers the whole text, words in front
    // included, and when it finds an error nothing is cut. Only the view moves; `given` keeps its
    // bytes.
    const std::size_t tree = bytes.find("(;");
    if (tree != std::string_view::npos && ScreenInput(bytes).Error == TRecordError::None) bytes.remove_prefix(tree);
  }
  TReadResult read;
  if (DetectFormat(bytes) == TRecordFormat::MoveList) {
    // A move list is played under the rule that plays, on its usual board;
    // one that needs 20 lines is freestyle.
    const int size = UsualBoardSize(rule_);
    // The first try can fail because the board is too small, and only an OffBoard fault leads to
    // the second, on BoardSize lines. When the usual board is that large already, the first fault
    // stands.
    read = ReadRecord(bytes, {rule_, size});
    if (read.Fault.Error == TRecordError::OffBoard && size < BoardSize)
      read = ReadRecord(bytes, {TRule::Freestyle, BoardSize});
  } else {
    // Without options the record speaks for itself. If it names no rule, its size decides:
    // BoardSize lines mean freestyle, and a smaller board goes to RuleForUnnamed. The bytes are
    // then read again under that rule, and the check below covers this second reading.
    read = ReadRecord(bytes);
    if (read.Ok() && !read.Record.Rule) {
      if (kept) return false;
      const std::optional<TRule> rule =
          read.Record.Size == BoardSize ? std::optional<TRule>(TRule::Freestyle) : RuleForUnnamed(read.Record.Size);
      // The question was cancelled: that is the player's choice, so no fault is shown.
      if (!rule) return false;
      read = ReadRecord(bytes, {rule, read.Record.Size});
    }
  }
  if (!read.Ok()) {
    if (!kept) ShowRecordFault(source, RecordFaultText(read.Fault));
    return false;
  }
  // A game that has ended is not given back at the next start.
  if (kept && read.Record.Result.Winner != TWinner::Unknown) return false;

  const TLoadPlan plan = PlanOfRecord(read.Record, kept);
  // The record's rule becomes the window's own, so a move list opened later is read under it too.
  rule_ = plan.Rules.Rule;
  CheckRuleItem(rule_);
  if (!Match.LoadGame(plan.Rules, plan.Moves, plan.Human, plan.First)) return false;
  // Asked of the match after loading, so the words tell the side that it really gave the player.
  const QString side = Match.HumanSide() == CellBlack ? tr("您执黑棋。") : tr("您执白棋。");
  BoardView->Announce(JoinSentences({kept ? tr("上次的棋局。") : tr("已打开棋谱。"), side,
                                     DescribePosition(Game, History, Turn(ShanShuoTimer.isActive()))}));
  return true;
}

// The menu's rule settles it when it is Standard or Renju. Under any other rule the player is
// asked, and nullopt means that no rule was chosen.
std::optional<TRule> TMainForm::RuleForUnnamed(int size) {
  if (rule_ == TRule::Standard || rule_ == TRule::Renju) return rule_;
  QMessageBox box(QMessageBox::Question, QStringLiteral(" "),
                  tr("这份棋谱没有写明规则（%1 路棋盘）。请选择它的规则：").arg(size), QMessageBox::NoButton,
                  this);
  box.setObjectName(QStringLiteral("RuleQuestion"));
  QPushButton* standard = box.addButton(RuleCaption(TRule::Standard), QMessageBox::AcceptRole);
  QPushButton* renju = box.addButton(RuleCaption(TRule::Renju), QMessageBox::AcceptRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(standard);
  RunModal(box);
  // Both rule buttons have the same role, so only the button itself tells them apart. Cancel and
  // closing the box fall through to nullopt.
  if (box.clickedButton() == standard) return TRule::Standard;
  if (box.clickedButton() == renju) return TRule::Renju;
  return std::nullopt;
}

void TMainForm::ShowRecordFault(const QString& source, const QString& what) {
  // Both texts go in with one call of arg. With two chained calls, a file name holding "%2" would
  // be taken for the second place.
  ShowBox(QMessageBox::Warning, tr("无法打开%1：%2").arg(source, what));
}

// ---- Saving, copying and pasting ----------------------------------------------------

TRecord TMainForm::GameRecord() const {
  // The date is that of the call, not of the game's first move.
  return RecordOfGame(Match, ComputerPlayer(*Players.White), QDate::currentDate().toString(Qt::ISODate).toStdString());
}

void TMainForm::SaveRecordClick() {
  // Kept in variables because the chosen filter is recognised below by comparing its text with
  // these.
  const QString sgf = tr("SGF 棋谱 (*.sgf)");
  const QString psq = tr("Piskvork 棋谱 (*.psq)");
  const QString text = tr("着法列表 (*.txt)");
  QFileDialog dialog(this, tr("保存棋谱"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({sgf, psq, text});
  dialog.selectFile(QStringLiteral("tavrin-%1.sgf").arg(QDate::currentDate().toString(Qt::ISODate)));
  RunModal(dialog);
  if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString path = dialog.selectedFiles().first();
  // The name's own ending decides; without one, the filter chosen does.
  TRecordFormat format = FormatOfSuffix(path);
  // A known ending wins over the filter: "a.psq" is written as Piskvork whichever filter is set.
  // "game" under the psq filter becomes "game.psq", while "game.v2" keeps its name and takes only
  // the format from the filter.
  if (format == TRecordFormat::Unknown) {
    const QString filter = dialog.selectedNameFilter();
    format = filter == psq ? TRecordFormat::Psq : filter == text ? TRecordFormat::MoveList : TRecordFormat::Sgf;
    if (QFileInfo(path).suffix().isEmpty())
      path += format == TRecordFormat::Psq        ? QStringLiteral(".psq")
              : format == TRecordFormat::MoveList ? QStringLiteral(".txt")
                                                  : QStringLiteral(".sgf");
  }
  SaveRecordFile(path, format);
}

bool TMainForm::SaveRecordFile(const QString& path, TRecordFormat format) {
  const std::string bytes = WriteRecord(GameRecord(), format);
  QString why;
  // The success is announced only after the file is in place; on failure the box gives the
  // system's words.
  if (!WriteFileAtomically(path, QByteArray::fromStdString(bytes), &why)) {
    ShowBox(QMessageBox::Warning, tr("无法保存棋谱文件“%1”：%2").arg(QFileInfo(path).fileName(), why));
    return false;
  }
  BoardView->Announce(tr("棋谱已保存。"));
  return true;
}

void TMainForm::CopyRecordClick() {
  const TRecord record = GameRecord();
  const QByteArray sgf = QByteArray::fromStdString(WriteSgf(record));
  const QString moves = QString::fromStdString(WriteMoveList(record));
  auto* data = new QMimeData;
  // The plain text serves people and programs that do not know SGF: the moves, an empty line, then
  // the tree. LoadRecord can pass over the moves to reach the "(;". Without moves the text is the
  // SGF alone.
  data->setText(moves.isEmpty() ? QString::fromUtf8(sgf) : moves + QStringLiteral("\n\n") + QString::fromUtf8(sgf));
  data->setData(QString::fromLatin1(SgfMimeType), sgf);
  // The clipboard takes ownership of `data`, so it must not be deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
  BoardView->Announce(tr("棋谱已复制。"));
}

bool TMainForm::PasteRecordClick() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QByteArray bytes;
  // The SGF type comes first because it holds the record alone, without the move list that
  // CopyRecordClick puts before it in the text. With no clipboard data the bytes stay empty, and
  // LoadRecord deals with them.
  if (data && data->hasFormat(QString::fromLatin1(SgfMimeType)))
    bytes = data->data(QString::fromLatin1(SgfMimeType));
  else if (data)
    bytes = data->text().toUtf8();
  return LoadRecord(bytes, tr("剪贴板里的棋谱"));
}

// ---- Home and End ---------------------------------------------------------------------

void TMainForm::GoToStart() {
  // UndoAll refuses for two reasons, and Thinking() tells which one to announce. GoToEnd does the
  // same with RedoAll.
  if (Match.UndoAll())
    BoardView->Announce(JoinSentences({tr("回到开始。"), DescribePosition(Game, History, Turn(false))}));
  else
    BoardView->Announce(Thinking() ? ThinkingText() : tr("没有可悔的棋。"));
}

void TMainForm::GoToEnd() {
  // A five put back is told by GameEnded, after these words.
  if (Match.RedoAll())
    BoardView->Announce(JoinSentences({tr("到最后一步。"), DescribeLastMoves(History, Game.Rules.Size),
                                       Game.GameOver ? QString() : DescribeTurn(Game, Turn(false))}));
  else
    BoardView->Announce(Thinking() ? ThinkingText() : tr("没有可重下的棋。"));
}

// ---- The game kept for the next start ------------------------------------------------

void TMainForm::KeepGame() {
  // Off until ResumeKeptGame has read the file. Otherwise a call during the start, with no moves
  // on the board yet, would remove the game before it was given back.
  if (!keeping_) return;
  // Left empty, this means that there is nothing to keep: an automatic match, an ended game or a
  // board without moves. The file is then removed.
  QByteArray bytes;
  if (!Match.Automatic() && !Game.GameOver && History.Played() > 0) {
    TRecord record = GameRecord();
    // Set before writing, so the note on who opened is part of the bytes compared below.
    if (Match.FirstSide() == CellWhite) record.Comment = WhiteOpenedComment;
    bytes = QByteArray::fromStdString(WriteSgf(record));
  }
  // `kept_` holds nothing before the first pass, which is not the same as holding empty bytes, so
  // that pass always writes or removes the file.
  if (kept_ && *kept_ == bytes) return;
  // A folder that cannot be written keeps nothing; the game goes on.
  if (bytes.isEmpty())
    QFile::remove(KeptGamePath());
  else
    WriteFileAtomically(KeptGamePath(), bytes);
  // Set even if the write failed: the next try comes when the bytes change.
  kept_ = bytes;
}

void TMainForm::ResumeKeptGame() {
  const TFileRead read = ReadRecordFile(KeptGamePath());
  // The result does not matter: without a game to give back, the start goes on with the board as
  // it is. The source is empty because a kept game shows no fault.
  if (read.Status == TFileRead::TStatus::Read) LoadRecord(read.Bytes, QString(), true);
  keeping_ = true;
  // Brings the file in line with the board at once, so a kept file that could not be loaded does
  // not stay behind.
  KeepGame();
}

void TMainForm::UsualBoard() {
  // The usual rules pair the window's rule with its usual size. After a record on a board of
  // another size the two differ and SetRules is called; when they are equal the match is left
  // alone.
  const TGameRules usual{rule_, UsualBoardSize(rule_)};
  if (Match.Rules() != usual) Match.SetRules(usual);
}
