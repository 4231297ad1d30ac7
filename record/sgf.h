// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SGF for five-in-a-row (GM[4]), the native format, as tournament managers
// write it: the root node's game information, then a node a move, B[hh] and
// W[hg] with two letters, the column and the row from the top, a for the
// first. RU holds the rule's protocol code (0, 1, 4); a word (freestyle or
// gomoku, standard, renju) is understood too. RE is B+…, W+… or 0 (Draw is
// understood), TE the reason of the end in words.
#pragma once

#include <string>
#include <string_view>

#include "record/record.h"

namespace tavrin {

// The game options.Game (from 0) of a collection of games, with the count
// of games in Games. Of a game tree only the main line is read, the first
// variation at each branch; the others are dropped (DroppedVariations).
// Properties not known here are skipped; setup stones (AB, AW, AE) are
// refused, since the game would not start from an empty board. A file that
// names no rule takes options.Rule; SZ missing is 15.
TReadResult ReadSgf(std::string_view text, const TReadOptions& options = {});

// A record CheckRecord passed as one SGF game tree, in UTF-8 (CA), ending
// in a line break.
std::string WriteSgf(const TRecord& record);

}  // namespace tavrin
