// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "computer/computer_move.h"

namespace tavrin {

namespace {

constexpr int CentreLow = 5;    // the default move's square: both coordinates
constexpr int CentreSpan = 10;  // in CentreLow .. CentreLow + CentreSpan - 1

// Whether p lies on the board and holds `code`; the bounds come first.
bool Holds(const BoardGrid& board, Point p, CellCode code) {
  return OnBoard(p) && board[p.X][p.Y] == code;
}

bool IsEmpty(const BoardGrid& board, Point p) { return Holds(board, p, CellEmpty); }

// The neighbour that a computer stone offers the drift, picked by
// (Candidate.X + Candidate.Y) mod 5: east, south-east, south, west, north.
constexpr std::array<Step, 5> DriftNeighbour = {{{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {0, -1}}};

// A split three: six cells W(-1) .. W(4) along one line from its first stone
// W(0). 'X' is a stone of the side searched, '.' an empty cell; the gap is the
// cell the computer takes.
struct GapShape {
  const char* cells;  // W(-1) .. W(4)
  int gap;            // k of the chosen cell W(k)
};
constexpr std::array<GapShape, 2> GapShapes = {{
    {".XX.X.", 2},  // two-gap-one
    {".X.XX.", 1},  // one-gap-two
}};

bool FitsGapShape(const BoardGrid& board, Point anchor, Direction d, const GapShape& shape,
                  CellCode code) {
  if (!OnBoard(Along(anchor, d, -1)) || !OnBoard(Along(anchor, d, 4))) return false;
  for (int k = -1; k <= 4; ++k) {
    const Point p = Along(anchor, d, k);
    const CellCode want = shape.cells[k + 1] == 'X' ? code : CellEmpty;
    if (board[p.X][p.Y] != want) return false;
  }
  return true;
}

std::optional<Point> FindGap(const BoardGrid& board, CellCode code) {
  std::optional<Point> found;
  ForEachCell([&](int x, int y) {
    if (board[x][y] != code) return false;
    for (Direction d : AllDirections) {
      for (const GapShape& shape : GapShapes) {
        if (FitsGapShape(board, {x, y}, d, shape, code)) {
          found = Along({x, y}, d, shape.gap);
          return true;
        }
      }
    }
    return false;
  });
  return found;
}

// Tries a stone of `code` on every empty cell in scan order and asks
// CheckFive whether the board then holds five. Every trial stone is taken off
// again before the next cell.
std::optional<Point> FirstCellMakingFive(TGameState& game, CellCode code) {
  BoardGrid& board = game.Board;
  // On a board without five a trial finds one exactly when the trial stone
  // stands in it, which MakesFive tells without a whole-board scan.
  const bool fiveBefore = FindFive(board).has_value();
  std::optional<Point> found;
  ForEachCell([&](int x, int y) {
    if (board[x][y] != CellEmpty) return false;
    if (!fiveBefore && !MakesFive(board, x, y, code)) return false;
    board[x][y] = code;
    const bool five = game.CheckFive(false);
    board[x][y] = CellEmpty;
    if (five) found = Point{x, y};
    return five;
  });
  return found;
}

}  // namespace

std::optional<Point> DefaultMove(const BoardGrid& board, TRandom& random) {
  bool centreHasRoom = false;
  for (int x = CentreLow; x < CentreLow + CentreSpan; ++x)
    for (int y = CentreLow; y < CentreLow + CentreSpan; ++y)
      centreHasRoom = centreHasRoom || board[x][y] == CellEmpty;

  if (centreHasRoom) {
    for (;;) {
      const int x = CentreLow + random.Draw(CentreSpan);
      const int y = CentreLow + random.Draw(CentreSpan);
      if (board[x][y] == CellEmpty) return Point{x, y};
    }
  }

  int empties = 0;
  ForEachCell([&](int x, int y) { empties += board[x][y] == CellEmpty; });
  if (empties == 0) return std::nullopt;
  int skip = random.Draw(empties);
  std::optional<Point> chosen;
  ForEachCell([&](int x, int y) {
    if (board[x][y] != CellEmpty || skip-- > 0) return false;
    chosen = Point{x, y};
    return true;
  });
  return chosen;
}

Point NeighbourDrift(const BoardGrid& board, Point candidate) {
  ForEachCell([&](int x, int y) {
    if (board[x][y] != CellComputer) return;
    const Step s = DriftNeighbour[(candidate.X + candidate.Y) % 5];
    const Point neighbour{x + s.dx, y + s.dy};
    if (IsEmpty(board, neighbour)) candidate = neighbour;
  });
  return candidate;
}

void CollectRuns(const BoardGrid& board, TRunLists& lists) {
  auto AddComputerRun = [&](int length, int x, int y, Direction d) {
    if (length == 2) lists.ComputerTwos.Add(x, y, d);
    if (length == 3) lists.ComputerThrees.Add(x, y, d);
  };
  auto AddHumanRun = [&](int length, int x, int y, Direction d) {
    if (length == 3) lists.HumanThrees.Add(x, y, d);
  };

  ForEachCell([&](int x, int y) {
    const Point start{x, y};
    const CellCode code = board[x][y];
    for (Direction d : AllDirections) {
      const bool second = Holds(board, Along(start, d, 1), code);
      const bool third = second && Holds(board, Along(start, d, 2), code);
      if (code == CellComputer) {
        if (second) AddComputerRun(2, x, y, d);
        if (third) AddComputerRun(3, x, y, d);
      } else if (code == CellHuman && third) {
        AddHumanRun(3, x, y, d);
      }
    }
  });
}

std::optional<Point> CompleteFive(TGameState& game) {
  return FirstCellMakingFive(game, CellComputer);
}

std::optional<Point> BlockFive(TGameState& game) { return FirstCellMakingFive(game, CellHuman); }

std::optional<Point> FillComputerGap(const BoardGrid& board) { return FindGap(board, CellComputer); }

std::optional<Point> FillHumanGap(const BoardGrid& board) { return FindGap(board, CellHuman); }

// Around a run, cells are named by their steps from its start: -1 and -2 are
// the 1st and 2nd cells before; for a three, 3 and 4 the 1st and 2nd after.

std::optional<Point> ExtendComputerThree(const BoardGrid& board, const TRunList& computerThrees) {
  for (const RunEntry& run : computerThrees.Entries()) {
    const Point start{run.X, run.Y};
    const Point before1 = Along(start, run.Direction, -1);
    const Point before2 = Along(start, run.Direction, -2);
    const Point after1 = Along(start, run.Direction, 3);
    const Point after2 = Along(start, run.Direction, 4);
    if (!OnBoard(before2) || !OnBoard(after2)) continue;
    const int empty = IsEmpty(board, before1) + IsEmpty(board, before2) + IsEmpty(board, after1) +
                      IsEmpty(board, after2);
    if (empty < 3) continue;
    return IsEmpty(board, before1) ? before1 : after1;
  }
  return std::nullopt;
}

std::optional<Point> BlockHumanThree(const BoardGrid& board, const TRunList& humanThrees) {
  for (const RunEntry& run : humanThrees.Entries()) {
    const Point start{run.X, run.Y};
    const Point before1 = Along(start, run.Direction, -1);
    const Point after1 = Along(start, run.Direction, 3);
    if (IsEmpty(board, before1) && IsEmpty(board, after1)) return before1;
  }
  return std::nullopt;
}

std::optional<Point> ExtendComputerTwo(const BoardGrid& board, const TRunList& computerTwos) {
  for (const RunEntry& run : computerTwos.Entries()) {
    const Point start{run.X, run.Y};
    const Point before1 = Along(start, run.Direction, -1);
    const Point after1 = Along(start, run.Direction, 2);
    if (IsEmpty(board, before1)) return before1;
    if (IsEmpty(board, after1)) return after1;
  }
  return std::nullopt;
}

std::optional<Point> ComputerMove(TGameState& game, TRandom& random) {
  BoardGrid& board = game.Board;
  TRunLists lists;  // empty at the start of every move

  const std::optional<Point> fallback = DefaultMove(board, random);
  if (!fallback) return std::nullopt;  // the board is full
  Point candidate = NeighbourDrift(board, *fallback);
  CollectRuns(board, lists);

  std::optional<Point> chosen = CompleteFive(game);
  if (!chosen) chosen = BlockFive(game);
  if (!chosen) chosen = FillComputerGap(board);
  if (!chosen) chosen = FillHumanGap(board);
  if (!chosen) chosen = ExtendComputerThree(board, lists.ComputerThrees);
  if (!chosen) chosen = BlockHumanThree(board, lists.HumanThrees);
  if (!chosen) chosen = ExtendComputerTwo(board, lists.ComputerTwos);
  if (chosen) candidate = *chosen;

  board[candidate.X][candidate.Y] = CellComputer;
  return candidate;
}

}  // namespace tavrin
