// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "Players.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include "engine_player.h"

namespace tavrin {

TPost QueuedPost() {
  return [](std::function<void()> run) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(run), Qt::QueuedConnection);
  };
}

std::optional<std::uint32_t> SeedFromEnvironment() {
  if (!qEnvironmentVariableIsSet("TAVRIN_SEED")) return std::nullopt;
  bool ok = false;
  const uint seed = qEnvironmentVariable("TAVRIN_SEED").toUInt(&ok);
  if (!ok) return std::nullopt;
  return static_cast<std::uint32_t>(seed);
}

TPlayers PlayersFor(const CommandLine& options, std::uint64_t seed) {
  if (!options.Engine.isEmpty()) return MakeEnginePlayers({options.Engine, {}, options.TurnTimeMs});
  if (options.Level > 1) return MakeSearchPlayers(options.Level, seed, QueuedPost());
  return {};
}

}  // namespace tavrin
