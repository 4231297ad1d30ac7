// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The language of the game's texts, chosen by the desktop's locale, and
// Qt's own texts (standard buttons and the like) in the same language.
#pragma once

#include <QLocale>
#include <QString>

#include "game/message.h"
#include "record/record.h"

class QCoreApplication;

namespace tavrin {

// The game's texts are written in Chinese; English is their one translation.
enum class TLanguage { Chinese, English };

// The language of the texts under `locale`: Chinese for any Chinese locale
// and for the C (POSIX) locale, English for every other.
TLanguage TextLanguage(const QLocale& locale);

// Installs the game's English and Qt's own translation for `locale` (by
// default the system's, which Qt reads from LC_ALL, LC_MESSAGES, LANG and
// LANGUAGE): nothing of the game's for Chinese, which its texts are written
// in, and Qt's Simplified Chinese for its buttons; the game's English
// otherwise, with Qt's texts in the locale's language when they are
// installed. Returns the language of the texts.
TLanguage InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

// What the parts below the window hand up for the player (a result, a
// level's name, a forbidden point, a player's fault), in the language of the
// texts; a player's own words as they are. Empty for an id past the last.
QString MessageText(const TMessage& message);

// What is wrong with a record (record/'s fault), in the language of the
// texts, with where it is (the line, the move's number) when that is known.
QString RecordFaultText(const TRecordFault& fault);

}  // namespace tavrin

// Loads Qt's Simplified Chinese translation. Returns false, leaving Qt's
// English texts, when the translation is not installed.
bool InstallQtChinese(QCoreApplication& app);
