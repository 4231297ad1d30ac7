// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A game as a player types or pastes it: the cells' names in order, as the
// board names them (NameOfCell: "h8 i9 j10", "H8I9J10"), black first.
#pragma once

#include <string>
#include <string_view>

#include "record/record.h"

namespace tavrin {

// Names in either case, apart or together, separated by blanks or commas.
// The list names neither the rule nor the size: they are options.Rule
// (nothing: the record comes back without a rule) and options.Size.
TReadResult ReadMoveList(std::string_view text, const TReadOptions& options = {});

// Whether a text has only the characters of a move list and begins like one.
bool LooksLikeMoveList(std::string_view text);

// The names of a record's moves, one space between them (upper case, as the
// board shows them).
std::string WriteMoveList(const TRecord& record);

}  // namespace tavrin
