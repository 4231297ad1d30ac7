// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/UPub_Version.h"

QString ReplaceVersionTag(const QString& Text, const QString& Version) {
  QString result = Text;
  try {
    QString replaced = Text;
    replaced.replace(QStringLiteral("$V$"), Version, Qt::CaseInsensitive);
    result = replaced;
  } catch (...) {
    // The caller always gets a text; on failure it is the original one.
  }
  return result;
}
