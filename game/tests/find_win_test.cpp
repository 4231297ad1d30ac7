// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace tavrin::find_win {
namespace {

// A row of `length` stones of `code` from `start` along `d`.
void Row(BoardGrid& board, Point start, Direction d, int length, CellCode code) {
  for (int k = 0; k < length; ++k) {
    const Point p = Along(start, d, k);
    board[p.X][p.Y] = code;
  }
}

struct TWinCase {
  std::string Name;
  TGameRules Rules;
  BoardGrid Board;
  std::optional<FiveLine> Found;
};

std::vector<TWinCase> WinCases() {
  BoardGrid blackSix{};
  Row(blackSix, {2, 3}, DirEast, 6, CellBlack);
  BoardGrid whiteSix{};
  Row(whiteSix, {2, 3}, DirEast, 6, CellWhite);
  // Black's six on row 3 comes first in board order; its exact five in
  // column 10 wins where six does not.
  BoardGrid sixAndFive = blackSix;
  Row(sixAndFive, {10, 5}, DirSouth, 5, CellBlack);
  // Five stones past the edge of 15 lines, and five inside it.
  BoardGrid pastTheEdge{};
  Row(pastTheEdge, {15, 0}, DirEast, 5, CellWhite);
  BoardGrid atTheEdge{};
  Row(atTheEdge, {14, 10}, DirSouthWest, 5, CellWhite);
  const TGameRules standard{TRule::Standard, 15}, renju{TRule::Renju, 15}, free15{TRule::Freestyle, 15};
  return {
      {"standard: six wins nothing", standard, blackSix, std::nullopt},
      {"standard: the exact five after the six", standard, sixAndFive, FiveLine{{10, 5}, DirSouth, CellBlack}},
      {"renju: black's six wins nothing", renju, blackSix, std::nullopt},
      {"renju: white's six wins", renju, whiteSix, FiveLine{{2, 3}, DirEast, CellWhite}},
      {"freestyle: six wins on 15 lines", free15, blackSix, FiveLine{{2, 3}, DirEast, CellBlack}},
      {"freestyle: stones past the edge are not on the board", free15, pastTheEdge, std::nullopt},
      {"freestyle: a five ending on the edge", free15, atTheEdge, FiveLine{{14, 10}, DirSouthWest, CellWhite}},
  };
}

TEST(FindWin, OnlyTheLinesThatWinUnderTheRuleOnTheBoard) {
  for (const TWinCase& c : WinCases()) {
    EXPECT_EQ(FindWin(c.Board, c.Rules), c.Found) << c.Name;
    // The game state records the same line, or nothing.
    TSilentView view;
    TGameState game(view);
    game.Board = c.Board;
    game.Rules = c.Rules;
    EXPECT_EQ(game.CheckFive(false), c.Found.has_value()) << c.Name;
    if (c.Found) {
      EXPECT_EQ((FiveLine{game.WinStart, game.WinDirection, game.Winner}), *c.Found) << c.Name;
    }
  }
}

TEST(FindWin, FreestyleOnTwentyLinesIsFindFive) {
  for (const TWinCase& c : WinCases()) EXPECT_EQ(FindWin(c.Board, ClassicRules), FindFive(c.Board)) << c.Name;
}

// Rows that end in the board's far corner, on 15 and on 20 lines, under each
// rule and for each side: a five, a six, and a five with a stone beyond the
// corner, which lies off a board of 15 lines. The corner stone is the last
// one: MakesWin on the board without it says whether it wins, FindWin on the
// board with it names the row.
TEST(FindWin, RowsEndingInTheCornerUnderEachRuleAndSize) {
  for (TRule rule : {TRule::Freestyle, TRule::Standard, TRule::Renju}) {
    for (int size : {MinBoardSize, MaxBoardSize}) {
      for (CellCode code : {CellBlack, CellWhite}) {
        const TGameRules rules{rule, size};
        const bool sixWins = rule == TRule::Freestyle || (rule == TRule::Renju && code == CellWhite);
        const Point corner{size - 1, size - 1};
        struct TRow {
          const char* Name;
          int Length;  // ending in the corner
          bool Beyond;  // one more stone past the corner
          bool Wins;
        };
        const std::vector<TRow> rows = {
            {"five", 5, false, true},
            {"six", 6, false, sixWins},
            // Past 15 lines the extra stone is off the board; on 20 there is
            // no cell past the corner.
            {"five and a stone past the corner", 5, true, true},
        };
        for (const TRow& row : rows) {
          if (row.Beyond && size == BoardSize) continue;
          const std::string name = std::string(RuleName(rule)) + " " + std::to_string(size) +
                                   (code == CellBlack ? " black " : " white ") + row.Name;
          BoardGrid board{};
          const Point start = Along(corner, DirSouthEast, 1 - row.Length);
          Row(board, start, DirSouthEast, row.Length - 1, code);
          if (row.Beyond) Row(board, Along(corner, DirSouthEast, 1), DirSouthEast, 1, code);
          EXPECT_EQ(MakesWin(board, rules, corner, code), row.Wins) << name;
          board[corner.X][corner.Y] = code;
          EXPECT_EQ(MakesWin(board, rules, corner, code), row.Wins) << name << ", the stone on the board";
          const std::optional<FiveLine> expected =
              row.Wins ? std::optional<FiveLine>(FiveLine{start, DirSouthEast, code}) : std::nullopt;
          EXPECT_EQ(FindWin(board, rules), expected) << name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tavrin::find_win
