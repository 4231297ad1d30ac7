// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The game on the board as a record, and a record's game as the match lays
// it on the board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/rules.h"
#include "match/match.h"
#include "record/record.h"

namespace tavrin {

// The stones on the board in the order they were played, under the game's
// rule and size; the human as a person, the computer as `computer` (both
// sides in automatic play); the result the stones give. A record's first
// move is black's: where white opened (the computer's opening under
// freestyle), the opener is the record's black.
TRecord RecordOfGame(const TMatch& match, const TRecordPlayer& computer, std::string date);

// What the match is handed to lay a record's game on the board.
struct TLoadPlan {
  TGameRules Rules;
  std::vector<Point> Moves;
  std::optional<CellCode> Human;  // nothing: the colour to move after the last stone
  CellCode First = CellBlack;
};

// The game comment of the game kept at exit whose first stone was white
// (the computer's opening under freestyle): a record's first move is
// black's, so the colours are told apart by this alone.
inline constexpr char WhiteOpenedComment[] = "white opened";

// A record with its rule, checked. An opened record is played on by the
// colour to move after its last stone. The game kept at the last exit is
// given back as it was: the human plays the person's side, and a game
// whose comment is WhiteOpenedComment shows with white opening.
TLoadPlan PlanOfRecord(const TRecord& record, bool kept);

}  // namespace tavrin
