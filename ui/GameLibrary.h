// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Where the library of past games lives and how a game joins it: one SGF
// file a game in the games folder of the user's data folder
// ($XDG_DATA_HOME/tavrin/games), written whole or not at all.
#pragma once

#include <QString>

#include "match/match.h"
#include "record/record.h"

namespace tavrin {

// The folder of the library; it may not exist yet.
QString LibraryFolder();

// The record of a game that has just ended, with the players of each colour
// and today's date; nothing when no stone was played.
std::optional<TRecord> RecordOfFinishedGame(const TFinishedGame& game, const TRecordPlayer& black,
                                            const TRecordPlayer& white);

// Adds the record to the library under a name of its own, made from the
// time now (UTC), and returns the file's path; empty when it could not be
// written (the folder cannot be made, the disk is full).
QString AddToLibrary(const TRecord& record);

}  // namespace tavrin
