// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The compiled translations live in the program's resources.
const char* const ResourceFolder = ":/i18n";

// Texts from below the window: the results of game/, the fault of match/,
// the levels' names of levels/, the forbidden moves of game/rules.h. They stay plain UTF-8 there and are
// translated here, in one context.
constexpr const char* GameTextContext = "GameText";
constexpr const char* GameTexts[] = {
    QT_TRANSLATE_NOOP("GameText", "您赢了"),
    QT_TRANSLATE_NOOP("GameText", "计算机赢了"),
    QT_TRANSLATE_NOOP("GameText", "对手下了无效的一步"),
    QT_TRANSLATE_NOOP("GameText", "初级"),
    QT_TRANSLATE_NOOP("GameText", "中级"),
    QT_TRANSLATE_NOOP("GameText", "高级"),
    QT_TRANSLATE_NOOP("GameText", "大师"),
    QT_TRANSLATE_NOOP("GameText", "禁手：三三"),
    QT_TRANSLATE_NOOP("GameText", "禁手：四四"),
    QT_TRANSLATE_NOOP("GameText", "禁手：长连"),
};

bool Install(QCoreApplication& app, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace

namespace tavrin {

TLanguage TextLanguage(const QLocale& locale) {
  const QLocale::Language language = locale.language();
  return language == QLocale::Chinese || language == QLocale::C ? TLanguage::Chinese
                                                                 : TLanguage::English;
}

TLanguage InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  if (TextLanguage(locale) == TLanguage::Chinese) {
    InstallQtChinese(app);
    return TLanguage::Chinese;
  }
  Install(app, QStringLiteral("tavrin_en"), QString::fromLatin1(ResourceFolder));
  // Qt's own texts are English already; any other language's come from
  // Qt's translations where they are installed (qtbase_de for de_AT too).
  if (locale.language() != QLocale::English) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator))
      delete translator;
  }
  return TLanguage::English;
}

QString GameText(std::string_view text) {
  for (const char* known : GameTexts)
    if (text == known) return QCoreApplication::translate(GameTextContext, known);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavrin

bool InstallQtChinese(QCoreApplication& app) {
  return Install(app, QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
