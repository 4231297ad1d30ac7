// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// One game as a file keeps it: the rule and size, the moves in order, who
// played, when, how it ended and what was said of it. The readers of the
// formats (record/sgf.h, record/psq.h, record/move_list.h) give a record
// that CheckRecord has passed or a fault that names what is wrong and
// where; they never take more than MaxRecordBytes of input nor more moves
// than the board has cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/rules.h"

namespace tavrin {

// The most input a reader takes: far above any real game (a full 20-line
// board in SGF with a comment a move is some 40 KB), low enough that a
// wrong file costs little memory.
inline constexpr std::size_t MaxRecordBytes = 4u << 20;

// Who played a side. A level's name is its number ("1" to "4"), an
// engine's the name it gave, a person's what was entered; the window gives
// the names it shows.
enum class TPlayerKind : std::uint8_t { Unknown, Person, Level, Engine };

struct TRecordPlayer {
  TPlayerKind Kind = TPlayerKind::Unknown;
  std::string Name;
  friend bool operator==(const TRecordPlayer&, const TRecordPlayer&) = default;
};

enum class TWinner : std::uint8_t { Unknown, Black, White, Draw };

// Why the game ended. Fault covers an illegal move, a crash and a loss on
// time; FullBoard is a draw with no cell left.
enum class TEndReason : std::uint8_t { Unknown, Five, Forbidden, Resignation, Fault, FullBoard };

struct TRecordResult {
  TWinner Winner = TWinner::Unknown;  // Unknown: the game goes on, or no result is known
  TEndReason Reason = TEndReason::Unknown;
  TForbidden Forbidden = TForbidden::None;  // the kind, for TEndReason::Forbidden
  friend bool operator==(const TRecordResult&, const TRecordResult&) = default;
};

// A stone; black plays the first and the colours alternate.
struct TRecordMove {
  Point Cell;            // 0-based: x the column from the left, y the row from the top
  std::string Comment;   // what the record says of this move, as written
  friend bool operator==(const TRecordMove&, const TRecordMove&) = default;
};

struct TRecord {
  // Nothing where the file names no rule (a .psq file of 15 lines, a move
  // list): the caller supplies it and runs CheckRecord again.
  std::optional<TRule> Rule;
  int Size = BoardSize;
  std::vector<TRecordMove> Moves;
  TRecordPlayer Black;
  TRecordPlayer White;
  std::string Date;     // as written (SGF's own form is 2026-12-18)
  TRecordResult Result;
  std::string Comment;  // of the whole game
  friend bool operator==(const TRecord&, const TRecord&) = default;
};

// What is wrong with an input. The window words each one.
enum class TRecordError : std::uint8_t {
  None,
  Empty,            // no bytes, or only blanks
  TooLarge,         // over MaxRecordBytes
  NotARecord,       // none of the formats, or another game's SGF (GM other than 4)
  Syntax,           // a format's text broken (at Line)
  Truncated,        // the text ends inside the record
  BadSize,          // a board size Tavrin does not play (15 to 20)
  BadRule,          // a rule Tavrin does not play
  BadMove,          // a move that names no cell
  OffBoard,         // a move off the board of the record's size
  Taken,            // a move on a stone
  OutOfTurn,        // a stone of the colour that has just played
  AfterEnd,         // a move after five or after black's forbidden move
  ForbiddenMove,    // black's forbidden move under renju that is not the game's end
  TooManyMoves,     // more moves than cells
  ResultMismatch,   // a stated result that the stones contradict
  SetupStones,      // SGF stones placed outside the moves (AB, AW, AE)
  NoSuchGame,       // the asked game of a collection is not there
};

// Where: Line counts from 1 in the input, Move from 1 in the game; 0 where
// it does not apply.
struct TRecordFault {
  TRecordError Error = TRecordError::None;
  int Line = 0;
  int Move = 0;
  friend bool operator==(const TRecordFault&, const TRecordFault&) = default;
};

struct TReadResult {
  TRecord Record;
  TRecordFault Fault;
  int Games = 0;                   // SGF: the games of the collection
  bool DroppedVariations = false;  // SGF: lines other than the main one were left out
  bool Ok() const { return Fault.Error == TRecordError::None; }
};

// What the caller knows where a file does not say: the rule to take for a
// file that names none (nothing: the record comes back without one), the
// board size of a move list, and which game of an SGF collection (from 0).
struct TReadOptions {
  std::optional<TRule> Rule;
  int Size = BoardSize;
  int Game = 0;
};

// The bytes past a UTF-8 byte order mark, which some editors put first.
std::string_view WithoutByteOrderMark(std::string_view bytes);

// Refuses an input before any reading: Empty for no bytes or only blanks,
// TooLarge over MaxRecordBytes.
TRecordFault ScreenInput(std::string_view bytes);

// Plays the record's moves on an empty board of its size and checks each:
// on the board, on an empty cell, not after the end. With the rule known it
// also finds the end (five, black's forbidden move as the last move, a full
// board), sets Result from it where the record left it open and refuses a
// stated result that the stones contradict. Without the rule only the
// stones' places are checked. The fault's Move is the move at fault.
TRecordFault CheckRecord(TRecord& record);

// The board after the record's first `moves` moves (all by default).
BoardGrid BoardOf(const TRecord& record, std::size_t moves = SIZE_MAX);

// The colour of the n-th move (from 0): black first.
constexpr CellCode ColourOfMove(std::size_t n) { return n % 2 == 0 ? CellBlack : CellWhite; }

}  // namespace tavrin
