// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Who plays the computer's side, chosen once from the command line.
#pragma once

#include <cstdint>
#include <optional>

#include "CommandLine.h"
#include "player.h"
#include "search_player.h"

namespace tavrin {

// Runs a function later on the thread of the application's event loop.
TPost QueuedPost();

// The seed that TAVRIN_SEED gives, for tests: a number from 0 to
// 4294967295 that fixes every chance decision of the run, so that the
// computer answers the same moves the same way each time. Nothing when the
// variable is unset or holds anything else; the clock then decides.
std::optional<std::uint32_t> SeedFromEnvironment();

// An outside engine when one is named, a searching level from 2 up, or
// nothing: the window then plays the chain of rules. `seed` breaks the
// searching level's ties.
TPlayers PlayersFor(const CommandLine& options, std::uint64_t seed);

}  // namespace tavrin
