// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "game/rules.h"

#include <array>

namespace tavrin {

namespace {

struct TRuleNames {
  TRule Rule;
  std::string_view Name;
};

constexpr std::array<TRuleNames, 3> RuleNames = {{
    {TRule::Freestyle, "freestyle"},
    {TRule::Standard, "standard"},
    {TRule::Renju, "renju"},
}};

// What a cell off the board reads as: neither empty nor a stone of either
// side, like a stone of the other side.
constexpr CellCode OffBoard = 3;

// A board of one size on which the renju checks put trial stones of black
// and lift them again. All the shapes are read along one line through a
// stone: its run is the unbroken row of black stones through it, and the
// run's two ends are the cells just past it on either side.
class TLines {
 public:
  TLines(const BoardGrid& board, int size) : board_(board), size_(size) {}

  int Size() const { return size_; }

  CellCode At(Point p) const { return OnBoardOfSize(p, size_) ? board_[p.X][p.Y] : OffBoard; }

  // The stones of black in an unbroken row through p along d, p counted as
  // one whatever it holds.
  int Run(Point p, Direction d) const {
    return RunThrough(p, d, [&](Point q) { return At(q) == CellBlack; });
  }

  // The cell past the run through p along d: sign 1 forwards, -1 backwards.
  Point End(Point p, Direction d, int sign) const {
    return Along(p, d, sign * (Count(p, d, sign) + 1));
  }

  // Whether one black stone on the empty cell q gives exactly five along d.
  bool FiveAt(Point q, Direction d) const { return At(q) == CellEmpty && Run(q, d) == 5; }

  void Clear(Point p) { board_[p.X][p.Y] = CellEmpty; }

  // A black stone on p while the object lives, lifted again after.
  class TTrial {
   public:
    TTrial(TLines& lines, Point p) : lines_(lines), p_(p) { lines_.board_[p.X][p.Y] = CellBlack; }
    ~TTrial() { lines_.Clear(p_); }
    TTrial(const TTrial&) = delete;
    TTrial& operator=(const TTrial&) = delete;

   private:
    TLines& lines_;
    Point p_;
  };

 private:
  // The black stones that follow p along d in the direction of `sign`.
  int Count(Point p, Direction d, int sign) const {
    int n = 0;
    while (At(Along(p, d, sign * (n + 1))) == CellBlack) ++n;
    return n;
  }

  BoardGrid board_;
  int size_;
};

// The four lines FindFive tries through a stone, in the order it tries them.
constexpr std::array<Direction, 4> FiveCheckOrder = {DirEast, DirSouth, DirSouthWest, DirSouthEast};

// Whether `middle` is the middle stone of five of its code along d, all five
// on 20 lines.
bool IsFiveAround(const BoardGrid& board, Point middle, Direction d) {
  if (!OnBoard(Along(middle, d, -2)) || !OnBoard(Along(middle, d, 2))) return false;
  const CellCode code = board[middle.X][middle.Y];
  for (int k : {-2, -1, 1, 2}) {
    const Point p = Along(middle, d, k);
    if (board[p.X][p.Y] != code) return false;
  }
  return true;
}

TForbidden ForbiddenOn(TLines& lines, Point p);

// Whether a black stone on p has black stones enough around it for a
// forbidden shape: two lines with two or more black stones each within five
// points of p (a double three, a double four across two lines), or one line
// with four or more (an overline, a double four along one line). Each side
// of a line is read up to its first white stone or the edge. Most empty
// points of a game have not, and are done with here.
bool CanBeForbidden(const TLines& lines, Point p) {
  int lines2 = 0;
  for (Direction d : AllDirections) {
    int black = 0;
    for (int sign : {-1, 1}) {
      for (int k = 1; k <= 5; ++k) {
        const CellCode c = lines.At(Along(p, d, sign * k));
        if (c == CellBlack) ++black;
        else if (c != CellEmpty) break;
      }
    }
    if (black >= 4) return true;
    if (black >= 2 && ++lines2 == 2) return true;
  }
  return false;
}

// The fours along d of the black stone on p: the ends of its run on which
// one more stone makes exactly five. Two such ends of one run of four are a
// single straight four; two ends of a shorter run (X.XXX.X, XX.XX.XX) are
// two fours in one line.
int FoursAlong(const TLines& lines, Point p, Direction d) {
  int fours = 0;
  for (int sign : {-1, 1}) {
    if (lines.FiveAt(lines.End(p, d, sign), d)) ++fours;
  }
  if (fours == 2 && lines.Run(p, d) == 4) return 1;
  return fours;
}

// Whether the black stones along d through p are a straight four: four in a
// row whose two ends each make exactly five.
bool IsStraightFour(const TLines& lines, Point p, Direction d) {
  return lines.Run(p, d) == 4 && lines.FiveAt(lines.End(p, d, -1), d) &&
         lines.FiveAt(lines.End(p, d, 1), d);
}

// Whether a black stone on the empty point q makes exactly five in any line.
bool FiveAnywhere(const TLines& lines, Point q) {
  for (Direction d : AllDirections) {
    if (lines.FiveAt(q, d)) return true;
  }
  return false;
}

// Whether the black stone on p makes a three along d: an end of its run on
// which one more stone makes a straight four, and is allowed there. A stone
// that makes five on another line wins instead of making the straight four,
// and does not count. A straight four through p is an unbroken row through
// p, so only the two ends of p's run can make it.
bool ThreeAlong(TLines& lines, Point p, Direction d) {
  for (int sign : {-1, 1}) {
    const Point q = lines.End(p, d, sign);
    if (lines.At(q) != CellEmpty || FiveAnywhere(lines, q)) continue;
    bool straight;
    {
      TLines::TTrial stone(lines, q);
      straight = IsStraightFour(lines, q, d);
    }
    if (straight && ForbiddenOn(lines, q) == TForbidden::None) return true;
  }
  return false;
}

// The renju check of a black stone on the empty point p; the board is left
// as it was.
TForbidden ForbiddenOn(TLines& lines, Point p) {
  if (!CanBeForbidden(lines, p)) return TForbidden::None;
  TLines::TTrial stone(lines, p);
  bool overline = false;
  for (Direction d : AllDirections) {
    const int run = lines.Run(p, d);
    if (run == 5) return TForbidden::None;
    if (run > 5) overline = true;
  }
  if (overline) return TForbidden::Overline;
  int fours = 0;
  for (Direction d : AllDirections) fours += FoursAlong(lines, p, d);
  if (fours >= 2) return TForbidden::DoubleFour;
  // No line holds both a four and a three through the stone, so every line
  // is tried for a three.
  int threes = 0;
  for (Direction d : AllDirections) {
    if (ThreeAlong(lines, p, d) && ++threes == 2) return TForbidden::DoubleThree;
  }
  return TForbidden::None;
}

}  // namespace

std::optional<TRule> RuleOfCode(int code) {
  for (const TRuleNames& r : RuleNames) {
    if (RuleCode(r.Rule) == code) return r.Rule;
  }
  return std::nullopt;
}

std::string_view RuleName(TRule rule) {
  for (const TRuleNames& r : RuleNames) {
    if (r.Rule == rule) return r.Name;
  }
  return {};
}

std::optional<TRule> RuleOfName(std::string_view name) {
  for (const TRuleNames& r : RuleNames) {
    if (r.Name == name) return r.Rule;
  }
  return std::nullopt;
}

int UsualBoardSize(TRule rule) { return rule == TRule::Freestyle ? BoardSize : MinBoardSize; }

bool RunWins(TRule rule, CellCode code, int length) {
  switch (rule) {
    case TRule::Freestyle: return length >= 5;
    case TRule::Standard: return length == 5;
    case TRule::Renju: return code == CellWhite ? length >= 5 : length == 5;
  }
  return false;
}

BoardGrid Swapped(const BoardGrid& board) {
  BoardGrid swapped = board;
  for (auto& column : swapped)
    for (CellCode& code : column)
      if (code != CellEmpty) code = code == CellBlack ? CellWhite : CellBlack;
  return swapped;
}

bool MakesFive(const BoardGrid& board, int x, int y, CellCode code) {
  return MakesFive(Point{x, y}, [&](Point q) { return OnBoard(q) && board[q.X][q.Y] == code; });
}

bool MakesWin(const BoardGrid& board, const TGameRules& rules, Point p, CellCode code) {
  // The chain asks this of every empty cell: one comparison a coordinate, a
  // negative one wrapping past the size.
  const auto size = static_cast<unsigned>(rules.Size);
  const auto holds = [&](Point q) {
    return static_cast<unsigned>(q.X) < size && static_cast<unsigned>(q.Y) < size && board[q.X][q.Y] == code;
  };
  for (Direction d : AllDirections) {
    // No rule wins with fewer than five.
    const int run = RunThrough(p, d, holds);
    if (run >= 5 && RunWins(rules.Rule, code, run)) return true;
  }
  return false;
}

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
  if (IsClassic(rules)) return FindFive(board);
  std::optional<FiveLine> found;
  ForEachCell([&](int x, int y) {
    const CellCode code = board[x][y];
    if (code == CellEmpty || !OnBoardOfSize({x, y}, rules.Size)) return false;
    const auto holds = [&](Point q) { return OnBoardOfSize(q, rules.Size) && board[q.X][q.Y] == code; };
    for (Direction d : FiveCheckOrder) {
      // Each row once, from its first stone.
      if (holds(Along({x, y}, d, -1))) continue;
      if (RunWins(rules.Rule, code, RunThrough({x, y}, d, holds))) {
        found = FiveLine{{x, y}, d, code};
        return true;
      }
    }
    return false;
  });
  return found;
}

std::optional<TMessageId> ForbiddenMessage(TForbidden kind) {
  switch (kind) {
    case TForbidden::None: return std::nullopt;
    case TForbidden::DoubleThree: return TMessageId::ForbiddenDoubleThree;
    case TForbidden::DoubleFour: return TMessageId::ForbiddenDoubleFour;
    case TForbidden::Overline: return TMessageId::ForbiddenOverline;
  }
  return std::nullopt;
}

TForbidden ForbiddenKind(const BoardGrid& board, int size, Point p) {
  TLines lines(board, size);
  if (lines.At(p) != CellEmpty) return TForbidden::None;
  return ForbiddenOn(lines, p);
}

TForbidden KindAmong(const std::vector<TForbiddenPoint>& points, Point p) {
  for (const TForbiddenPoint& point : points)
    if (point.At == p) return point.Kind;
  return TForbidden::None;
}

bool HasEmptyCellOfSize(const BoardGrid& board, int size) {
  return ForEachCell([&](int x, int y) { return board[x][y] == CellEmpty && OnBoardOfSize({x, y}, size); });
}

std::vector<TForbiddenPoint> ForbiddenPoints(const BoardGrid& board, int size) {
  TLines lines(board, size);
  std::vector<TForbiddenPoint> points;
  for (int x = 0; x < lines.Size(); ++x) {
    for (int y = 0; y < lines.Size(); ++y) {
      if (lines.At({x, y}) != CellEmpty) continue;
      const TForbidden kind = ForbiddenOn(lines, {x, y});
      if (kind != TForbidden::None) points.push_back({{x, y}, kind});
    }
  }
  return points;
}

TMoveOutcome JudgeMove(const BoardGrid& board, int size, TRule rule, Point p, CellCode code) {
  TLines lines(board, size);
  if (lines.At(p) != CellEmpty && lines.At(p) != code) return {};
  if (MakesWin(board, {rule, size}, p, code)) return {TMoveResult::Win, TForbidden::None};
  if (rule != TRule::Renju || code != CellBlack) return {};
  lines.Clear(p);
  const TForbidden kind = ForbiddenOn(lines, p);
  if (kind == TForbidden::None) return {};
  return {TMoveResult::Forbidden, kind};
}

}  // namespace tavrin
