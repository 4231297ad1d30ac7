// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "HanFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <fontconfig/fontconfig.h>

// Reads the font configuration on a background thread, and adds the built-in font to the
// application font's families.
TFontConfigReader::TFontConfigReader() : thread_([] { FcInit(); }) {}

TFontConfigReader::~TFontConfigReader() { Wait(); }

void TFontConfigReader::Wait() {
  // A joined thread is no longer joinable, so the destructor may follow an explicit Wait().
  if (thread_.joinable()) thread_.join();
}

QString HanFontFamily() { return QStringLiteral("Tavrin Han"); }

bool InstallHanFont() {
  // The resource is stored uncompressed in the executable, so the font is
  // read in place.
  const QResource font(QStringLiteral(":/fonts/han.ttf"));
  if (!font.isValid() || font.compressionAlgorithm() != QResource::NoCompression) return false;
  // fromRawData does not copy: the bytes stay in the resource.
  const int id = QFontDatabase::addApplicationFontFromData(
      QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size()));
  // The family name is checked because the fallback below finds the font by name alone.
  if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(HanFontFamily())) return false;

  QFont appFont = QGuiApplication::font();
  QStringList families = appFont.families();
  families.append(HanFontFamily());
  appFont.setFamilies(families);
  QGuiApplication::setFont(appFont);
  return true;
}
