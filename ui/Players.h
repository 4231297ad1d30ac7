// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Who plays the computer's side, chosen once from the command line.
#pragma once

#include "CommandLine.h"
#include "player.h"
#include "search_player.h"

namespace tavrin {

// Runs a function later on the thread of the application's event loop.
TPost QueuedPost();

// An outside engine when one is named, a searching level from 2 up, or
// nothing: the window then plays the chain of rules.
TPlayers PlayersFor(const CommandLine& options);

}  // namespace tavrin
