// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The outside engine named on the command line, and the queue through which
// a searching level hands its moves back to the window.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/CommandLine.h"
#include "match/player.h"
#include "levels/search_player.h"  // TPost

namespace tavrin {

// Runs a function later on the thread of the application's event loop.
TPost QueuedPost();

// The seed that TAVRIN_SEED gives, for tests: a number from 0 to
// 4294967295 that fixes every chance decision of the run, so that the
// computer answers the same moves the same way each time. Nothing when the
// variable is unset or holds anything else; the clock then decides.
std::optional<std::uint32_t> SeedFromEnvironment();

// The outside engine's players when one is named; nothing otherwise, and
// the window plays its levels.
TPlayers EnginePlayersFor(const CommandLine& options);

}  // namespace tavrin
