// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/RecordFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "record/record.h"

namespace tavrin {

QString DataFolder() {
  // The generic location does not include the application's name, so the folder is added here.
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tavrin");
}

QString KeptGamePath() { return DataFolder() + QStringLiteral("/current.sgf"); }

TFileRead ReadRecordFile(const QString& path) {
  TFileRead read;
  const QFileInfo info(path);
  if (!info.exists()) {
    read.Status = TFileRead::TStatus::Missing;
    return read;
  }
  // Only a regular file's size is trusted to tell its length; others are judged by the read below.
  if (info.isFile() && info.size() > static_cast<qint64>(MaxRecordBytes)) {
    read.Status = TFileRead::TStatus::TooLarge;
    return read;
  }
  QFile file(path);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
    read.Status = TFileRead::TStatus::Unreadable;
    // A directory is never opened, so there are no system words to pass on.
    read.Why = info.isDir() ? QString() : file.errorString();
    return read;
  }
  // One byte past the bound tells a file that grew, or a device without a
  // size, from one that fits.
  read.Bytes = file.read(static_cast<qint64>(MaxRecordBytes) + 1);
  // Exactly MaxRecordBytes still fits; one more does not. Bytes are cleared on each failure, so no
  // caller gets part of a record.
  if (read.Bytes.size() > static_cast<qsizetype>(MaxRecordBytes)) {
    read.Status = TFileRead::TStatus::TooLarge;
    read.Bytes.clear();
  } else if (file.error() != QFileDevice::NoError) {
    read.Status = TFileRead::TStatus::Unreadable;
    read.Why = file.errorString();
    read.Bytes.clear();
  }
  return read;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* why) {
  // Its result is not checked: if the folder is still missing, opening the file fails and gives
  // the reason.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  // A short write never reaches commit, and QSaveFile then drops its temporary file and leaves the
  // old one.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  if (why) *why = file.errorString();
  return false;
}

}  // namespace tavrin
