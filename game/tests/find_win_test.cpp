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
  for (const TWinCase& c : WinCases()) EXPECT_EQ(FindWin(c.Board, {}), FindFive(c.Board)) << c.Name;
}

}  // namespace
}  // namespace tavrin::find_win
