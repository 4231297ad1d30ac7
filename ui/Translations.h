// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Qt's own texts (standard buttons and the like) in Simplified Chinese.
#pragma once

class QCoreApplication;

// Loads Qt's Simplified Chinese translation, whatever the locale, since every
// text of the program is Chinese. Returns false, leaving Qt's English texts,
// when the translation is not installed.
bool InstallQtChinese(QCoreApplication& app);
