// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "Players.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>

#include "engine_player.h"

namespace tavrin {

TPost QueuedPost() {
  return [](std::function<void()> run) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(run), Qt::QueuedConnection);
  };
}

TPlayers PlayersFor(const CommandLine& options) {
  if (!options.Engine.isEmpty()) return MakeEnginePlayers({options.Engine, {}, options.TurnTimeMs});
  if (options.Level > 1) {
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    return MakeSearchPlayers(options.Level, seed, QueuedPost());
  }
  return {};
}

}  // namespace tavrin
