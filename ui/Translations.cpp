// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstddef>
#include <iterator>

#include "ui/PositionText.h"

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

// The texts of what can be wrong with a record, one a TRecordError in the
// ids' order and in one context (None has none).
using tavrin::TRecordError;
constexpr const char* RecordTextContext = "RecordText";
struct TRecordErrorRow {
  TRecordError Id;
  const char* Text;
};
constexpr TRecordErrorRow RecordErrorRows[] = {
    {TRecordError::None, nullptr},
    {TRecordError::Empty, QT_TRANSLATE_NOOP("RecordText", "里面什么都没有。")},
    {TRecordError::TooLarge, QT_TRANSLATE_NOOP("RecordText", "太大了，不可能是棋谱。")},
    {TRecordError::NotARecord, QT_TRANSLATE_NOOP("RecordText", "不是棋谱（SGF、.psq 或着法列表）。")},
    {TRecordError::Syntax, QT_TRANSLATE_NOOP("RecordText", "格式有错。")},
    {TRecordError::Truncated, QT_TRANSLATE_NOOP("RecordText", "不完整：棋谱在中途断了。")},
    {TRecordError::BadSize, QT_TRANSLATE_NOOP("RecordText", "棋盘大小不是本游戏下的（15 到 20 路）。")},
    {TRecordError::BadRule, QT_TRANSLATE_NOOP("RecordText", "规则不是本游戏下的（无禁手、标准、连珠）。")},
    {TRecordError::BadMove, QT_TRANSLATE_NOOP("RecordText", "有一步没有写出棋盘上的点。")},
    {TRecordError::OffBoard, QT_TRANSLATE_NOOP("RecordText", "有一步在棋盘之外。")},
    {TRecordError::Taken, QT_TRANSLATE_NOOP("RecordText", "有一步下在别的棋子上。")},
    {TRecordError::OutOfTurn, QT_TRANSLATE_NOOP("RecordText", "同一方连下了两步。")},
    {TRecordError::AfterEnd, QT_TRANSLATE_NOOP("RecordText", "棋局结束以后还有着法。")},
    {TRecordError::ForbiddenMove, QT_TRANSLATE_NOOP("RecordText", "黑方下了禁手，棋局却没有结束。")},
    {TRecordError::TooManyMoves, QT_TRANSLATE_NOOP("RecordText", "着法比棋盘上的点还多。")},
    {TRecordError::ResultMismatch, QT_TRANSLATE_NOOP("RecordText", "写明的结果与棋子不符。")},
    {TRecordError::SetupStones, QT_TRANSLATE_NOOP("RecordText", "有着法以外摆上的棋子（不是从空棋盘开始）。")},
    {TRecordError::NoSuchGame, QT_TRANSLATE_NOOP("RecordText", "里面没有这局棋。")},
};

// record/ has no count of its errors: the last one closes the table, and a
// row out of place stops the build.
constexpr bool OneRowPerRecordErrorInOrder() {
  if (std::size(RecordErrorRows) != static_cast<std::size_t>(TRecordError::NoSuchGame) + 1) return false;
  for (std::size_t i = 0; i < std::size(RecordErrorRows); ++i)
    if (RecordErrorRows[i].Id != static_cast<TRecordError>(i)) return false;
  return true;
}
static_assert(OneRowPerRecordErrorInOrder(), "ui/Translations.cpp needs one row for each TRecordError, in order");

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

QString RecordFaultText(const TRecordFault& fault) {
  const auto index = static_cast<std::size_t>(fault.Error);
  if (index >= std::size(RecordErrorRows) || !RecordErrorRows[index].Text) return {};
  const QString text = QCoreApplication::translate(RecordTextContext, RecordErrorRows[index].Text);
  QString where;
  if (fault.Line > 0 && fault.Move > 0)
    where = QCoreApplication::translate("RecordText", "在第 %1 行，第 %2 步。").arg(fault.Line).arg(fault.Move);
  else if (fault.Line > 0)
    where = QCoreApplication::translate("RecordText", "在第 %1 行。").arg(fault.Line);
  else if (fault.Move > 0)
    where = QCoreApplication::translate("RecordText", "在第 %1 步。").arg(fault.Move);
  return JoinSentences({text, where});
}

}  // namespace tavrin

bool InstallQtChinese(QCoreApplication& app) {
  return Install(app, QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
