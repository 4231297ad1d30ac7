// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Plays the computer's move on many positions from real games and compares
// it with a plain, literal reading of the rules, written out again here:
// every trial runs a full five-in-a-row scan, every bound comes from a table,
// every run is appended to the first free slot of a fixed list.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "computer/computer_move.h"
#include "game/rules.h"
#include "computer/tests/position.h"

namespace tavrin {
namespace {

using testing::TRangeLog;

namespace reference {

// Coordinates x, y allowed by a bound: xLo <= x <= xHi and yLo <= y <= yHi.
struct Bound {
  int XLo = 0, XHi = 19, YLo = 0, YHi = 19;
  bool Holds(int x, int y) const { return XLo <= x && x <= XHi && YLo <= y && y <= YHi; }
};
struct Offset {
  int DX, DY;
};

struct Entry {
  std::int32_t X = 0, Y = 0;
  std::uint8_t Direction = 0;  // 0: free slot
};
using List = std::array<Entry, 1001>;

void Append(List& list, int x, int y, std::uint8_t direction) {
  for (Entry& slot : list) {
    if (slot.Direction == 0) {
      slot = {x, y, direction};
      return;
    }
  }
}

// Steps of directions 1 (east), 2 (south-east), 3 (south), 4 (south-west).
constexpr Offset DirStep[5] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

struct Chooser {
  BoardGrid B{};
  Point WinStart;
  std::uint8_t WinDirection = 0;
  std::uint8_t Winner = 0;
  int CX = 0, CY = 0;  // Candidate
  int Rule = -1;       // the step that decided: 1..7 in chain order, 0 for the default
  List ComputerTwos, ComputerThrees, HumanThrees;

  bool Found(std::uint8_t c, int x, int y, std::uint8_t d) {
    Winner = c;
    WinStart = {x, y};
    WinDirection = d;
    return true;
  }

  bool CheckFive() {
    for (int x = 0; x <= 19; ++x) {
      for (int y = 0; y <= 19; ++y) {
        const std::uint8_t c = B[x][y];
        if (c == 0) continue;
        if (2 <= x && x <= 17 && B[x - 2][y] == c && B[x - 1][y] == c && B[x + 1][y] == c && B[x + 2][y] == c)
          return Found(c, x - 2, y, 1);
        if (2 <= y && y <= 17 && B[x][y - 2] == c && B[x][y - 1] == c && B[x][y + 1] == c && B[x][y + 2] == c)
          return Found(c, x, y - 2, 3);
        if (2 <= x && x <= 17 && 2 <= y && y <= 17 && B[x - 2][y + 2] == c && B[x - 1][y + 1] == c &&
            B[x + 1][y - 1] == c && B[x + 2][y - 2] == c)
          return Found(c, x + 2, y - 2, 4);
        if (2 <= x && x <= 17 && 2 <= y && y <= 17 && B[x - 2][y - 2] == c && B[x - 1][y - 1] == c &&
            B[x + 1][y + 1] == c && B[x + 2][y + 2] == c)
          return Found(c, x - 2, y - 2, 2);
      }
    }
    return false;
  }

  bool DefaultMove(TRandom& random) {
    bool centreHasRoom = false;
    for (int x = 5; x <= 14; ++x)
      for (int y = 5; y <= 14; ++y)
        if (B[x][y] == 0) centreHasRoom = true;
    if (centreHasRoom) {
      do {
        CX = random.Draw(10) + 5;
        CY = random.Draw(10) + 5;
      } while (B[CX][CY] != 0);
      return true;
    }
    int empty = 0;
    for (int x = 0; x <= 19; ++x)
      for (int y = 0; y <= 19; ++y)
        if (B[x][y] == 0) ++empty;
    if (empty == 0) return false;
    int r = random.Draw(empty);
    for (int x = 0; x <= 19; ++x)
      for (int y = 0; y <= 19; ++y)
        if (B[x][y] == 0 && r-- == 0) {
          CX = x;
          CY = y;
        }
    return true;
  }

  void NeighbourDrift() {
    for (int x = 0; x <= 19; ++x) {
      for (int y = 0; y <= 19; ++y) {
        if (B[x][y] != 2) continue;
        int nx = x, ny = y;
        bool bound = false;
        switch ((CX + CY) % 5) {
          case 0: nx = x + 1; bound = x <= 18; break;
          case 1: nx = x + 1; ny = y + 1; bound = x <= 18 && y <= 18; break;
          case 2: ny = y + 1; bound = y <= 18; break;
          case 3: nx = x - 1; bound = x >= 1; break;
          case 4: ny = y - 1; bound = y >= 1; break;
        }
        if (bound && B[nx][ny] == 0) {
          CX = nx;
          CY = ny;
        }
      }
    }
  }

  void CollectRuns() {
    // Whether S + d and S + 2d lie on the board, by direction.
    const Bound second[5] = {{}, {0, 18, 0, 19}, {0, 18, 0, 18}, {0, 19, 0, 18}, {1, 19, 0, 18}};
    const Bound third[5] = {{}, {0, 17, 0, 19}, {0, 17, 0, 17}, {0, 19, 0, 17}, {2, 19, 0, 17}};
    for (int x = 0; x <= 19; ++x) {
      for (int y = 0; y <= 19; ++y) {
        for (std::uint8_t d = 1; d <= 4; ++d) {
          const int x1 = x + DirStep[d].DX, y1 = y + DirStep[d].DY;
          const int x2 = x + 2 * DirStep[d].DX, y2 = y + 2 * DirStep[d].DY;
          if (B[x][y] == 2) {
            if (second[d].Holds(x, y) && B[x1][y1] == 2) {
              Append(ComputerTwos, x, y, d);
              if (third[d].Holds(x, y) && B[x2][y2] == 2) Append(ComputerThrees, x, y, d);
            }
          } else if (B[x][y] == 1) {
            if (second[d].Holds(x, y) && third[d].Holds(x, y) && B[x1][y1] == 1 && B[x2][y2] == 1)
              Append(HumanThrees, x, y, d);
          }
        }
      }
    }
  }

  bool Take(int x, int y) {
    CX = x;
    CY = y;
    return true;
  }

  bool TrialFive(std::uint8_t c) {
    for (int x = 0; x <= 19; ++x) {
      for (int y = 0; y <= 19; ++y) {
        if (B[x][y] != 0) continue;
        B[x][y] = c;
        const bool five = CheckFive();
        B[x][y] = 0;
        if (five) return Take(x, y);
      }
    }
    return false;
  }

  bool Gap(std::uint8_t c) {
    struct Pattern {
      Bound Anchor;
      Offset Empty[3];
      Offset Stone[2];
      Offset Chosen;
    };
    static constexpr Pattern patterns[8] = {
        {{1, 15, 0, 19}, {{-1, 0}, {2, 0}, {4, 0}}, {{1, 0}, {3, 0}}, {2, 0}},
        {{1, 15, 0, 19}, {{-1, 0}, {1, 0}, {4, 0}}, {{2, 0}, {3, 0}}, {1, 0}},
        {{1, 15, 1, 15}, {{-1, -1}, {2, 2}, {4, 4}}, {{1, 1}, {3, 3}}, {2, 2}},
        {{1, 15, 1, 15}, {{-1, -1}, {1, 1}, {4, 4}}, {{2, 2}, {3, 3}}, {1, 1}},
        {{0, 19, 1, 15}, {{0, -1}, {0, 2}, {0, 4}}, {{0, 1}, {0, 3}}, {0, 2}},
        {{0, 19, 1, 15}, {{0, -1}, {0, 1}, {0, 4}}, {{0, 2}, {0, 3}}, {0, 1}},
        {{4, 18, 1, 15}, {{1, -1}, {-2, 2}, {-4, 4}}, {{-1, 1}, {-3, 3}}, {-2, 2}},
        {{4, 18, 1, 15}, {{1, -1}, {-1, 1}, {-4, 4}}, {{-2, 2}, {-3, 3}}, {-1, 1}},
    };
    for (int x = 0; x <= 19; ++x) {
      for (int y = 0; y <= 19; ++y) {
        if (B[x][y] != c) continue;
        for (const Pattern& p : patterns) {
          if (!p.Anchor.Holds(x, y)) continue;
          bool fits = true;
          for (Offset o : p.Empty) fits = fits && B[x + o.DX][y + o.DY] == 0;
          for (Offset o : p.Stone) fits = fits && B[x + o.DX][y + o.DY] == c;
          if (fits) return Take(x + p.Chosen.DX, y + p.Chosen.DY);
        }
      }
    }
    return false;
  }

  bool Empty(const Bound& bound, int x, int y, Offset o) const {
    return bound.Holds(x, y) && B[x + o.DX][y + o.DY] == 0;
  }

  bool ExtendComputerThree() {
    struct Row {
      Bound Considered;
      Offset Before1, Before2, After1, After2;
    };
    const Row rows[5] = {{},
                         {{2, 15, 0, 19}, {-1, 0}, {-2, 0}, {3, 0}, {4, 0}},
                         {{2, 15, 2, 15}, {-1, -1}, {-2, -2}, {3, 3}, {4, 4}},
                         {{0, 19, 2, 15}, {0, -1}, {0, -2}, {0, 3}, {0, 4}},
                         {{4, 17, 2, 15}, {1, -1}, {2, -2}, {-3, 3}, {-4, 4}}};
    for (int slot = 0; slot <= 1000 && ComputerThrees[slot].Direction != 0; ++slot) {
      const Entry& e = ComputerThrees[slot];
      const Row& r = rows[e.Direction];
      if (!r.Considered.Holds(e.X, e.Y)) continue;
      const Bound any;
      const int empty = Empty(any, e.X, e.Y, r.Before1) + Empty(any, e.X, e.Y, r.Before2) +
                        Empty(any, e.X, e.Y, r.After1) + Empty(any, e.X, e.Y, r.After2);
      if (empty < 3) continue;
      if (Empty(any, e.X, e.Y, r.Before1)) return Take(e.X + r.Before1.DX, e.Y + r.Before1.DY);
      return Take(e.X + r.After1.DX, e.Y + r.After1.DY);
    }
    return false;
  }

  // A cell next to a run, with the bound under which it lies on the board.
  struct Side {
    Bound OnBoard;
    Offset Cell;
  };

  bool BlockHumanThree() {
    const Side before[5] = {{}, {{1, 19, 0, 19}, {-1, 0}}, {{1, 19, 1, 19}, {-1, -1}},
                            {{0, 19, 1, 19}, {0, -1}}, {{0, 18, 1, 19}, {1, -1}}};
    const Side after[5] = {{}, {{0, 16, 0, 19}, {3, 0}}, {{0, 16, 0, 16}, {3, 3}},
                           {{0, 19, 0, 16}, {0, 3}}, {{3, 19, 0, 16}, {-3, 3}}};
    for (int slot = 0; slot <= 1000 && HumanThrees[slot].Direction != 0; ++slot) {
      const Entry& e = HumanThrees[slot];
      const Side& b = before[e.Direction];
      const Side& a = after[e.Direction];
      if (Empty(b.OnBoard, e.X, e.Y, b.Cell) && Empty(a.OnBoard, e.X, e.Y, a.Cell))
        return Take(e.X + b.Cell.DX, e.Y + b.Cell.DY);
    }
    return false;
  }

  bool ExtendComputerTwo() {
    const Side before[5] = {{}, {{1, 19, 0, 19}, {-1, 0}}, {{1, 19, 1, 19}, {-1, -1}},
                            {{0, 19, 1, 19}, {0, -1}}, {{0, 18, 1, 19}, {1, -1}}};
    const Side after[5] = {{}, {{0, 17, 0, 19}, {2, 0}}, {{0, 17, 0, 17}, {2, 2}},
                           {{0, 19, 0, 17}, {0, 2}}, {{2, 19, 0, 17}, {-2, 2}}};
    for (int slot = 0; slot <= 1000 && ComputerTwos[slot].Direction != 0; ++slot) {
      const Entry& e = ComputerTwos[slot];
      const Side& b = before[e.Direction];
      const Side& a = after[e.Direction];
      if (Empty(b.OnBoard, e.X, e.Y, b.Cell)) return Take(e.X + b.Cell.DX, e.Y + b.Cell.DY);
      if (Empty(a.OnBoard, e.X, e.Y, a.Cell)) return Take(e.X + a.Cell.DX, e.Y + a.Cell.DY);
    }
    return false;
  }

  // The whole chain; false when no stone can be placed.
  bool ComputerMove(TRandom& random) {
    for (List* list : {&ComputerTwos, &ComputerThrees, &HumanThrees})
      for (Entry& slot : *list) slot.Direction = 0;
    if (!DefaultMove(random)) return false;
    NeighbourDrift();
    CollectRuns();
    Rule = TrialFive(2)              ? 1
           : TrialFive(1)            ? 2
           : Gap(2)                  ? 3
           : Gap(1)                  ? 4
           : ExtendComputerThree()   ? 5
           : BlockHumanThree()       ? 6
           : ExtendComputerTwo()     ? 7
                                     : 0;
    B[CX][CY] = 2;
    return true;
  }
};

}  // namespace reference

// Seeded draws that remember what they handed out.
class TLoggedRandom final : public TRandom {
 public:
  explicit TLoggedRandom(std::uint32_t seed) : engine_(seed) {}
  int Draw(int n) override {
    const int value = static_cast<int>(engine_() % static_cast<std::uint32_t>(n));
    Values.push_back(value);
    Ranges.push_back(n);
    return value;
  }
  std::vector<int> Values;
  std::vector<int> Ranges;

 private:
  std::mt19937 engine_;
};

std::string Picture(const BoardGrid& board) {
  std::string s;
  for (int y = 0; y < BoardSize; ++y) {
    for (int x = 0; x < BoardSize; ++x) s += ".XO"[board[x][y]];
    s += '\n';
  }
  return s;
}

// Which step of the chain decided, over many moves: 0 the default cell, 1..7
// the rules in chain order; and how often the centre square was full.
struct Tally {
  std::array<int, 8> ByRule{};
  int CentreFull = 0;
  int CentreFullByDefault = 0;  // the default cell was drawn among all empty cells
  int Moves = 0;
};

bool CentreIsFull(const BoardGrid& board) {
  for (int x = 5; x <= 14; ++x)
    for (int y = 5; y <= 14; ++y)
      if (board[x][y] == CellEmpty) return false;
  return true;
}

// Plays one computer move on `board`, the computer's stones CellComputer,
// and checks it against the reference. Returns false once a check failed, so
// that a broken run stops early.
bool MoveMatchesReference(BoardGrid& board, std::uint32_t drawSeed, Tally& tally) {
  const BoardGrid before = board;
  reference::Chooser ref;
  ref.B = before;

  TLoggedRandom draws(drawSeed);
  const std::optional<Point> move = ComputerMove(before, CellComputer, draws);
  TScriptedRandom script(draws.Values);
  TRangeLog refDraws(script);
  const bool refPlaced = ref.ComputerMove(refDraws);

  const int empty = testing::CountCells(before, CellEmpty);
  const Point cell = move.value_or(Point{-1, -1});
  if (move) {
    EXPECT_EQ(before[cell.X][cell.Y], CellEmpty);
    board[cell.X][cell.Y] = CellComputer;
  }

  EXPECT_EQ(move.has_value(), empty > 0);
  EXPECT_EQ(move.has_value(), refPlaced);
  EXPECT_EQ(board, ref.B) << "chosen (" << cell.X << ", " << cell.Y << "), reference (" << ref.CX << ", "
                          << ref.CY << ")";
  EXPECT_TRUE(script.Exhausted()) << "the reference drew " << script.Used() << " of " << draws.Values.size();
  EXPECT_EQ(refDraws.Ranges, draws.Ranges);
  if (refPlaced && (ref.Rule == 1 || ref.Rule == 2)) {
    // The five of the reference's deciding trial, as its own scan recorded
    // it: the one FindFive finds with that trial stone.
    BoardGrid trial = before;
    trial[ref.CX][ref.CY] = ref.Rule == 1 ? CellComputer : CellHuman;
    EXPECT_EQ(FindFive(trial), (FiveLine{ref.WinStart, ref.WinDirection, ref.Winner}));
  }
  if (refPlaced) ++tally.ByRule[ref.Rule];
  tally.CentreFull += CentreIsFull(before);
  tally.CentreFullByDefault += CentreIsFull(before) && refPlaced && ref.Rule == 0;
  ++tally.Moves;
  const bool ok = !::testing::Test::HasFailure();
  if (!ok) ADD_FAILURE() << "position before the move (X human, O computer):\n" << Picture(before);
  return ok;
}

// Whether a stone of `code` on the empty cell (x, y) would stand in five or
// more of its code along some line.
bool WouldMakeFive(const BoardGrid& board, int x, int y, CellCode code) {
  for (Direction d : AllDirections) {
    int run = 1;
    for (int sign : {-1, 1}) {
      for (Point p = Along({x, y}, d, sign); OnBoard(p) && board[p.X][p.Y] == code; p = Along(p, d, sign)) ++run;
    }
    if (run >= 5) return true;
  }
  return false;
}

// The positions are only worth their count if they reach every step.
void ExpectEveryStepDecided(const Tally& t) {
  for (int rule = 0; rule < 8; ++rule) EXPECT_GT(t.ByRule[rule], 0) << "step " << rule << " never decided";
}

void Report(const Tally& t) {
  std::printf("%d moves; decided by the default %d, by rules 1-7:", t.Moves, t.ByRule[0]);
  for (int rule = 1; rule < 8; ++rule) std::printf(" %d", t.ByRule[rule]);
  std::printf("; centre full %d, of them decided by the default %d\n", t.CentreFull, t.CentreFullByDefault);
}

class ReferenceTest : public ::testing::TestWithParam<std::uint32_t> {};

// Whole games of the computer against itself, from a few random opening
// stones: before each move the side to move is made the computer's code.
TEST_P(ReferenceTest, SelfPlayGames) {
  std::mt19937 rng(GetParam());
  Tally tally;
  for (int gameNo = 0; gameNo < 25; ++gameNo) {
    BoardGrid board{};
    const int opening = static_cast<int>(rng() % 8);
    CellCode toMove = CellHuman;
    for (int i = 0; i < opening; ++i) {
      // Openings stay inside columns and rows 2..17.
      int x, y;
      do {
        x = 2 + static_cast<int>(rng() % 16);
        y = 2 + static_cast<int>(rng() % 16);
      } while (board[x][y] != CellEmpty);
      board[x][y] = toMove;
      toMove = static_cast<CellCode>(3 - toMove);
    }
    while (!FindFive(board)) {
      if (toMove == CellHuman) board = Swapped(board);
      const bool full = testing::CountCells(board, CellEmpty) == 0;
      if (!MoveMatchesReference(board, static_cast<std::uint32_t>(rng()), tally)) return;
      if (toMove == CellHuman) board = Swapped(board);
      if (full) break;
      toMove = static_cast<CellCode>(3 - toMove);
    }
  }
  Report(tally);
  ExpectEveryStepDecided(tally);
}

// Whether a stone of `code` on (x, y) would leave some empty cell on one of
// its lines on which a further stone of `code` makes five.
bool OpensFive(BoardGrid board, int x, int y, CellCode code) {
  board[x][y] = code;
  for (Direction d : AllDirections) {
    for (int k = -4; k <= 4; ++k) {
      const Point q = Along({x, y}, d, k);
      if (OnBoard(q) && board[q.X][q.Y] == CellEmpty && WouldMakeFive(board, q.X, q.Y, code)) return true;
    }
  }
  return false;
}

// Random positions without five, from nearly empty to nearly full, with the
// two sides' counts as alternate play leaves them. Half of them may hold
// fours; the others are quiet (no cell completes five for either side), so
// that the later rules and the default cell decide. Half of each kind fill
// the centre square first, so that the default move has to look beyond it.
TEST_P(ReferenceTest, DenseRandomPositions) {
  std::mt19937 rng(GetParam() ^ 0x5eed5eedu);
  Tally tally;
  for (int i = 0; i < 300; ++i) {
    BoardGrid board{};
    const bool quiet = i % 4 >= 2;
    bool centreFirst = i % 2 == 1;
    const int stones = static_cast<int>(rng() % 401);
    CellCode toMove = CellHuman;
    for (int placed = 0; placed < stones; ++placed) {
      // A random allowed cell: first by a few blind draws, then from the
      // list of all allowed cells; stop when there is none.
      const bool inCentre = centreFirst && !CentreIsFull(board);
      auto allowed = [&](int x, int y) {
        return board[x][y] == CellEmpty && (!inCentre || (5 <= x && x <= 14 && 5 <= y && y <= 14)) &&
               !WouldMakeFive(board, x, y, toMove) && !(quiet && OpensFive(board, x, y, toMove));
      };
      const int low = inCentre ? 5 : 0, span = inCentre ? 10 : 20;
      int x = -1, y = -1;
      for (int tries = 0; tries < 50 && (x < 0 || !allowed(x, y)); ++tries) {
        x = low + static_cast<int>(rng() % span);
        y = low + static_cast<int>(rng() % span);
      }
      if (!allowed(x, y)) {
        std::vector<Point> cells;
        ForEachCell([&](int cx, int cy) {
          if (allowed(cx, cy)) cells.push_back({cx, cy});
        });
        if (cells.empty() && inCentre) {
          centreFirst = false;  // the centre cannot be filled: go on anywhere
          --placed;
          continue;
        }
        if (cells.empty()) break;
        const Point p = cells[rng() % cells.size()];
        x = p.X;
        y = p.Y;
      }
      board[x][y] = toMove;
      toMove = static_cast<CellCode>(3 - toMove);
    }
    if (toMove == CellHuman) board = Swapped(board);
    if (!MoveMatchesReference(board, static_cast<std::uint32_t>(rng()), tally)) return;
  }
  Report(tally);
  ExpectEveryStepDecided(tally);
  EXPECT_GT(tally.CentreFull, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReferenceTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
}  // namespace tavrin
