// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/LibraryDialog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "levels/levels.h"
#include "record/library.h"
#include "ui/OutsideText.h"
#include "ui/PositionText.h"
#include "ui/Translations.h"

using namespace tavrin;

namespace {

// Column 0 of each game row carries the game's file name under this role, so OpenChosen finds the
// file without relying on the text shown.
constexpr int FileRole = Qt::UserRole;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// When the game was added, in local time; the record's date for a file
// named otherwise.
QString DateText(const TLibraryGame& game) {
  // The record's date is free text from a file, so OutsideText puts it on one line and cuts it to
  // a bounded length.
  if (game.Stamp.empty()) return OutsideText(FromUtf8(game.Date));
  QDateTime time = QDateTime::fromString(FromUtf8(game.Stamp), QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
  // fromString reads the digits as local time. This relabels them as UTC without shifting them, so
  // that toLocalTime then converts: a stamp ending T09-30-00 shows as 17:30 in a zone eight hours
  // ahead of UTC.
  time.setTimeZone(QTimeZone::utc());
  return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString RuleText(const TLibraryGame& game) {
  if (!game.Rule) return TLibraryDialog::tr("未知");
  const QString rule = RuleCaption(*game.Rule);
  // The size appears only where it differs from the usual one for the rule. The second arg fills
  // both %2 places, so size 17 gives "17 × 17".
  if (game.Size == UsualBoardSize(*game.Rule)) return rule;
  return TLibraryDialog::tr("%1，%2 × %2").arg(rule).arg(game.Size);
}

// A level is stored by its number as text, as TMainForm::ComputerPlayer writes it, and is shown by
// its translated name. A level name that ParseLevel rejects, a named engine and an unknown kind
// leave the switch and share the ending: the cleaned name, or "未知" when there is none.
QString PlayerText(const TRecordPlayer& player) {
  switch (player.Kind) {
    case TPlayerKind::Person: return TLibraryDialog::tr("您");
    case TPlayerKind::Level:
      if (const std::optional<int> level = ParseLevel(player.Name))
        return MessageText(LevelOf(*level).Name);
      break;
    case TPlayerKind::Engine:
      if (player.Name.empty()) return TLibraryDialog::tr("外部引擎");
      break;
    case TPlayerKind::Unknown: break;
  }
  if (player.Name.empty()) return TLibraryDialog::tr("未知");
  return OutsideText(FromUtf8(player.Name));
}

// The other side for a game against the player; both sides for any other.
QString OpponentText(const TLibraryGame& game) {
  if (const std::optional<TRecordPlayer> opponent = OpponentOf(game)) return PlayerText(*opponent);
  // Both names go into one arg call, which fills the places in a single pass. With chained calls,
  // a "%2" inside black's name would be replaced by white's.
  return TLibraryDialog::tr("%1（黑）对 %2（白）").arg(PlayerText(game.Black), PlayerText(game.White));
}

// Empty when the reason is unknown; ResultText tests for that and then leaves out the brackets.
QString ReasonText(const TRecordResult& result) {
  switch (result.Reason) {
    case TEndReason::Five: return TLibraryDialog::tr("五连");
    case TEndReason::Forbidden:
      // A record may say that a forbidden move ended the game without saying which kind; the
      // general word then stands in for the caption.
      return result.Forbidden == TForbidden::None ? TLibraryDialog::tr("禁手") : ForbiddenCaption(result.Forbidden);
    case TEndReason::Resignation: return TLibraryDialog::tr("认输");
    case TEndReason::Fault: return TLibraryDialog::tr("出错");
    case TEndReason::FullBoard: return TLibraryDialog::tr("满盘");
    case TEndReason::Unknown: break;
  }
  return {};
}

// The result for the player in a game against the player; by colour in any
// other; with the reason where it is known.
QString ResultText(const TLibraryGame& game) {
  QString result;
  switch (OutcomeOf(game)) {
    case TOutcome::Won: result = TLibraryDialog::tr("胜"); break;
    case TOutcome::Lost: result = TLibraryDialog::tr("负"); break;
    case TOutcome::Drawn: result = TLibraryDialog::tr("和"); break;
    case TOutcome::None:
      switch (game.Result.Winner) {
        case TWinner::Black: result = TLibraryDialog::tr("黑胜"); break;
        case TWinner::White: result = TLibraryDialog::tr("白胜"); break;
        case TWinner::Draw: result = TLibraryDialog::tr("和"); break;
        // Returns at once, so that an unfinished game never gets a reason in brackets after it.
        case TWinner::Unknown: return TLibraryDialog::tr("未完");
      }
  }
  const QString reason = ReasonText(game.Result);
  // A won game that ended by a five reads "胜（五连）"; without a known reason it is just "胜".
  return reason.isEmpty() ? result : TLibraryDialog::tr("%1（%2）").arg(result, reason);
}

}  // namespace

// Builds the whole dialog from one reading of the folder, so the rows are a snapshot that is not
// refreshed while it is open. The folder is kept because the rows hold bare file names, from which
// OpenChosen builds the path.
TLibraryDialog::TLibraryDialog(const QString& folder, QWidget* parent) : QDialog(parent), folder_(folder) {
  setObjectName(QStringLiteral("LibraryDialog"));
  setWindowTitle(tr("棋谱库"));
  const TLibrary library = ReadLibrary(folder.toStdString());

  auto* layout = new QVBoxLayout(this);
  Summary = new QLabel(this);
  Summary->setObjectName(QStringLiteral("LibrarySummary"));
  Summary->setTextFormat(Qt::PlainText);
  Summary->setWordWrap(true);
  QString summary = library.Games.empty() ? tr("棋谱库里还没有棋局：每一局下完的棋都会自动加入。")
                                          : tr("共 %n 局，最新的在前。", nullptr, static_cast<int>(library.Games.size()));
  if (library.Skipped > 0) summary += tr("%n 个文件无法读取，未列出。", nullptr, library.Skipped);
  Summary->setText(summary);
  layout->addWidget(Summary);

  Games = new QTreeWidget(this);
  Games->setObjectName(QStringLiteral("LibraryGames"));
  Games->setAccessibleName(tr("棋局"));
  Games->setRootIsDecorated(false);
  Games->setUniformRowHeights(true);
  Games->setAllColumnsShowFocus(true);
  // The order of these headers must match the texts of each row below; column 4, the number of
  // moves, is also right-aligned by its index.
  Games->setHeaderLabels({tr("日期"), tr("规则"), tr("对手"), tr("结果"), tr("手数")});
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(library.Games.size()));
  for (const TLibraryGame& game : library.Games) {
    auto* row = new QTreeWidgetItem(
        {DateText(game), RuleText(game), OpponentText(game), ResultText(game), QString::number(game.Moves)});
    row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    row->setData(0, FileRole, FromUtf8(game.File));
    rows.append(row);
  }
  Games->addTopLevelItems(rows);
  // The widths are measured from the contents, so this has to follow the adding of the rows;
  // FitOnScreen later adds these widths up.
  for (int column = 0; column < Games->columnCount(); ++column) Games->resizeColumnToContents(column);
  // Starting on the first game lets Enter or 打开 work without choosing a row first.
  if (!rows.isEmpty()) Games->setCurrentItem(rows.first());
  layout->addWidget(Games, 1);

  auto* scoresLabel = new QLabel(tr("您的战绩"), this);
  layout->addWidget(scoresLabel);
  Scores = new QTreeWidget(this);
  Scores->setObjectName(QStringLiteral("LibraryScores"));
  Scores->setAccessibleName(tr("您对各难度和引擎的战绩"));
  Scores->setRootIsDecorated(false);
  Scores->setAllColumnsShowFocus(true);
  // The counts stand beside their opponent, not at the far edge.
  Scores->header()->setStretchLastSection(false);
  Scores->setHeaderLabels({tr("对手"), tr("胜"), tr("负"), tr("和")});
  for (const TOpponentScore& score : library.Scores) {
    auto* row = new QTreeWidgetItem({PlayerText(score.Opponent), QString::number(score.Won),
                                     QString::number(score.Lost), QString::number(score.Drawn)});
    for (int column = 1; column < 4; ++column) row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    Scores->addTopLevelItem(row);
  }
  for (int column = 0; column < Scores->columnCount(); ++column) Scores->resizeColumnToContents(column);
  scoresLabel->setBuddy(Scores);
  // Room for a few opponents; more scroll.
  Scores->setMaximumHeight(Scores->sizeHintForRow(0) > 0 ? Scores->header()->sizeHint().height() +
                                                               Scores->sizeHintForRow(0) * 6 +
                                                               2 * Scores->frameWidth()
                                                         : Scores->header()->sizeHint().height() * 3);
  // The height limit set just above is the header, six rows and both frame edges: with a header of
  // 24 pixels, rows of 20 and a frame of 1, that is 24 + 120 + 2 = 146. Without rows
  // sizeHintForRow gives -1, and three header heights serve instead.
  layout->addWidget(Scores);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  OpenButton = buttons->addButton(tr("打开"), QDialogButtonBox::AcceptRole);
  OpenButton->setObjectName(QStringLiteral("LibraryOpen"));
  // The first row became current before currentItemChanged was connected, so the button's starting
  // state has to be set here.
  OpenButton->setEnabled(!rows.isEmpty());
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The button box's accepted signal is not connected: OpenChosen itself calls accept, and only
  // once it has found a current row.
  connect(OpenButton, &QPushButton::clicked, this, &TLibraryDialog::OpenChosen);
  // A double click and Enter alike.
  connect(Games, &QTreeWidget::itemActivated, this, &TLibraryDialog::OpenChosen);
  connect(Games, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { OpenButton->setEnabled(current != nullptr); });
  Games->setFocus();
  FitOnScreen();
}

void TLibraryDialog::OpenChosen() {
  const QTreeWidgetItem* chosen = Games->currentItem();
  // With an empty list there is no current row, and the dialog stays open.
  if (!chosen) return;
  const QString path = folder_ + QLatin1Char('/') + chosen->data(0, FileRole).toString();
  // accept only hides the dialog, so it can still emit. TMainForm::OpenLibrary just stores the
  // path from the signal and opens the file after RunModal has returned, when this dialog is no
  // longer in the way.
  accept();
  emit OpenRequested(path);
}

void TLibraryDialog::FitOnScreen() {
  // As wide as the columns, as high as a page of games, never past the
  // screen.
  int width = 2 * Games->frameWidth() + Games->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < Games->columnCount(); ++column) width += Games->columnWidth(column);
  width += layout()->contentsMargins().left() + layout()->contentsMargins().right();
  QSize wanted(std::max(width, sizeHint().width()), std::max(480, sizeHint().height()));
  if (const QScreen* shown = screen()) {
    // At most nine tenths of the free screen area: 1280 × 720 allows 1152 × 648. This bound comes
    // last and so wins over the 480 pixel minimum height on a low screen.
    const QSize room = shown->availableGeometry().size() * 9 / 10;
    wanted = wanted.boundedTo(room);
  }
  resize(wanted);
}
