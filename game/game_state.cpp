// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "game/game_state.h"

namespace tavrin {

// The view is held by reference and must outlive this object.
TGameState::TGameState(TGameView& view)
    : WinMessage(TMessageId::YouWin),
      LoseMessage(TMessageId::ComputerWins),
      BoardRed(200),
      BoardGreen(200),
      BoardBlue(0),
      view_(view) {}

void TGameState::NewGame() {
  GameOver = false;
  ForEachCell([&](int x, int y) { Board[x][y] = CellEmpty; });
  // The old win record is not cleared, so later ticks could write its five back onto the emptied
  // board.
  view_.StopBlinkTimer();
  BlinkHidden = false;
  view_.DrawBoard();
}

bool TGameState::CheckFive(bool ShowResult) {
  const std::optional<FiveLine> five = FindWin(Board, Rules);
  // With no find the earlier record stays, which Blink needs.
  if (!five) return false;
  if (ShowResult) view_.ShowMessage(ResultMessage(five->Code));
  Winner = five->Code;
  WinStart = five->Start;
  WinDirection = five->Dir;
  return true;
}

void TGameState::Blink() {
  // If hiding the five left no other win, this changes nothing and the kept record restores the
  // stones.
  CheckFive(false);
  const CellCode code = Winner == CellBlack ? CellBlack : CellWhite;
  BlinkHidden = !BlinkHidden;
  for (int k = 0; k < 5; ++k) {
    const Point p = Along(WinStart, WinDirection, k);
    if (OnBoard(p)) Board[p.X][p.Y] = BlinkHidden ? CellEmpty : code;
  }
  view_.DrawBoard();
}

}  // namespace tavrin
