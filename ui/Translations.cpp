// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstddef>
#include <iterator>

namespace {

using tavrin::TMessageId;

// The compiled translations live in the program's resources.
const char* const ResourceFolder = ":/i18n";

// The one table of the texts of the messages that the parts below the
// window hand up by id (game/message.h), in the ids' order and in one
// context; a player's words have no text of their own.
constexpr const char* GameTextContext = "GameText";
struct TMessageRow {
  TMessageId Id;
  const char* Text;
};
constexpr TMessageRow MessageRows[] = {
    {TMessageId::YouWin, QT_TRANSLATE_NOOP("GameText", "您赢了")},
    {TMessageId::ComputerWins, QT_TRANSLATE_NOOP("GameText", "计算机赢了")},
    {TMessageId::InvalidMove, QT_TRANSLATE_NOOP("GameText", "对手下了无效的一步")},
    {TMessageId::LevelBeginner, QT_TRANSLATE_NOOP("GameText", "初级")},
    {TMessageId::LevelIntermediate, QT_TRANSLATE_NOOP("GameText", "中级")},
    {TMessageId::LevelAdvanced, QT_TRANSLATE_NOOP("GameText", "高级")},
    {TMessageId::LevelMaster, QT_TRANSLATE_NOOP("GameText", "大师")},
    {TMessageId::ForbiddenDoubleThree, QT_TRANSLATE_NOOP("GameText", "禁手：三三")},
    {TMessageId::ForbiddenDoubleFour, QT_TRANSLATE_NOOP("GameText", "禁手：四四")},
    {TMessageId::ForbiddenOverline, QT_TRANSLATE_NOOP("GameText", "禁手：长连")},
    {TMessageId::PlayerWords, nullptr},
};

// A new id without its row, or a row out of place, stops the build.
constexpr bool OneRowPerIdInOrder() {
  if (std::size(MessageRows) != tavrin::MessageCount) return false;
  for (std::size_t i = 0; i < std::size(MessageRows); ++i)
    if (MessageRows[i].Id != static_cast<TMessageId>(i)) return false;
  return true;
}
static_assert(OneRowPerIdInOrder(), "ui/Translations.cpp needs one row for each TMessageId, in order");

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

QString MessageText(const TMessage& message) {
  const auto index = static_cast<std::size_t>(message.Id);
  if (index >= std::size(MessageRows)) return {};
  if (const char* text = MessageRows[index].Text) return QCoreApplication::translate(GameTextContext, text);
  return QString::fromStdString(message.Arg);
}

}  // namespace tavrin

bool InstallQtChinese(QCoreApplication& app) {
  return Install(app, QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
