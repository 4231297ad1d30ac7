// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The computer player: an ordered chain of pattern rules, no look-ahead.
#pragma once

#include <optional>

#include "game/board.h"
#include "game/random.h"
#include "game/rules.h"
#include "computer/run_list.h"

namespace tavrin {

// The cell the chain plays for `colour` on `board`, whose black and white
// stones are as they are: nothing on a board without an empty cell. The board
// must hold no win. Reads the board only, and shows nothing.
// Under `rules` the chain keeps to the board's size and makes or blocks only
// the rows that win. Playing black under renju it never takes a forbidden
// point: a rule whose cell is forbidden gives way to the next, and the last
// resort to the nearest allowed cell.
std::optional<Point> ComputerMove(const BoardGrid& board, CellCode colour, TRandom& random,
                                  const TGameRules& rules = ClassicRules);

// The steps of the chain, in the order ComputerMove runs them. Each rule
// returns the cell it chooses, or nothing when it does not match. `size` is
// the board's: cells past it are off the board. The steps read the stones of
// the side the chain plays as CellComputer's and the other side's as
// CellHuman's, except FirstWinningCell, which reads the board's true colours.

// A random empty cell with both coordinates in 5..14; once those cells are
// all taken, a random empty cell of the whole board; nothing on a full board.
std::optional<Point> DefaultMove(const BoardGrid& board, TRandom& random, int size = BoardSize);
// Moves the candidate next to the computer's stones, one stone at a time.
Point NeighbourDrift(const BoardGrid& board, Point candidate, int size = BoardSize);
// Fills the three run lists from the board.
void CollectRuns(const BoardGrid& board, TRunLists& lists);
// The first empty cell on which a stone of `code` makes a row that wins
// under `rules`: the chain completes its own five with it, then blocks the
// other side's.
std::optional<Point> FirstWinningCell(const BoardGrid& board, const TGameRules& rules, CellCode code);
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
