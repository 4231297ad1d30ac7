// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/GameLibrary.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <string>

#include "record/library.h"
#include "record/sgf.h"

namespace tavrin {

namespace {

// Names tried within one second before giving up: far more games than can
// end in a second.
constexpr int MaxNumber = 1000;

TWinner WinnerOf(CellCode code) {
  return code == CellBlack ? TWinner::Black : code == CellWhite ? TWinner::White : TWinner::Unknown;
}

TEndReason ReasonOf(TGameEnd end) {
  switch (end) {
    case TGameEnd::Five: return TEndReason::Five;
    case TGameEnd::FullBoard: return TEndReason::FullBoard;
    case TGameEnd::Forbidden: return TEndReason::Forbidden;
    case TGameEnd::Fault: return TEndReason::Fault;
  }
  return TEndReason::Unknown;
}

}  // namespace

QString LibraryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tavrin/games");
}

std::optional<TRecord> RecordOfFinishedGame(const TFinishedGame& game, const TRecordPlayer& black,
                                            const TRecordPlayer& white) {
  if (game.Moves.empty()) return std::nullopt;
  TRecordResult result{WinnerOf(game.Winner), ReasonOf(game.End), game.Forbidden};
  if (game.End == TGameEnd::FullBoard) result.Winner = TWinner::Draw;
  return RecordOfPlay(game.Rules, game.Moves, black, white, result,
                      QDate::currentDate().toString(Qt::ISODate).toStdString());
}

QString AddToLibrary(const TRecord& record) {
  const QString folder = LibraryFolder();
  if (!QDir().mkpath(folder)) return {};
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QDate date = now.date();
  const QTime time = now.time();
  const std::string stamp =
      LibraryStamp(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
  const std::string text = WriteSgf(record);
  for (int number = 1; number <= MaxNumber; ++number) {
    const QString path = folder + QLatin1Char('/') + QString::fromStdString(LibraryFileName(stamp, number));
    // The name is taken first, so that no other game (another window at
    // the same second) can have it; the text then replaces the empty file
    // at once, whole.
    QFile claim(path);
    if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (claim.exists()) continue;
      return {};
    }
    claim.close();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
        file.commit())
      return path;
    QFile::remove(path);
    return {};
  }
  return {};
}

}  // namespace tavrin
