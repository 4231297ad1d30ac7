// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The computer player: an ordered chain of pattern rules, no look-ahead.
#pragma once

#include <optional>

#include "game/board.h"
#include "game/game_state.h"
#include "game/random.h"
#include "game/rules.h"
#include "computer/run_list.h"

namespace tavrin {

// Chooses one empty cell and puts a CellComputer stone on it. The board must
// hold no five. Returns the cell played, or nothing, having placed nothing,
// when the board has no empty cell. Draws nothing and shows nothing.
// Under `rules` the chain keeps to the board's size and makes or blocks only
// the fives that win; `colour` is the colour the computer's stones stand
// for. Playing black under renju it never takes a forbidden point: a rule
// whose cell is forbidden gives way to the next, and the last resort to the
// nearest allowed cell.
std::optional<Point> ComputerMove(TGameState& game, TRandom& random, const TGameRules& rules = {},
                                  CellCode colour = CellWhite);

// The steps of the chain, in the order ComputerMove runs them. Each rule
// returns the cell it chooses, or nothing when it does not match. `size` is
// the board's: cells past it are off the board.

// A random empty cell with both coordinates in 5..14; once those cells are
// all taken, a random empty cell of the whole board; nothing on a full board.
std::optional<Point> DefaultMove(const BoardGrid& board, TRandom& random, int size = BoardSize);
// Moves the candidate next to the computer's stones, one stone at a time.
Point NeighbourDrift(const BoardGrid& board, Point candidate, int size = BoardSize);
// Fills the three run lists from the board.
void CollectRuns(const BoardGrid& board, TRunLists& lists);
// The first empty cell on which a computer stone makes five. Writes the
// winning-line record of that five, as CheckFive does.
std::optional<Point> CompleteFive(TGameState& game);
// The first empty cell on which a human stone would make five. Writes the
// winning-line record of that would-be five.
std::optional<Point> BlockFive(TGameState& game);
// The first empty cell on which a stone of `code` makes exactly five (with
// `exact`) or five or more, on a board of `size`; writes no record.
std::optional<Point> FirstWinningCell(const BoardGrid& board, CellCode code, int size, bool exact);
// The gap of a split three of computer stones, open at both ends.
std::optional<Point> FillComputerGap(const BoardGrid& board, int size = BoardSize);
// The gap of the same shapes made of human stones.
std::optional<Point> FillHumanGap(const BoardGrid& board, int size = BoardSize);
// A free end of a computer three with room on both sides.
std::optional<Point> ExtendComputerThree(const BoardGrid& board, const TRunList& computerThrees,
                                         int size = BoardSize);
// The cell before a human three whose two ends are both empty.
std::optional<Point> BlockHumanThree(const BoardGrid& board, const TRunList& humanThrees, int size = BoardSize);
// A free end of a computer two.
std::optional<Point> ExtendComputerTwo(const BoardGrid& board, const TRunList& computerTwos,
                                       int size = BoardSize);

}  // namespace tavrin
