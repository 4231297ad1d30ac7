// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The window's part in the library of past games: each finished game added
// to it, and 游戏 > 棋谱库….
#include <QLoggingCategory>
#include <QMenu>
#include <string>

#include "record/record.h"
#include "ui/GameLibrary.h"
#include "ui/LibraryDialog.h"
#include "ui/UnitMainForm.h"

using namespace tavrin;

namespace {

Q_LOGGING_CATEGORY(lcLibrary, "tavrin.library", QtWarningMsg)

}  // namespace

void TMainForm::BuildLibraryMenu() {
  // Below the record items, in their section.
  NLibrary = NGame->addAction(tr("棋谱库…"));
  NLibrary->setObjectName(QStringLiteral("NLibrary"));
  connect(NLibrary, &QAction::triggered, this, &TMainForm::OpenLibrary);
}

TRecordPlayer TMainForm::ComputerPlayer(const TPlayer& player) const {
  // The level playing now, or the engine by the name it gave.
  if (enginePlays_) return {TPlayerKind::Engine, player.Name()};
  return {TPlayerKind::Level, std::to_string(level_)};
}

void TMainForm::GameFinished(const TFinishedGame& game) {
  const auto side = [&](CellCode colour) -> TRecordPlayer {
    if (game.HumanSide == colour) return {TPlayerKind::Person, {}};
    return ComputerPlayer(game.HumanSide == CellEmpty && colour == CellBlack ? *Players.Black : *Players.White);
  };
  const std::optional<TRecord> record = RecordOfFinishedGame(game, side(CellBlack), side(CellWhite));
  if (!record) return;
  // A game that cannot be kept (no room, no data folder) must not stop the
  // next one: it is only logged.
  if (AddToLibrary(*record).isEmpty())
    qCWarning(lcLibrary, "the game could not be added to %s", qPrintable(LibraryFolder()));
}

void TMainForm::OpenLibrary() {
  QString chosen;
  TLibraryDialog library(LibraryFolder(), this);
  connect(&library, &TLibraryDialog::OpenRequested, this, [&chosen](const QString& path) { chosen = path; });
  RunModal(library);
  if (!chosen.isEmpty()) OpenRecordFile(chosen);
}
