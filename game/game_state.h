// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Everything one game holds: the board, the board colour, the result
// messages, the record of the last five found, the blink phase and the
// game-over flag; plus the rules that read and write them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/game_view.h"
#include "game/message.h"
#include "game/rules.h"

namespace tavrin {

class TGameState {
 public:
  // The creation defaults: the two messages, the normal board colour, an
  // empty board, no winner yet.
  explicit TGameState(TGameView& view);

  // Empties the board for a new game: clears GameOver, stops the blink and
  // redraws.
  void NewGame();

  // Looks for a line that wins under Rules, of either code (FindWin). On a
  // find it shows the result message when asked, then records the line in
  // WinStart, WinDirection and Winner. It never changes the board.
  bool CheckFive(bool ShowResult);

  // One tick of the win blink: hides the winning five when it is shown,
  // brings it back when it is hidden, and redraws.
  void Blink();

  // The result message of a game that `winner`'s stones won: WinMessage for
  // the human's, LoseMessage for the computer's.
  TMessageId ResultMessage(CellCode winner) const { return winner == HumanCode ? WinMessage : LoseMessage; }

  TMessageId WinMessage;   // shown when the human's stones win
  TMessageId LoseMessage;  // shown when the computer's stones win
  std::int32_t BoardRed = 0;
  std::int32_t BoardGreen = 0;
  std::int32_t BoardBlue = 0;
  BoardGrid Board{};  // Board[x][y]
  TGameRules Rules;   // the rule and the board's size; freestyle on 20 lines
  CellCode HumanCode = CellBlack;  // the human's stones: black unless told
  bool BlinkHidden = false;
  Point WinStart;
  Direction WinDirection = DirNone;
  CellCode Winner = CellEmpty;
  bool GameOver = false;

 private:
  TGameView& view_;
};

}  // namespace tavrin
