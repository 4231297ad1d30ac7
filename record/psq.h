// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Piskvork's game files (.psq), also the form of Gomocup's archives: a
// header "Piskvorky 20x20, 11:11, 0", then a line "x,y,time" a move (from 1,
// the column first, the row from the top, the time in milliseconds), then
// the two players' names and an end line "-1".
#pragma once

#include <string>
#include <string_view>

#include "record/record.h"

namespace tavrin {

// Reads the moves up to the first line that is not one (archives add their
// own lines after them); the two lines after the moves are the players'
// names when a lone number ends them, as Piskvork writes it. The format
// names no rule: a 20-line file is freestyle, another takes options.Rule
// (nothing: the record comes back without a rule, checked only for the
// stones' places).
TReadResult ReadPsq(std::string_view text, const TReadOptions& options = {});

// A record CheckRecord passed, as Piskvork writes it (times 0).
std::string WritePsq(const TRecord& record);

}  // namespace tavrin
