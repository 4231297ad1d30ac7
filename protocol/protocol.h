// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The gomoku brain protocol's words, read and written in one place: the
// commands a manager sends to an engine, the lines inside a BOARD block, and
// the engine's replies. One command or reply a line; cells are "x,y", zero
// based, x the column and y the row. The functions here only read and write
// text: what a command means to a board is the engine's or the manager's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/board.h"

namespace tavrin::protocol {

// The longest line, its line end not counted, that either side keeps; a
// longer one is refused by the engine and is garbage to a manager.
inline constexpr std::size_t MaxLineBytes = 64 * 1024;
// What a manager ends each command line with; an engine reads "\n" as well.
inline constexpr std::string_view LineEnd = "\r\n";

enum class TCommandKind : std::uint8_t {
  Start,      // START size
  RectStart,  // RECTSTART width,height: a board that is not square
  Restart,    // RESTART
  Begin,      // BEGIN: the engine makes the first move
  Turn,       // TURN x,y: the opponent's move; the engine answers its own
  Board,      // BOARD, then stone lines "x,y,field", then DONE
  Done,       // DONE: the end of a block
  Takeback,   // TAKEBACK x,y
  Info,       // INFO key value
  About,      // ABOUT
  End,        // END: the engine exits at once
  OtherBlock, // a block of other managers' openings (SWAP2BOARD …) to DONE
  Unknown,    // any other word
};

// A command line: its kind, its first word upper-cased, and the rest of the
// line with the blanks around it cut off. The views here and in the other
// readers below look into the text read, which must outlive them.
struct TCommand {
  TCommandKind Kind = TCommandKind::Unknown;
  std::string Word;
  std::string_view Args;
};

// The line without the blanks around it, its line end among them; a line
// that holds nothing else is no command and asks for no reply.
std::string_view Trimmed(std::string_view line);

// Reads a command line, with or without its line end; the words are taken
// in any case.
TCommand ReadCommand(std::string_view line);
// The word that names a command, upper-case; empty for OtherBlock and Unknown.
std::string_view CommandWord(TCommandKind kind);

// The keys of the INFO lines, as managers send them.
namespace info {
inline constexpr std::string_view TimeoutTurn = "timeout_turn";    // ms a move, 0 for none
inline constexpr std::string_view TimeoutMatch = "timeout_match";  // ms a game
inline constexpr std::string_view TimeLeft = "time_left";          // ms left of the game
inline constexpr std::string_view MaxMemory = "max_memory";        // bytes, 0 for no limit
inline constexpr std::string_view MaxNode = "max_node";            // positions a move
inline constexpr std::string_view GameType = "game_type";
inline constexpr std::string_view Rule = "rule";  // a bit field: the rule's code
inline constexpr std::string_view Folder = "folder";
}  // namespace info

// The key and the value of INFO's arguments; the key is read in any case.
struct TInfo {
  std::string_view Key;
  std::string_view Value;
  bool Is(std::string_view key) const;
};
TInfo ReadInfo(std::string_view args);

// Exactly `count` comma-separated decimal integers, each with blanks around
// it or not; nothing for anything else, a number too large for int included.
std::optional<std::vector<int>> ReadNumbers(std::string_view text, std::size_t count);
// A cell "x,y", as TURN and TAKEBACK name it and an engine answers a move.
std::optional<Point> ReadCell(std::string_view text);
// A decimal integer alone, blanks around it allowed.
std::optional<std::int64_t> ReadInteger(std::string_view text);

// What a stone line of a BOARD block says of its cell: the field's code.
enum TField : int { OwnStone = 1, OpponentStone = 2, WinningMark = 3 };
struct TStone {
  Point Cell;
  int Field = OwnStone;  // any number read; TField names the meaningful ones
  friend bool operator==(const TStone&, const TStone&) = default;
};
// A stone line "x,y,field".
std::optional<TStone> ReadStone(std::string_view line);

// Commands as a manager writes them, without their line ends.
std::string CellText(Point cell);
std::string CommandLine(TCommandKind kind);               // BEGIN, ABOUT …
std::string CommandLine(TCommandKind kind, Point cell);   // TURN x,y, TAKEBACK x,y
std::string CommandLine(TCommandKind kind, int number);   // START size
std::string InfoLine(std::string_view key, std::int64_t value);
// BOARD, a line for each stone in the given order, DONE.
std::vector<std::string> BoardBlock(const std::vector<TStone>& stones);
// The lines, each followed by `end`, as one text to write at once.
std::string Joined(const std::vector<std::string>& lines, std::string_view end = LineEnd);

enum class TReplyKind : std::uint8_t {
  Ok,       // OK: to START, RESTART, TAKEBACK
  Move,     // x,y
  Error,    // ERROR words: the command is refused
  Unknown,  // UNKNOWN words: the command is not known
  Message,  // MESSAGE words: for the manager's user
  Debug,    // DEBUG words: for the engine's developer
  About,    // key="value" pairs with a name, in answer to ABOUT
  Other,    // none of these
};

// A reply line and its words: the cell of a move, the text after ERROR,
// UNKNOWN, MESSAGE and DEBUG, the whole line otherwise.
struct TReply {
  TReplyKind Kind = TReplyKind::Other;
  Point Cell;
  std::string_view Words;
};
TReply ReadReply(std::string_view line);

// Replies as an engine writes them.
std::string ReplyLine(TReplyKind kind, std::string_view words = {});  // OK, ERROR words …
std::string AboutLine(const std::vector<std::pair<std::string_view, std::string_view>>& fields);
// The value of `key`="…" in an answer to ABOUT, the key read in any case;
// nothing when the line has none.
std::optional<std::string_view> AboutField(std::string_view line, std::string_view key);

// Other managers' commands that open a block of lines closed by DONE.
inline constexpr std::array<std::string_view, 5> OtherBlocks = {"SWAP2BOARD", "SWAPBOARD", "SHOWFORBID",
                                                                "BALANCE", "YXBOARD"};

}  // namespace tavrin::protocol
