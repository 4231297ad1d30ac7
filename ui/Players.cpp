// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/Players.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include "client/engine_player.h"

namespace tavrin {

// The application object is the context, so the function runs on that object's thread; the queued
// connection delays it even when posted from that same thread.
TPost QueuedPost() {
  return [](std::function<void()> run) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(run), Qt::QueuedConnection);
  };
}

std::optional<std::uint32_t> SeedFromEnvironment() {
  if (!qEnvironmentVariableIsSet("TAVRIN_SEED")) return std::nullopt;
  bool ok = false;
  const uint seed = qEnvironmentVariable("TAVRIN_SEED").toUInt(&ok);
  // Zero is a valid seed, so only the flag tells failure: "-1", "abc" and 4294967296 all give
  // nothing.
  if (!ok) return std::nullopt;
  return static_cast<std::uint32_t>(seed);
}

TPlayers EnginePlayersFor(const CommandLine& options) {
  if (options.Engine.isEmpty()) return {};
  return MakeEnginePlayers({options.Engine, {}, options.TurnTimeMs});
}

}  // namespace tavrin
