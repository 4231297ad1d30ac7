// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The rules a game can be played under (freestyle, standard and renju), on
// a board of 15 to 20 lines: which moves win, and under renju which points
// black may not play and why.
//
// A board of size N uses the cells 0..N-1 of BoardGrid in both directions;
// the cells beyond them are off the board and count as its edge. Every
// function takes the grid and the size apart, so that a game that keeps its
// own size passes both.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/message.h"

namespace tavrin {

// The rules, numbered by their codes in the engine protocol (INFO rule).
enum class TRule : std::uint8_t {
  Freestyle = 0,  // five or more in a row wins, for both sides
  Standard = 1,   // exactly five wins, for both sides; six or more is no win
  Renju = 4,      // white wins with five or more, black with exactly five;
                  // black loses by a forbidden move
};

inline constexpr int MinBoardSize = 15;
inline constexpr int MaxBoardSize = BoardSize;

constexpr bool IsBoardSize(int size) { return size >= MinBoardSize && size <= MaxBoardSize; }

// Whether p lies on a board of `size` lines.
constexpr bool OnBoardOfSize(Point p, int size) {
  return p.X >= 0 && p.X < size && p.Y >= 0 && p.Y < size;
}

// The rule and the board's size of one game: what the players below the
// window (the searcher, the chain of rules, pbrain-tavrin) play by. The
// default is the classic game.
struct TGameRules {
  TRule Rule = TRule::Freestyle;
  int Size = BoardSize;
  friend bool operator==(const TGameRules&, const TGameRules&) = default;
};

// The classic game, freestyle on 20 lines, and the default: the one game
// whose five is found in FindFive's order and whose full board leaves the
// game open; other rules and sizes do neither.
inline constexpr TGameRules ClassicRules{};
constexpr bool IsClassic(const TGameRules& rules) { return rules == ClassicRules; }

// The board with black's and white's stones exchanged: how a player that
// reads its own stones as one code sees the board when it plays the other.
BoardGrid Swapped(const BoardGrid& board);

// The rule's protocol code, and the rule of a code (nothing for an unknown
// code).
constexpr int RuleCode(TRule rule) { return static_cast<int>(rule); }
std::optional<TRule> RuleOfCode(int code);

// The rule's name in options and settings: "freestyle", "standard",
// "renju"; and the rule of a name (nothing for an unknown name).
std::string_view RuleName(TRule rule);
std::optional<TRule> RuleOfName(std::string_view name);

// A drawn opening stone lands in the middle of a board of `size` lines:
// both coordinates from OpeningLow to OpeningLow + OpeningSpan - 1, that is
// from size/4 to size-1-size/4 (5..14 on 20 lines, 3..11 on 15).
constexpr int OpeningLow(int size) { return size / 4; }
constexpr int OpeningSpan(int size) { return size - 2 * (size / 4); }

// The board each rule is played on unless told otherwise: 20 lines for
// freestyle, 15 for standard and renju.
int UsualBoardSize(TRule rule);

// Whether a line of `length` stones of `code` wins under `rule`.
bool RunWins(TRule rule, CellCode code, int length);

// The stones in an unbroken row through p along d, p counted as one whatever
// it holds. `holds(q)` tells whether q, which may lie off any board, holds a
// stone of the row's side; the board's edge is where it says no.
template <typename Holds>
constexpr int RunThrough(Point p, Direction d, Holds&& holds) {
  const Step s = StepOf(d);
  int run = 1;
  for (Point q{p.X + s.dx, p.Y + s.dy}; holds(q); q = {q.X + s.dx, q.Y + s.dy}) ++run;
  for (Point q{p.X - s.dx, p.Y - s.dy}; holds(q); q = {q.X - s.dx, q.Y - s.dy}) ++run;
  return run;
}

// Whether a stone on p stands in a row of five or more along some line,
// `holds` as for RunThrough. For boards other than BoardGrid (any size).
template <typename Holds>
constexpr bool MakesFive(Point p, Holds&& holds) {
  for (Direction d : AllDirections)
    if (RunThrough(p, d, holds) >= 5) return true;
  return false;
}

// Whether a stone of `code` on (x, y) would stand in a line of five or more
// of that code on 20 lines. Reads the board only.
bool MakesFive(const BoardGrid& board, int x, int y, CellCode code);

// Whether a stone of `code` on p would stand in a row that wins under
// `rules`, only the board's cells counting. The board may hold the stone on
// p already or not yet; the other cells are read as they are.
bool MakesWin(const BoardGrid& board, const TGameRules& rules, Point p, CellCode code);

// Five stones of one code in a line: the first cell, the direction that steps
// through the other four, and the code.
struct FiveLine {
  Point Start;
  Direction Dir = DirNone;
  CellCode Code = CellEmpty;
  friend bool operator==(const FiveLine&, const FiveLine&) = default;
};

// The first five on the board in the classic game's way: column by column,
// the first stone that is the middle of five in a row of its code, tried
// east, south, south-west, south-east; its line starts two cells back.
// Nothing on a board without five.
std::optional<FiveLine> FindFive(const BoardGrid& board);

// The first line that wins under `rules`, in the scan order of the board:
// the first five cells of the winning row. In the classic game the same line
// as FindFive; otherwise a row of exactly five where that is what wins (both
// sides under standard, black under renju), and only the board's cells
// count.
std::optional<FiveLine> FindWin(const BoardGrid& board, const TGameRules& rules);

// Why black may not play a point under renju. Overline is six or more in a
// row; double four is two or more fours at once, two along one line
// included; double three is two or more threes at once, where a three is a
// line that one more stone, itself allowed, turns into a straight four (a
// stone that makes five there wins instead, and makes no three of it).
enum class TForbidden : std::uint8_t { None, DoubleThree, DoubleFour, Overline };

// The kind of forbidden move a black stone on p would be under renju: None
// when the stone makes exactly five in a row (a five wins even where it also
// makes a forbidden shape), when the stone is allowed, and when p is taken
// or off the board. A point that is more than one kind is named by the first
// of overline, double four, double three.
TForbidden ForbiddenKind(const BoardGrid& board, int size, Point p);

struct TForbiddenPoint {
  Point At;
  TForbidden Kind = TForbidden::None;
  friend bool operator==(const TForbiddenPoint&, const TForbiddenPoint&) = default;
};

// What the game says of a press on a forbidden point of `kind`; nothing for
// None.
std::optional<TMessageId> ForbiddenMessage(TForbidden kind);

// Every empty point of the board on which black may not play under renju,
// column by column from the left, each column from the top.
std::vector<TForbiddenPoint> ForbiddenPoints(const BoardGrid& board, int size);
// The kind of p among `points` (as ForbiddenPoints gives them); None when
// p is not one of them.
TForbidden KindAmong(const std::vector<TForbiddenPoint>& points, Point p);

// Whether a cell of a board of `size` lines is still empty.
bool HasEmptyCellOfSize(const BoardGrid& board, int size);

enum class TMoveResult : std::uint8_t {
  None,       // the game goes on
  Win,        // the move wins
  Forbidden,  // a forbidden move of black under renju: black loses
};

struct TMoveOutcome {
  TMoveResult Result = TMoveResult::None;
  TForbidden Forbidden = TForbidden::None;  // why, for TMoveResult::Forbidden
  friend bool operator==(const TMoveOutcome&, const TMoveOutcome&) = default;
};

// What a stone of `code` on p does under `rule`. The board may hold the
// stone on p already or not yet (p empty); the other cells are read as they
// are. A point off the board or taken by the other side gives None.
TMoveOutcome JudgeMove(const BoardGrid& board, int size, TRule rule, Point p, CellCode code);

}  // namespace tavrin
