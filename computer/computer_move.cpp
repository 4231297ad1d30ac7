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

// Tries a stone of `code` on every empty cell in scan order and asks
// CheckFive whether the board then holds five. Every trial stone is taken off
// again before the next cell.
std::optional<Point> FirstCellMakingFive(TGameState& game, CellCode code, int size) {
  BoardGrid& board = game.Board;
  // On a board without five a trial finds one exactly when the trial stone
  // stands in it, which MakesFive tells without a whole-board scan.
  const bool fiveBefore = FindFive(board).has_value();
  std::optional<Point> found;
  ForEachCell([&](int x, int y) {
    if (board[x][y] != CellEmpty || !OnBoardOfSize({x, y}, size)) return false;
    if (!fiveBefore && !MakesFive(board, x, y, code)) return false;
    board[x][y] = code;
    const bool five = game.CheckFive(false);
    board[x][y] = CellEmpty;
    if (five) found = Point{x, y};
    return five;
  });
  return found;
}

// The stones of `code` in a row through p along d, p counted as one.
int RunThrough(const BoardGrid& board, Point p, Direction d, CellCode code, int size) {
  int run = 1;
  for (int sign : {-1, 1})
    for (int k = 1; Holds(board, Along(p, d, sign * k), code, size); ++k) ++run;
  return run;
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

std::optional<Point> FirstWinningCell(const BoardGrid& board, CellCode code, int size, bool exact) {
  std::optional<Point> found;
  ForEachCell([&](int x, int y) {
    if (!IsEmpty(board, {x, y}, size)) return false;
    for (Direction d : AllDirections) {
      const int run = RunThrough(board, {x, y}, d, code, size);
      if (exact ? run == 5 : run >= 5) {
        found = Point{x, y};
        return true;
      }
    }
    return false;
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

std::optional<Point> CompleteFive(TGameState& game) {
  return FirstCellMakingFive(game, CellComputer, BoardSize);
}

std::optional<Point> BlockFive(TGameState& game) { return FirstCellMakingFive(game, CellHuman, BoardSize); }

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

std::optional<Point> ComputerMove(TGameState& game, TRandom& random, const TGameRules& rules, CellCode colour) {
  BoardGrid& board = game.Board;
  const int size = rules.Size;
  TRunLists lists;  // empty at the start of every move

  const std::optional<Point> fallback = DefaultMove(board, random, size);
  if (!fallback) return std::nullopt;  // the board is full
  Point candidate = NeighbourDrift(board, *fallback, size);
  CollectRuns(board, lists);

  // Black under renju: the forbidden points, read on the board in its own
  // colours (the computer's stones are black there).
  const bool restricted = rules.Rule == TRule::Renju && colour == CellBlack;
  BoardGrid coloured{};
  if (restricted)
    ForEachCell([&](int x, int y) {
      const CellCode c = board[x][y];
      coloured[x][y] = c == CellComputer ? CellBlack : c == CellHuman ? CellWhite : CellEmpty;
    });
  const auto allowed = [&](Point p) { return !restricted || ForbiddenKind(coloured, size, p) == TForbidden::None; };
  // Each rule in turn while none has given a cell the computer may take.
  std::optional<Point> chosen;
  const auto consider = [&](auto&& rule) {
    if (chosen) return;
    const std::optional<Point> cell = rule();
    if (cell && allowed(*cell)) chosen = cell;
  };

  const bool exactOwn = rules.Rule == TRule::Standard || restricted;
  const bool exactOther = rules.Rule == TRule::Standard || (rules.Rule == TRule::Renju && colour == CellWhite);
  // Today's game takes the record-keeping way; the others need exactly five
  // or a smaller board.
  const bool plain = rules.Rule == TRule::Freestyle && size == BoardSize;
  consider([&] { return plain ? CompleteFive(game) : FirstWinningCell(board, CellComputer, size, exactOwn); });
  consider([&] { return plain ? BlockFive(game) : FirstWinningCell(board, CellHuman, size, exactOther); });
  consider([&] { return FillComputerGap(board, size); });
  consider([&] { return FillHumanGap(board, size); });
  consider([&] { return ExtendComputerThree(board, lists.ComputerThrees, size); });
  consider([&] { return BlockHumanThree(board, lists.HumanThrees, size); });
  consider([&] { return ExtendComputerTwo(board, lists.ComputerTwos, size); });
  if (chosen) {
    candidate = *chosen;
  } else if (!allowed(candidate)) {
    // No allowed cell at all: the candidate, whose loss the rules decide.
    candidate = NearestAllowed(board, candidate, size, allowed).value_or(candidate);
  }

  board[candidate.X][candidate.Y] = CellComputer;
  return candidate;
}

}  // namespace tavrin
