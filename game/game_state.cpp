// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "game/game_state.h"

namespace tavrin {

namespace {

// The four lines CheckFive tries through a stone, in the order it tries them.
// Each line is the stone and two cells either way; the recorded first cell is
// two steps back from the stone.
constexpr std::array<Direction, 4> FiveCheckOrder = {DirEast, DirSouth, DirSouthWest,
                                                     DirSouthEast};

bool IsFiveAround(const BoardGrid& board, Point middle, Direction d) {
  const Point first = Along(middle, d, -2);
  const Point last = Along(middle, d, 2);
  if (!OnBoard(first) || !OnBoard(last)) return false;
  const CellCode code = board[middle.X][middle.Y];
  for (int k : {-2, -1, 1, 2}) {
    const Point p = Along(middle, d, k);
    if (board[p.X][p.Y] != code) return false;
  }
  return true;
}

// How many stones of `code` follow (x, y) along d, not counting (x, y).
int CountFrom(const BoardGrid& board, int x, int y, Step s, CellCode code) {
  int n = 0;
  for (x += s.dx, y += s.dy; OnBoard(x, y) && board[x][y] == code; x += s.dx, y += s.dy) ++n;
  return n;
}

}  // namespace

std::optional<FiveLine> FindFive(const BoardGrid& board) {
  std::optional<FiveLine> found;
  ForEachCell([&](int x, int y) {
    const CellCode code = board[x][y];
    if (code == CellEmpty) return false;
    for (Direction d : FiveCheckOrder) {
      if (IsFiveAround(board, {x, y}, d)) {
        found = FiveLine{Along({x, y}, d, -2), d, code};
        return true;
      }
    }
    return false;
  });
  return found;
}

std::optional<FiveLine> FindWin(const BoardGrid& board, const TGameRules& rules) {
  if (rules.Rule == TRule::Freestyle && rules.Size == BoardSize) return FindFive(board);
  const auto holds = [&](Point p, CellCode code) { return OnBoardOfSize(p, rules.Size) && board[p.X][p.Y] == code; };
  std::optional<FiveLine> found;
  ForEachCell([&](int x, int y) {
    const CellCode code = board[x][y];
    if (code == CellEmpty || !OnBoardOfSize({x, y}, rules.Size)) return false;
    for (Direction d : FiveCheckOrder) {
      // Each row once, from its first stone.
      if (holds(Along({x, y}, d, -1), code)) continue;
      int run = 1;
      while (holds(Along({x, y}, d, run), code)) ++run;
      if (RunWins(rules.Rule, code, run)) {
        found = FiveLine{{x, y}, d, code};
        return true;
      }
    }
    return false;
  });
  return found;
}

bool MakesFive(const BoardGrid& board, int x, int y, CellCode code) {
  for (Direction d : AllDirections) {
    const Step s = StepOf(d);
    const int run = 1 + CountFrom(board, x, y, s, code) + CountFrom(board, x, y, {-s.dx, -s.dy}, code);
    if (run >= 5) return true;
  }
  return false;
}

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
  view_.StopBlinkTimer();
  BlinkHidden = false;
  view_.DrawBoard();
}

bool TGameState::CheckFive(bool ShowResult) {
  const std::optional<FiveLine> five = FindWin(Board, Rules);
  if (!five) return false;
  if (ShowResult) view_.ShowMessage(ResultMessage(five->Code));
  Winner = five->Code;
  WinStart = five->Start;
  WinDirection = five->Dir;
  return true;
}

void TGameState::Blink() {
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
