// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search/searcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "search/tests/diagram.h"
#include "search/tests/forced_wins.h"
#include "game/game_state.h"
#include "search/position.h"
#include "game/random.h"
#include "search/threats.h"

namespace tavrin {
namespace {

using testing::Diagram;

constexpr std::size_t SmallTable = std::size_t{1} << 20;
constexpr TSearchLimits Quick{0, 20'000};

// The searcher plays both sides from `board`, `side` to move, until a five
// or `plies` moves; returns the side that made five, or CellEmpty.
CellCode PlayOut(BoardGrid board, CellCode side, int plies) {
  TSearcher searcher(SmallTable, 3);
  for (int i = 0; i < plies && HasEmptyCell(board); ++i) {
    const Point move = searcher.Search(board, side, Quick).Move;
    EXPECT_EQ(board[move.X][move.Y], CellEmpty);
    if (board[move.X][move.Y] != CellEmpty) return CellEmpty;
    board[move.X][move.Y] = side;
    if (const auto five = FindFive(board)) return five->Code;
    side = Opponent(side);
  }
  return CellEmpty;
}

bool HasVcf(const BoardGrid& board, CellCode attacker) {
  TPosition position;
  position.SetBoard(board);
  TSearchBudget budget;
  const std::atomic<bool> stop{false};
  budget.Start(2'000'000, 0, &stop);
  TThreatCache cache(1 << 16);
  return TThreatSearch(position, budget, cache).Vcf(attacker, 30);
}

TEST(Searcher, TakesTheTacticalMoveOfEveryPositionForBothColours) {
  struct TCase {
    const char* Name;
    BoardGrid Board;  // black to move
    std::vector<Point> Moves;  // the moves that are right
    bool ForcedWin;
  };
  const TCase cases[] = {
      {"a five before blocking", Diagram(8, {
           "....XXXX............",
           "....................",
           "...OOOO.............",
       }), {{8, 8}, {3, 8}}, true},
      {"a block of a four before an open three", Diagram(8, {
           ".....XXX............",
           "....................",
           "...OOOOX............",
       }), {{2, 10}}, false},
      {"a five on the board's edge", Diagram(0, {
           "XXX.X...............",
           "OOO.................",
           "O...................",
       }), {{3, 0}}, true},
      {"an open four before blocking a three", Diagram(8, {
           "......XXX...........",
           "....................",
           "....OOO.............",
       }), {{5, 8}, {9, 8}}, true},
      {"a block of an open three", Diagram(8, {
           ".....OOO............",
           "........X...........",
           "..........X.........",
       }), {{4, 8}, {8, 8}}, false},
      {"two fours at once", Diagram(6, {
           "....O...............",
           ".....X..............",
           "......X.............",
           ".......X............",
           "....OXXX............",
       }), {{8, 10}}, true},
  };
  // A bonus for variety far above any evaluation changes none of them.
  for (const int variety : {0, 400'000}) {
    for (const TCase& c : cases) {
      for (CellCode side : {CellBlack, CellWhite}) {
        const BoardGrid board = side == CellBlack ? c.Board : Swapped(c.Board);
        TSearcher searcher(SmallTable, 11);
        TSearchLimits limits = Quick;
        limits.Variety = variety;
        const TSearchResult result = searcher.Search(board, side, limits);
        EXPECT_NE(std::find(c.Moves.begin(), c.Moves.end(), result.Move), c.Moves.end())
            << c.Name << " side " << int(side) << " variety " << variety << ": played " << result.Move.X << ","
            << result.Move.Y;
        EXPECT_EQ(result.ForcedWin, c.ForcedWin) << c.Name << " side " << int(side) << " variety " << variety;
      }
    }
  }
}

// Every ladder is won, for either colour: the searcher's first move starts
// a win that it then plays out against its own best defence.
TEST(Searcher, FindsAndPlaysOutEveryWinByFours) {
  for (const auto& win : testing::ForcedWins()) {
    for (CellCode side : {CellBlack, CellWhite}) {
      const BoardGrid board = side == CellBlack ? win.Board : Swapped(win.Board);
      TSearcher searcher(SmallTable, 5);
      const TSearchResult result = searcher.Search(board, side, Quick);
      EXPECT_TRUE(result.ForcedWin) << win.Name;
      EXPECT_GT(result.Score, 0) << win.Name;
      EXPECT_EQ(PlayOut(board, side, 2 * win.Fours + 8), side) << win.Name << " side " << int(side);
    }
  }
}

TEST(Searcher, ClaimsNoWinWhereThereIsNone) {
  struct TCase {
    const char* Name;
    BoardGrid Board;  // black to move
  };
  const TCase cases[] = {
      // Black's four-three at (9,9) fails: white's block at (10,9) makes
      // an open four of white's column.
      {"a four-three whose block makes an open four", Diagram(9, {
           ".....OXXX...........",
           ".........XO.........",
           ".........XO.........",
           "..........O.........",
       })},
      // Three closed threes far apart: fours to play, none that connect.
      {"fours that lead nowhere", Diagram(2, {
           "OXXX................",
           "....................",
           "....................",
           "...............O....",
           "...............X....",
           "...............X....",
           "...............X....",
           "....................",
           "....................",
           "....................",
           "......O.............",
           ".......X............",
           "........X...........",
           ".........X..........",
       })},
      {"a quiet opening", Diagram(8, {
           "........X...........",
           ".........O..........",
           "..........X.O.......",
       })},
  };
  for (const TCase& c : cases) {
    EXPECT_FALSE(HasVcf(c.Board, CellBlack)) << c.Name;
    TSearcher searcher(SmallTable, 2);
    const TSearchResult result = searcher.Search(c.Board, CellBlack, Quick);
    EXPECT_FALSE(result.ForcedWin) << c.Name;
    EXPECT_LT(result.Score, 500'000) << c.Name;
  }
}

// White to move against black's ladder: only three cells stop it, and the
// searcher, which finds no win of its own, must play one of them.
TEST(Searcher, StopsTheOpponentsWinByFours) {
  const auto wins = testing::ForcedWins();
  const auto ladder = std::find_if(wins.begin(), wins.end(), [](const auto& w) { return w.Fours == 6; });
  ASSERT_NE(ladder, wins.end());
  const BoardGrid board = ladder->Board;
  ASSERT_TRUE(HasVcf(board, CellBlack));
  const std::vector<Point> defences = {{9, 15}, {10, 16}, {11, 17}};
  for (const Point d : defences) {
    BoardGrid after = board;
    after[d.X][d.Y] = CellWhite;
    EXPECT_FALSE(HasVcf(after, CellBlack)) << d.X << "," << d.Y;
  }
  TSearcher searcher(SmallTable, 9);
  const TSearchResult result = searcher.Search(board, CellWhite, Quick);
  EXPECT_NE(std::find(defences.begin(), defences.end(), result.Move), defences.end())
      << result.Move.X << "," << result.Move.Y;
  EXPECT_FALSE(result.ForcedWin);
}

// A mid-game position from random play near the centre, no five on it.
BoardGrid RandomPosition(unsigned seed, int stones) {
  TSeededRandom random(seed);
  TPosition position;
  CellCode side = CellBlack;
  position.Make(CellOf(9, 9), side);
  while (position.Stones() < stones) {
    side = Opponent(side);
    for (;;) {
      const int cell = CellOf(4 + random.Draw(12), 4 + random.Draw(12));
      if (position.IsEmpty(cell) && position.IsNear(cell) && position.ShapeAt(side, cell) != TShape::Five) {
        position.Make(cell, side);
        break;
      }
    }
  }
  return position.Grid();
}

TEST(Searcher, SameBoardBudgetAndSeedGiveTheSameMove) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const BoardGrid board = RandomPosition(seed, 30);
    TSearcher first(SmallTable, 42);
    TSearcher second(SmallTable, 42);
    // The second searcher has worked on another board before.
    second.Search(RandomPosition(seed + 100, 20), CellWhite, Quick);
    const TSearchResult a = first.Search(board, CellWhite, Quick);
    const TSearchResult b = second.Search(board, CellWhite, Quick);
    EXPECT_EQ(a.Move, b.Move);
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_EQ(a.Nodes, b.Nodes);
    EXPECT_EQ(board[a.Move.X][a.Move.Y], CellEmpty);
  }
}

TEST(Searcher, SeedsBreakTiesOnAnOpenBoard) {
  // One stone in the middle: many equal answers, not all seeds agree.
  BoardGrid board{};
  board[9][9] = CellBlack;
  std::vector<Point> moves;
  for (std::uint64_t seed = 0; seed < 8; ++seed) {
    TSearcher searcher(SmallTable, seed);
    moves.push_back(searcher.Search(board, CellWhite, {0, 3000}).Move);
  }
  EXPECT_NE(std::count(moves.begin(), moves.end(), moves[0]), 8);
}

// In an opening ties alone rarely change the move; the variety lets the seed
// choose among the moves of nearly equal worth.
TEST(Searcher, VarietyLetsTheSeedChooseAmongNearlyEqualMoves) {
  const auto distinctMoves = [](const BoardGrid& board, int variety) {
    std::vector<Point> moves;
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
      TSearcher searcher(SmallTable, seed);
      TSearchLimits limits = Quick;
      limits.Variety = variety;
      const Point move = searcher.Search(board, CellBlack, limits).Move;
      if (std::find(moves.begin(), moves.end(), move) == moves.end()) moves.push_back(move);
    }
    return moves.size();
  };
  // Openings of four to six stones, black to move, in which a few moves
  // come within the variety of the best.
  for (const auto& [seed, stones] : {std::pair{6u, 5}, std::pair{7u, 4}, std::pair{5u, 6}}) {
    const BoardGrid board = RandomPosition(seed, stones);
    EXPECT_GT(distinctMoves(board, 80), distinctMoves(board, 0)) << "position " << seed << "/" << stones;
  }
  // Past the opening the search plays its best for every seed.
  const BoardGrid later = RandomPosition(2, VarietyStones);
  for (std::uint64_t seed = 0; seed < 4; ++seed) {
    TSearchLimits limits = Quick;
    limits.Variety = 80;
    EXPECT_EQ(TSearcher(SmallTable, seed).Search(later, CellBlack, limits).Move,
              TSearcher(SmallTable, seed).Search(later, CellBlack, Quick).Move)
        << seed;
  }
}

TEST(Searcher, StopsOnTimeAndOnStop) {
  const BoardGrid board = RandomPosition(7, 60);
  TSearcher searcher(std::size_t{32} << 20, 1);
  const TSearchResult timed = searcher.Search(board, CellBlack, {50, 0});
  EXPECT_EQ(board[timed.Move.X][timed.Move.Y], CellEmpty);

  // No limit at all: only the stop flag ends it, whether it is set while
  // the search runs or already before it begins.
  for (const bool early : {false, true}) {
    std::atomic<bool> stop{early};
    auto running = std::async(std::launch::async, [&] { return searcher.Search(board, CellBlack, {}, &stop); });
    if (!early) {
      // The pause makes it likely that the search has begun; should it not
      // have, this is the early case again, and the search must end all
      // the same.
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      stop = true;
    }
    // A minute only guards against a search that never stops.
    ASSERT_EQ(running.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "early " << early;
    const TSearchResult stopped = running.get();
    EXPECT_EQ(board[stopped.Move.X][stopped.Move.Y], CellEmpty);
  }
}

TEST(Searcher, ThreatsPastTheHorizonLeaveTheTreeItsBudget) {
  // Black to move among open threes and fours of both sides (a game's
  // position). Answering threat with threat past the horizon once took
  // every node of the budget before the first depth was through; the
  // tree now gets its depths.
  const BoardGrid board = Diagram(9, {
                                         "........OXX.........",
                                         "........XOOXX.......",
                                         ".........XXOOO......",
                                         "........OXXXXO......",
                                         "........O.XO........",
                                         "...........O........",
                                         "...........O........",
                                     });
  TSearcher searcher(SmallTable, 1);
  EXPECT_GE(searcher.Search(board, CellBlack, {0, 200'000}).Depth, 2);
}

TEST(Searcher, AnswersWithAnEmptyCellWhateverTheBudget) {
  for (unsigned seed = 10; seed < 16; ++seed) {
    const BoardGrid board = RandomPosition(seed, 20 + 10 * static_cast<int>(seed - 10));
    for (std::uint64_t nodes : {1u, 100u, 5000u}) {
      TSearcher searcher(SmallTable, seed);
      const Point move = searcher.Search(board, seed % 2 ? CellBlack : CellWhite, {0, nodes}).Move;
      ASSERT_TRUE(OnBoard(move));
      EXPECT_EQ(board[move.X][move.Y], CellEmpty);
    }
  }
  // The empty board: the middle.
  TSearcher searcher(SmallTable, 1);
  EXPECT_EQ(searcher.Search(BoardGrid{}, CellBlack, Quick).Move, (Point{10, 10}));
}

}  // namespace
}  // namespace tavrin
