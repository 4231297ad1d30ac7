// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Record files on disk: the game's data folder, reading a record file
// within the readers' bound, and writing one so that a crash leaves the old
// file or the new one whole, never a part.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavrin {

// The game's own data folder, ~/.local/share/tavrin (under $XDG_DATA_HOME).
QString DataFolder();
// The game left on the board, kept for the next start.
QString KeptGamePath();

struct TFileRead {
  enum class TStatus { Read, Missing, Unreadable, TooLarge };
  TStatus Status = TStatus::Read;
  QByteArray Bytes;
  QString Why;  // the system's words for Unreadable
};

// The bytes of the file at `path`. A file over MaxRecordBytes is TooLarge
// by its size alone, before any byte is read; one that grows past it while
// read is too.
TFileRead ReadRecordFile(const QString& path);

// Replaces the file at `path` with `bytes` at once, making its folder when
// needed; false with the system's words in `why` when it cannot.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* why = nullptr);

}  // namespace tavrin
