// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/tests/recording_view.h"

namespace tavrin {
namespace {

using testing::IsEmptyBoard;
using testing::Line;
using testing::Place;
using testing::RecordedGame;

// Checks what a new game state holds and what NewGame resets, keeps and tells the view. NewGame
// has to clear the grid and GameOver, stop the blink timer, return to the shown blink phase and
// then draw, in that order; the recording view's snapshots make the order visible. The last
// winning line, the board colour and the messages live on across games.
TEST(GameStateTest, StartsWithTheCreationDefaultsAndTouchesNoView) {
  RecordedGame g;
  EXPECT_EQ(g.Game.WinMessage, TMessageId::YouWin);
  EXPECT_EQ(g.Game.LoseMessage, TMessageId::ComputerWins);
  EXPECT_EQ(g.Game.BoardRed, 200);
  EXPECT_EQ(g.Game.BoardGreen, 200);
  EXPECT_EQ(g.Game.BoardBlue, 0);
  EXPECT_TRUE(IsEmptyBoard(g.Game.Board));
  EXPECT_FALSE(g.Game.GameOver);
  EXPECT_FALSE(g.Game.BlinkHidden);
  EXPECT_EQ(g.Game.Winner, CellEmpty);
  EXPECT_EQ(g.Game.WinDirection, DirNone);
  EXPECT_EQ(g.Game.WinStart, (Point{0, 0}));
  EXPECT_TRUE(g.View.Calls.empty());
}

TEST(GameStateTest, NewGameEmptiesTheBoardThenStopsTheBlinkThenRedraws) {
  RecordedGame g;
  Place(g.Game.Board, Line({3, 7}, DirEast, 5, CellHuman) + Line({0, 0}, DirSouth, 3, CellComputer));
  g.Game.GameOver = true;
  g.Game.BlinkHidden = true;

  g.Game.NewGame();

  ASSERT_EQ(g.View.Names(), (std::vector<std::string>{"StopBlinkTimer", "DrawBoard"}));
  // The timer is stopped once the board is empty and the game is back in play...
  EXPECT_TRUE(IsEmptyBoard(g.View.Calls[0].Board));
  EXPECT_FALSE(g.View.Calls[0].GameOver);
  // Still the old phase: it is reset between the two view calls.
  EXPECT_TRUE(g.View.Calls[0].BlinkHidden);
  // ...and the redraw sees the shown blink phase.
  EXPECT_FALSE(g.View.Calls[1].BlinkHidden);
  EXPECT_TRUE(IsEmptyBoard(g.Game.Board));
  EXPECT_FALSE(g.Game.GameOver);
  EXPECT_FALSE(g.Game.BlinkHidden);
}

TEST(GameStateTest, NewGameKeepsTheWinningLineColourAndMessages) {
  RecordedGame g;
  Place(g.Game.Board, Line({3, 7}, DirEast, 5, CellHuman));
  ASSERT_TRUE(g.Game.CheckFive(false));
  g.Game.GameOver = true;
  g.Game.BoardRed = 0;  // some other colour scheme
  g.Game.BoardGreen = 128;
  g.Game.BoardBlue = 255;

  // Repeated so that a NewGame on an already empty grid is seen to keep the values too.
  for (int game = 0; game < 3; ++game) {
    g.Game.NewGame();
    EXPECT_EQ(g.Game.Winner, CellHuman);
    EXPECT_EQ(g.Game.WinStart, (Point{3, 7}));
    EXPECT_EQ(g.Game.WinDirection, DirEast);
    EXPECT_EQ(g.Game.BoardRed, 0);
    EXPECT_EQ(g.Game.BoardGreen, 128);
    EXPECT_EQ(g.Game.BoardBlue, 255);
    EXPECT_EQ(g.Game.WinMessage, TMessageId::YouWin);
    EXPECT_EQ(g.Game.LoseMessage, TMessageId::ComputerWins);
  }
}

TEST(GameStateTest, NewGameWhileTheFiveIsHiddenStartsFromTheShownPhase) {
  RecordedGame g;
  Place(g.Game.Board, Line({3, 7}, DirEast, 5, CellComputer) + Line({3, 8}, DirEast, 4, CellHuman));
  ASSERT_TRUE(g.Game.CheckFive(false));
  // Blink takes stones of the five off the grid itself, so NewGame starts from a board that lacks
  // them.
  g.Game.Blink();
  ASSERT_TRUE(g.Game.BlinkHidden);

  g.Game.NewGame();
  EXPECT_TRUE(IsEmptyBoard(g.Game.Board));
  EXPECT_FALSE(g.Game.BlinkHidden);
  // The first tick of the next won game hides its five.
  Place(g.Game.Board, Line({0, 0}, DirSouth, 5, CellHuman));
  // No CheckFive runs after the stones are placed, and the kept record still names (3, 7), so this
  // tick must find the new five on the board.
  g.Game.Blink();
  EXPECT_TRUE(g.Game.BlinkHidden);
  EXPECT_EQ(g.Game.Board[0][2], CellEmpty);
}

}  // namespace
}  // namespace tavrin
