// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "bench/positions.h"

#include <stdexcept>

#include "computer/computer_move.h"
#include "game/rules.h"

namespace tavrin::bench {

std::uint32_t TFixedRandom::Next() {
  // splitmix64
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int TFixedRandom::Draw(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

namespace {

// The step of the computer's chain that decides its move on `board`.
std::string DecidingStep(const BoardGrid& board) {
  TRunLists lists;
  CollectRuns(board, lists);
  if (FirstWinningCell(board, ClassicRules, CellComputer)) return "CompleteFive";
  if (FirstWinningCell(board, ClassicRules, CellHuman)) return "BlockFive";
  if (FillComputerGap(board)) return "FillComputerGap";
  if (FillHumanGap(board)) return "FillHumanGap";
  if (ExtendComputerThree(board, lists.ComputerThrees)) return "ExtendComputerThree";
  if (BlockHumanThree(board, lists.HumanThrees)) return "BlockHumanThree";
  if (ExtendComputerTwo(board, lists.ComputerTwos)) return "ExtendComputerTwo";
  return "the default cell";
}

BenchPosition Described(const BoardGrid& board, int stones, const std::string& origin) {
  return {board, stones, origin + ", decided by " + DecidingStep(board)};
}

// Games of the computer against itself, one per seed from `seed` on, until
// one of them has `stones` stones on the board and no five yet. The side to
// move then gets the computer's code.
BenchPosition SelfPlayPosition(int stones, std::uint64_t seed, const char* what) {
  for (std::uint64_t s = seed; s < seed + 1000; ++s) {
    TFixedRandom random(s);
    BoardGrid board{};
    CellCode toMove = CellBlack;
    for (int placed = 0; !FindFive(board); ++placed) {
      if (placed == stones) {
        return Described(toMove == CellComputer ? board : Swapped(board), stones,
                         std::string(what) + ": move " + std::to_string(stones + 1) + " of self-play game " +
                             std::to_string(s));
      }
      const std::optional<Point> move = ComputerMove(board, toMove, random);
      if (move) board[move->X][move->Y] = toMove;
      toMove = Opponent(toMove);
    }
  }
  throw std::runtime_error("no self-play game lasted long enough");
}

// Whether a stone of `code` on (x, y) leaves a cell on one of its lines on
// which a further stone of `code` would make five.
bool OpensFive(BoardGrid board, int x, int y, CellCode code) {
  board[x][y] = code;
  for (Direction d : AllDirections) {
    for (int k = -4; k <= 4; ++k) {
      const Point q = Along({x, y}, d, k);
      if (OnBoard(q) && board[q.X][q.Y] == CellEmpty && MakesFive(board, q.X, q.Y, code)) return true;
    }
  }
  return false;
}

}  // namespace

BenchPosition EarlyPosition() { return SelfPlayPosition(10, 1, "early"); }

BenchPosition MidGamePosition() { return SelfPlayPosition(80, 1, "mid-game"); }

BenchPosition LatePosition() {
  constexpr int Stones = 200;
  for (std::uint64_t seed = 1; seed < 1000; ++seed) {
    TFixedRandom random(seed);
    BoardGrid board{};
    CellCode toMove = CellBlack;
    int placed = 0;
    for (int tries = 0; placed < Stones && tries < 100000; ++tries) {
      const int x = random.Draw(BoardSize);
      const int y = random.Draw(BoardSize);
      if (board[x][y] != CellEmpty || MakesFive(board, x, y, toMove) || OpensFive(board, x, y, toMove))
        continue;
      board[x][y] = toMove;
      toMove = Opponent(toMove);
      ++placed;
    }
    if (placed == Stones && !FindFive(board)) {
      return Described(board, Stones, "late: " + std::to_string(Stones) + " quiet random stones, seed " +
                                          std::to_string(seed));
    }
  }
  throw std::runtime_error("no quiet position of 200 stones found");
}

std::vector<BenchPosition> RenjuPositions() {
  // Each game's moves, black first, as column and row letters from a (0)
  // at the top left; the game went on past the stones taken here.
  struct Record {
    const char* Moves;
    int Stones;
  };
  const Record records[] = {
      {"hh ig gj jh hf ii hg hi ji hj kg gf gk he eh ie ih gh ge id jc ik jl gd if jk ij hl", 28},
      {"hh ig jh ih ii jj hj kg jg ji hk hi kj gk kl hl kk km ik im fj jn ko ll nj io mk jm ki kh lj nl oj mj "
       "hm mm lm jl",
       38},
      {"hh ig gj jh hf ii hg hi ji hj kg gf gk he eh ie ih gh ge id jc ik jl gd if jk ij hl hm gm jj hd fd lk kk "
       "kh kd jf gl hk le ib ld jd lf ic ia fn eo lg je lc me fb gc ng nd oc md od kf jg",
       62},
  };
  std::vector<BenchPosition> positions;
  for (const Record& r : records) {
    BenchPosition position;
    const std::string moves = r.Moves;
    for (int k = 0; k < r.Stones; ++k) {
      const int x = moves.at(3 * k) - 'a';
      const int y = moves.at(3 * k + 1) - 'a';
      position.Board[x][y] = k % 2 == 0 ? CellBlack : CellWhite;
    }
    position.Stones = r.Stones;
    const std::size_t forbidden = ForbiddenPoints(position.Board, UsualBoardSize(TRule::Renju)).size();
    position.Description = "renju 15x15, " + std::to_string(r.Stones) + " stones, " + std::to_string(forbidden) +
                           " forbidden";
    positions.push_back(position);
  }
  return positions;
}

}  // namespace tavrin::bench
