// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Every message that the parts below the window hand up by id, as the
// program shows it under a Chinese and under an English locale: each has a
// text of its own, in the language of the locale, and a player's own words
// come through as they are.
#include <QSet>
#include <QTranslator>
#include <QtTest>
#include <cstddef>

#include "game/message.h"
#include "ui/Translations.h"

using namespace tavrin;

namespace {

// Words a player might give, in no one language.
const QString Words = QStringLiteral("引擎意外退出: <b>no</b> move");

// Each message's text, in the order of the ids, with Words as its argument.
QStringList AllTexts() {
  QStringList texts;
  for (std::size_t i = 0; i < MessageCount; ++i)
    texts << MessageText({static_cast<TMessageId>(i), Words.toStdString()});
  return texts;
}

bool HasHan(const QString& text) {
  for (const char32_t c : text.toUcs4())
    if (QChar::script(c) == QChar::Script_Han) return true;
  return false;
}

void RemoveTranslations() {
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

QStringList TextsUnder(const QLocale& locale) {
  RemoveTranslations();
  InstallTranslations(*QCoreApplication::instance(), locale);
  return AllTexts();
}

const char* Describe(std::size_t id, const QString& text) {
  static QByteArray said;
  said = QStringLiteral("message %1: \"%2\"").arg(id).arg(text).toUtf8();
  return said.constData();
}

}  // namespace

class TestMessages : public QObject {
  Q_OBJECT

 private slots:
  void eachMessageInChineseAndInEnglish() {
    const QStringList chinese = TextsUnder(QLocale(QLocale::Chinese, QLocale::China));
    const QStringList english = TextsUnder(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(chinese.size(), qsizetype(MessageCount));
    QCOMPARE(english.size(), qsizetype(MessageCount));
    for (std::size_t i = 0; i < MessageCount; ++i) {
      if (static_cast<TMessageId>(i) == TMessageId::PlayerWords) {
        QCOMPARE(chinese[i], Words);
        QCOMPARE(english[i], Words);
        continue;
      }
      // The texts are written in Chinese; their English holds none of it.
      QVERIFY2(HasHan(chinese[i]), Describe(i, chinese[i]));
      QVERIFY2(!english[i].trimmed().isEmpty(), Describe(i, english[i]));
      QVERIFY2(!HasHan(english[i]), Describe(i, english[i]));
      // A message without words of its own shows no argument.
      QVERIFY2(!chinese[i].contains(Words) && !english[i].contains(Words), Describe(i, english[i]));
    }
    // No two messages read alike, in either language.
    QCOMPARE(QSet<QString>(chinese.begin(), chinese.end()).size(), chinese.size());
    QCOMPARE(QSet<QString>(english.begin(), english.end()).size(), english.size());
  }

  void eachRecordFaultInChineseAndInEnglishWithItsPlace() {
    // Every error of record/ but None, with a line and a move number.
    constexpr auto last = static_cast<std::size_t>(TRecordError::NoSuchGame);
    for (const QLocale& locale : {QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::English, QLocale::UnitedStates)}) {
      RemoveTranslations();
      const bool english = InstallTranslations(*QCoreApplication::instance(), locale) == TLanguage::English;
      QSet<QString> seen;
      QVERIFY(RecordFaultText({TRecordError::None}).isEmpty());
      for (std::size_t i = 1; i <= last; ++i) {
        const QString text = RecordFaultText({static_cast<TRecordError>(i), 12, 34});
        QVERIFY2(HasHan(text) != english, Describe(i, text));
        QVERIFY2(text.contains(QStringLiteral("12")) && text.contains(QStringLiteral("34")), Describe(i, text));
        seen.insert(RecordFaultText({static_cast<TRecordError>(i)}));
      }
      QCOMPARE(seen.size(), qsizetype(last));
      QVERIFY(RecordFaultText({TRecordError::Taken, 0, 7}).contains(QStringLiteral("7")));
    }
  }
};

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
