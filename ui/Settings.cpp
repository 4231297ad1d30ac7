// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/Settings.h"

#include <QSettings>
#include <string>
#include <string_view>

namespace tavrin {

namespace {

// These names are what the file on disk holds: renaming one loses the choice that players have
// stored under it.
const char* const LastMoveKey = "view/lastMoveMarks";
const char* const CoordinatesKey = "view/coordinates";
const char* const MoveNumbersKey = "view/moveNumbers";
const char* const StatusLineKey = "view/statusLine";
const char* const BoardColourKey = "view/boardColour";
// The board colours by their order in the menu.
const char* const BoardColourNames[BoardColourCount] = {"normal", "protective", "grey"};
const char* const LevelKey = "game/level";
const char* const RuleKey = "game/rule";

// QSettings cannot be copied; the returned object is built directly in the caller's variable.
QSettings File() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavrin"),
                   QStringLiteral("tavrin"));
}

QVariant Value(const QSettings& file, const char* key) { return file.value(QString::fromLatin1(key)); }

// A switch: true written as a boolean or as the word "true".
bool Switch(const QSettings& file, const char* key) {
  const QVariant value = Value(file, key);
  // A value read back from the file comes as text, hence the second test. A missing key, "1" or
  // "yes" gives false.
  return value.typeId() == QMetaType::Bool ? value.toBool() : value.toString() == QLatin1String("true");
}

std::string Text(const QSettings& file, const char* key) { return Value(file, key).toString().toStdString(); }

}  // namespace

TSettings LoadSettings() {
  TSettings settings;
  const QSettings file = File();
  // Covers a file that cannot be read as well as one that cannot be parsed.
  if (file.status() != QSettings::NoError) return settings;
  settings.LastMoveMarks = Switch(file, LastMoveKey);
  settings.Coordinates = Switch(file, CoordinatesKey);
  settings.MoveNumbers = Switch(file, MoveNumbersKey);
  settings.StatusLine = Switch(file, StatusLineKey);
  // The name is turned back into its index: "grey" gives 2. A missing or unknown name matches no
  // entry, so the default stays.
  const std::string colour = Text(file, BoardColourKey);
  for (int i = 0; i < BoardColourCount; ++i)
    if (colour == BoardColourNames[i]) settings.BoardColour = i;
  settings.Level = ParseLevel(Text(file, LevelKey)).value_or(settings.Level);
  settings.Rule = RuleOfName(Text(file, RuleKey)).value_or(settings.Rule);
  return settings;
}

void SaveSettings(const TSettings& settings) {
  QSettings file = File();
  // Only a failed access stops here; a file that merely could not be parsed is replaced.
  if (file.status() == QSettings::AccessError) return;
  // Must come before the first setValue. It also removes an old colour, so an index out of range
  // leaves no key and loads as the default.
  file.clear();
  file.setValue(QString::fromLatin1(LastMoveKey), settings.LastMoveMarks);
  file.setValue(QString::fromLatin1(CoordinatesKey), settings.Coordinates);
  file.setValue(QString::fromLatin1(MoveNumbersKey), settings.MoveNumbers);
  file.setValue(QString::fromLatin1(StatusLineKey), settings.StatusLine);
  if (settings.BoardColour >= 0 && settings.BoardColour < BoardColourCount)
    file.setValue(QString::fromLatin1(BoardColourKey), QString::fromLatin1(BoardColourNames[settings.BoardColour]));
  file.setValue(QString::fromLatin1(LevelKey), settings.Level);
  const std::string_view rule = RuleName(settings.Rule);
  // A string_view need not end in a null character, so its length is passed along.
  file.setValue(QString::fromLatin1(RuleKey), QString::fromLatin1(rule.data(), static_cast<qsizetype>(rule.size())));
  // Writes the file now instead of leaving it to the destructor.
  file.sync();
}

}  // namespace tavrin
