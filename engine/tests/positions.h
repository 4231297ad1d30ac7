// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Positions and bad commands shared by the in-process and the executable
// tests. Every position here makes the engine's answer forced by a rule, so
// the clock-seeded random never shows in a reply.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/board.h"

namespace tavrin::testing {

// A started game: the opponent has four on row 2, (1,2)..(4,2), and the
// engine has blocked it on (0,2). The engine's next move is forced: it must
// block again on (5,2).
inline const std::vector<std::string> BaseLines = {"START 20", "BOARD", "1,2,2", "2,2,2",
                                                   "3,2,2",    "4,2,2", "DONE"};
inline const std::vector<std::string> BaseReplies = {"OK", "0,2"};
inline const std::string BaseForcedMove = "5,2";

// BOARD lines for a full board without five (no line longer than two stones),
// leaving out the corner (0,0) when asked.
inline std::vector<std::string> FullBoardLines(bool leaveCornerEmpty) {
  std::vector<std::string> lines = {"BOARD"};
  ForEachCell([&](int x, int y) {
    if (leaveCornerEmpty && x == 0 && y == 0) return;
    const int field = (x / 2 + y) % 2 + 1;
    lines.push_back(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(field));
  });
  lines.push_back("DONE");
  return lines;
}

// A command (one line, or a whole BOARD block) that must be refused, sent
// after BaseLines, with the one reply it must get. The board must come out
// of it unchanged.
struct RefusedCommand {
  std::string Name;
  std::vector<std::string> Lines;
  std::string Reply;
};

// Names a table row in test listings.
inline void PrintTo(const RefusedCommand& refused, std::ostream* out) { *out << refused.Name; }

inline std::vector<RefusedCommand> RefusedCommands() {
  const std::string MalformedStart = "ERROR malformed START, expected START and a size from 15 to 20";
  // The end of the refusal of a rule the engine does not play.
  const std::string NotPlayed = " is not supported, only 0 (freestyle), 1 (standard), 4 (renju)";
  return {
      {"UnknownCommand", {"FOO bar"}, "UNKNOWN FOO bar"},
      {"UnknownWithControlChar", {"FO\x01O"}, "UNKNOWN FO?O"},
      {"DoneWithoutBoard", {"DONE"}, "ERROR DONE without BOARD"},
      {"StartTooSmall", {"START 14"}, "ERROR unsupported board size 14, only 15 to 20 are supported"},
      {"StartTooLarge", {"START 21"}, "ERROR unsupported board size 21, only 15 to 20 are supported"},
      {"StartNoSize", {"START"}, MalformedStart},
      {"StartTrailingText", {"START 20x"}, MalformedStart},
      {"StartOverflow", {"START 99999999999999999999"}, MalformedStart},
      {"TurnColumnOffBoard", {"TURN 20,0"}, "ERROR coordinates off the board"},
      {"TurnNegativeRow", {"TURN 3,-1"}, "ERROR coordinates off the board"},
      {"TurnOneNumber", {"TURN 3"}, "ERROR malformed coordinates, expected x,y"},
      {"TurnThreeNumbers", {"TURN 3,4,5"}, "ERROR malformed coordinates, expected x,y"},
      {"TurnLetters", {"TURN a,b"}, "ERROR malformed coordinates, expected x,y"},
      {"TurnEmptyNumber", {"TURN ,4"}, "ERROR malformed coordinates, expected x,y"},
      {"TurnOverflow", {"TURN 4294967296,1"}, "ERROR malformed coordinates, expected x,y"},
      {"TurnOnOwnStone", {"TURN 0,2"}, "ERROR cell is occupied"},
      {"TurnOnOpponentStone", {"TURN 1,2"}, "ERROR cell is occupied"},
      {"TurnMakingFive", {"TURN 5,2"}, "ERROR board holds five"},
      {"TakebackEmptyCell", {"TAKEBACK 9,9"}, "ERROR cell is empty"},
      {"TakebackOffBoard", {"TAKEBACK 0,20"}, "ERROR coordinates off the board"},
      {"TakebackNoCell", {"TAKEBACK"}, "ERROR malformed coordinates, expected x,y"},
      {"BoardShortLine", {"BOARD", "7,7,1", "7,8", "DONE"}, "ERROR malformed BOARD line, expected x,y,field"},
      {"BoardCommandLine", {"BOARD", "TURN 7,7", "DONE"}, "ERROR malformed BOARD line, expected x,y,field"},
      {"BoardOffBoard", {"BOARD", "7,7,1", "20,0,1", "DONE"}, "ERROR coordinates off the board"},
      {"BoardFieldThree", {"BOARD", "7,7,3", "DONE"}, "ERROR BOARD field must be 1 or 2"},
      {"BoardFieldZero", {"BOARD", "7,7,0", "DONE"}, "ERROR BOARD field must be 1 or 2"},
      {"BoardCellTwice", {"BOARD", "7,7,1", "8,8,2", "7,7,1", "DONE"}, "ERROR BOARD names a cell twice"},
      {"BoardFirstFaultWins", {"BOARD", "7,7,3", "20,0,1", "DONE"}, "ERROR BOARD field must be 1 or 2"},
      {"BoardWithFive",
       {"BOARD", "9,3,2", "9,4,2", "9,5,2", "9,6,2", "9,7,2", "DONE"},
       "ERROR board holds five"},
      {"BoardFull", FullBoardLines(false), "ERROR board is full"},
      {"RuleContinuous", {"INFO rule 2"}, "ERROR rule 2" + NotPlayed},
      {"RuleContinuousExactFive", {"info RULE 3"}, "ERROR rule 3" + NotPlayed},
      {"RuleExactFiveAndRenju", {"INFO rule 5"}, "ERROR rule 5" + NotPlayed},
      {"RuleCaro", {"INFO rule 8"}, "ERROR rule 8" + NotPlayed},
      {"RuleMissing", {"INFO rule"}, "ERROR rule (none)" + NotPlayed},
      {"RuleNotANumber", {"INFO rule \x1b[2J"}, "ERROR rule ?[2J" + NotPlayed},
      {"Swap2Block", {"SWAP2BOARD", "7,7", "8,7", "7,8", "DONE"}, "ERROR SWAP2BOARD is not supported"},
      {"Swap2EmptyBlock", {"swap2board", "done"}, "ERROR SWAP2BOARD is not supported"},
      {"YixinBoardBlock", {"YXBOARD", "9,9,1", "TURN 3,3", "DONE"}, "ERROR YXBOARD is not supported"},
      {"UnknownLongEcho", {"FOO " + std::string(100, 'a')}, "UNKNOWN FOO " + std::string(36, 'a') + "..."},
      {"UnknownNonAscii", {"FOO \xc3\xa9\x7f"}, "UNKNOWN FOO ???"},
  };
}

// Commands that need a started game, each sent as the first command.
inline std::vector<std::vector<std::string>> CommandsBeforeStart() {
  return {{"BEGIN"}, {"TURN 1,1"}, {"TAKEBACK 1,1"}, {"RESTART"}, {"BOARD", "1,1,1", "DONE"}};
}

}  // namespace tavrin::testing
