// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "computer/computer_move.h"

#include <algorithm>
#include <cstdlib>

namespace tavrin {

namespace {

constexpr int CentreLow = 5;    // the default move's square: both coordinates
constexpr int CentreSpan = 10;  // in CentreLow .. CentreLow + CentreSpan - 1

// Whether p lies on the board and holds `code`; the bounds come first.
bool Holds(const BoardGrid& board, Point p, CellCode code, int size = BoardSize) {
  return OnBoardOfSize(p, size) && board[p.X][p.Y] == code;
}

bool IsEmpty(const BoardGrid& board, Point p, int size = BoardSize) { return Holds(board, p, CellEmpty, size); }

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
                  CellCode code, int size) {
  if (!OnBoardOfSize(Along(anchor, d, -1), size) || !OnBoardOfSize(Along(anchor, d, 4), size)) return false;
  for (int k = -1; k <= 4; ++k) {
    const Point p = Along(anchor, d, k);
    const CellCode want = shape.cells[k + 1] == 'X' ? code : CellEmpty;
    if (board[p.X][p.Y] != want) return false;
  }
  return true;
}

std::optional<Point> FindGap(const BoardGrid& board, CellCode code, int size) {
  std::optional<Point> found;
  ForEachCell([&](int x, int y) {
    if (board[x][y] != code) return false;
    for (Direction d : AllDirections) {
      for (const GapShape& shape : GapShapes) {
        if (FitsGapShape(board, {x, y}, d, shape, code, size)) {
          found = Along({x, y}, d, shape.gap);
          return true;
        }
      }
    }
    return false;
  });
  return found;
}

// The empty cell of the board nearest to `from` (the smallest of the
// larger of the two distances, then scan order) that `allowed` accepts.
template <typename Allowed>
std::optional<Point> NearestAllowed(const BoardGrid& board, Point from, int size, Allowed&& allowed) {
  std::optional<Point> best;
  int bestDistance = 0;
  ForEachCell([&](int x, int y) {
    if (!IsEmpty(board, {x, y}, size) || !allowed(Point{x, y})) return;
    const int distance = std::max(std::abs(x - from.X), std::abs(y - from.Y));
    if (!best || distance < bestDistance) {
      best = Point{x, y};
      bestDistance = distance;
    }
  });
  return best;
}

}  // namespace

std::optional<Point> FirstWinningCell(const BoardGrid& board, const TGameRules& rules, CellCode code) {
  std::optional<Point> found;
  ForEachCell([&](int x, int y) {
    if (!IsEmpty(board, {x, y}, rules.Size) || !MakesWin(board, rules, {x, y}, code)) return false;
    found = Point{x, y};
    return true;
  });
  return found;
}

std::optional<Point> DefaultMove(const BoardGrid& board, TRandom& random, int size) {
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
  ForEachCell([&](int x, int y) { empties += IsEmpty(board, {x, y}, size); });
  if (empties == 0) return std::nullopt;
  int skip = random.Draw(empties);
  std::optional<Point> chosen;
  ForEachCell([&](int x, int y) {
    if (!IsEmpty(board, {x, y}, size) || skip-- > 0) return false;
    chosen = Point{x, y};
    return true;
  });
  return chosen;
}

Point NeighbourDrift(const BoardGrid& board, Point candidate, int size) {
  ForEachCell([&](int x, int y) {
    if (board[x][y] != CellComputer) return;
    const Step s = DriftNeighbour[(candidate.X + candidate.Y) % 5];
    const Point neighbour{x + s.dx, y + s.dy};
    if (IsEmpty(board, neighbour, size)) candidate = neighbour;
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

std::optional<Point> FillComputerGap(const BoardGrid& board, int size) { return FindGap(board, CellComputer, size); }

std::optional<Point> FillHumanGap(const BoardGrid& board, int size) { return FindGap(board, CellHuman, size); }

// Around a run, cells are named by their steps from its start: -1 and -2 are
// the 1st and 2nd cells before; for a three, 3 and 4 the 1st and 2nd after.

std::optional<Point> ExtendComputerThree(const BoardGrid& board, const TRunList& computerThrees, int size) {
  for (const RunEntry& run : computerThrees.Entries()) {
    const Point start{run.X, run.Y};
    const Point before1 = Along(start, run.Direction, -1);
    const Point before2 = Along(start, run.Direction, -2);
    const Point after1 = Along(start, run.Direction, 3);
    const Point after2 = Along(start, run.Direction, 4);
    if (!OnBoardOfSize(before2, size) || !OnBoardOfSize(after2, size)) continue;
    const int empty = IsEmpty(board, before1, size) + IsEmpty(board, before2, size) + IsEmpty(board, after1, size) +
                      IsEmpty(board, after2, size);
    if (empty < 3) continue;
    return IsEmpty(board, before1, size) ? before1 : after1;
  }
  return std::nullopt;
}

std::optional<Point> BlockHumanThree(const BoardGrid& board, const TRunList& humanThrees, int size) {
  for (const RunEntry& run : humanThrees.Entries()) {
    const Point start{run.X, run.Y};
    const Point before1 = Along(start, run.Direction, -1);
    const Point after1 = Along(start, run.Direction, 3);
    if (IsEmpty(board, before1, size) && IsEmpty(board, after1, size)) return before1;
  }
  return std::nullopt;
}

std::optional<Point> ExtendComputerTwo(const BoardGrid& board, const TRunList& computerTwos, int size) {
  for (const RunEntry& run : computerTwos.Entries()) {
    const Point start{run.X, run.Y};
    const Point before1 = Along(start, run.Direction, -1);
    const Point after1 = Along(start, run.Direction, 2);
    if (IsEmpty(board, before1, size)) return before1;
    if (IsEmpty(board, after1, size)) return after1;
  }
  return std::nullopt;
}

std::optional<Point> ComputerMove(const BoardGrid& board, CellCode colour, TRandom& random, const TGameRules& rules) {
  const int size = rules.Size;
  // The board as the steps read it, the side played as CellComputer: as it
  // is for white, exchanged once for black.
  BoardGrid exchanged;
  const BoardGrid& own = colour == CellComputer ? board : (exchanged = Swapped(board));
  TRunLists lists;  // empty at the start of every move

  const std::optional<Point> fallback = DefaultMove(own, random, size);
  if (!fallback) return std::nullopt;  // the board is full
  Point candidate = NeighbourDrift(own, *fallback, size);
  CollectRuns(own, lists);

  const bool restricted = rules.Rule == TRule::Renju && colour == CellBlack;
  const auto allowed = [&](Point p) { return !restricted || ForbiddenKind(board, size, p) == TForbidden::None; };
  // Each rule in turn while none has given a cell the computer may take.
  std::optional<Point> chosen;
  const auto consider = [&](auto&& rule) {
    if (chosen) return;
    const std::optional<Point> cell = rule();
    if (cell && allowed(*cell)) chosen = cell;
  };

  consider([&] { return FirstWinningCell(board, rules, colour); });
  consider([&] { return FirstWinningCell(board, rules, Opponent(colour)); });
  consider([&] { return FillComputerGap(own, size); });
  consider([&] { return FillHumanGap(own, size); });
  consider([&] { return ExtendComputerThree(own, lists.ComputerThrees, size); });
  consider([&] { return BlockHumanThree(own, lists.HumanThrees, size); });
  consider([&] { return ExtendComputerTwo(own, lists.ComputerTwos, size); });
  if (chosen) return chosen;
  if (allowed(candidate)) return candidate;
  // The nearest allowed cell; with none at all the candidate, whose loss the
  // rules decide.
  return NearestAllowed(board, candidate, size, allowed).value_or(candidate);
}

}  // namespace tavrin
