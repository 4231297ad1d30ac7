// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The library of past games: a folder of SGF files, one a game, each named
// after the time it was added. Reading it gives the games newest first with
// what a list shows of each, and the player's score against each level and
// engine met. A file that is no readable game is left out of the list and
// counted; nothing in the folder makes the reading fail.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/move_history.h"
#include "game/rules.h"
#include "record/record.h"

namespace tavrin {

// The time part of a game's file name, in UTC to the second:
// "2026-12-18T13-05-02". Its text order is the order in time.
std::string LibraryStamp(int year, int month, int day, int hour, int minute, int second);

// A game's file name: the stamp and a number from 1 that tells apart the
// games added within the same second ("2026-12-18T13-05-02-1.sgf").
std::string LibraryFileName(std::string_view stamp, int number);

// The record of a game played here, for keeping: the stones in the order
// played, the players and the result by the colours they played. A game
// that white opened (under freestyle the computer may open with white) is
// written with the colours exchanged, since a record's first stone is
// black's and under freestyle the colours play alike. Nothing when the
// stones are no game (CheckRecord refuses them).
std::optional<TRecord> RecordOfPlay(const TGameRules& rules, const std::vector<TMove>& moves,
                                    TRecordPlayer black, TRecordPlayer white, TRecordResult result,
                                    std::string date);

// How a game went for the player of the library.
enum class TOutcome : std::uint8_t { None, Won, Lost, Drawn };

// One game of the list.
struct TLibraryGame {
  std::string File;   // the file's name in the folder
  std::string Stamp;  // from the file's name; empty for a file named otherwise
  int Number = 0;     // the name's number after the stamp
  std::string Date;   // as the record writes it
  std::optional<TRule> Rule;
  int Size = BoardSize;
  TRecordPlayer Black;
  TRecordPlayer White;
  TRecordResult Result;
  int Moves = 0;
};

// The other side of a game between a person and a level or an engine: whom
// the player met. Nothing for any other game (automatic play).
std::optional<TRecordPlayer> OpponentOf(const TLibraryGame& game);
// The result for the person in such a game; None for any other game and
// for a game with no result.
TOutcome OutcomeOf(const TLibraryGame& game);

// The player's games against one level or engine.
struct TOpponentScore {
  TRecordPlayer Opponent;
  int Won = 0;
  int Lost = 0;
  int Drawn = 0;
  friend bool operator==(const TOpponentScore&, const TOpponentScore&) = default;
};

// The score against each opponent of `games` that OpponentOf names, counting
// games with a result: the levels by their number, then the engines by name.
std::vector<TOpponentScore> ScoreByOpponent(const std::vector<TLibraryGame>& games);

struct TLibrary {
  std::vector<TLibraryGame> Games;  // the newest first
  std::vector<TOpponentScore> Scores;
  int Skipped = 0;  // .sgf files that are no readable game
};

// Reads every .sgf file of `folder` (none when it does not exist). Files
// with stamps come first, the latest stamp and number first; others follow
// by name.
TLibrary ReadLibrary(const std::filesystem::path& folder);

}  // namespace tavrin
