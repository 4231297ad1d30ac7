// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The computer player: an ordered chain of pattern rules, no look-ahead.
#pragma once

#include <optional>

#include "game/board.h"
#include "game/game_state.h"
#include "game/random.h"
#include "computer/run_list.h"

namespace tavrin {

// Chooses one empty cell and puts a CellComputer stone on it. The board must
// hold no five. Returns the cell played, or nothing, having placed nothing,
// when the board has no empty cell. Draws nothing and shows nothing.
std::optional<Point> ComputerMove(TGameState& game, TRandom& random);

// The steps of the chain, in the order ComputerMove runs them. Each rule
// returns the cell it chooses, or nothing when it does not match.

// A random empty cell with both coordinates in 5..14; once those cells are
// all taken, a random empty cell of the whole board; nothing on a full board.
std::optional<Point> DefaultMove(const BoardGrid& board, TRandom& random);
// Moves the candidate next to the computer's stones, one stone at a time.
Point NeighbourDrift(const BoardGrid& board, Point candidate);
// Fills the three run lists from the board.
void CollectRuns(const BoardGrid& board, TRunLists& lists);
// The first empty cell on which a computer stone makes five. Writes the
// winning-line record of that five, as CheckFive does.
std::optional<Point> CompleteFive(TGameState& game);
// The first empty cell on which a human stone would make five. Writes the
// winning-line record of that would-be five.
std::optional<Point> BlockFive(TGameState& game);
// The gap of a split three of computer stones, open at both ends.
std::optional<Point> FillComputerGap(const BoardGrid& board);
// The gap of the same shapes made of human stones.
std::optional<Point> FillHumanGap(const BoardGrid& board);
// A free end of a computer three with room on both sides.
std::optional<Point> ExtendComputerThree(const BoardGrid& board, const TRunList& computerThrees);
// The cell before a human three whose two ends are both empty.
std::optional<Point> BlockHumanThree(const BoardGrid& board, const TRunList& humanThrees);
// A free end of a computer two.
std::optional<Point> ExtendComputerTwo(const BoardGrid& board, const TRunList& computerTwos);

}  // namespace tavrin
