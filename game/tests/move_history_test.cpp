// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "game/move_history.h"

#include <gtest/gtest.h>

#include "game/tests/recording_view.h"

namespace tavrin {
namespace {

using testing::IsEmptyBoard;
using testing::RecordedGame;

// Plays a move on the board and in the history, as the window does.
void Play(RecordedGame& g, TMoveHistory& h, Point cell, CellCode code) {
  // Record gets only the cell and the code, so the stone has to be put on the grid here.
  g.Game.Board[cell.X][cell.Y] = code;
  h.Record(cell, code);
}

BoardGrid BoardOf(std::initializer_list<TMove> moves) {
  BoardGrid board{};
  for (const TMove& m : moves) board[m.Cell.X][m.Cell.Y] = m.Code;
  return board;
}

// Each Undo removes a computer reply together with the human stone before it: first (4, 4) and (3,
// 4), then (10, 10) and (9, 9). The third call finds no human stone, returns false and leaves the
// grid alone.
TEST(MoveHistoryTest, UndoTakesBackTheReplyAndTheHumanStoneBeforeIt) {
  RecordedGame g;
  TMoveHistory h;
  h.Start();
  Play(g, h, {9, 9}, CellHuman);
  Play(g, h, {10, 10}, CellComputer);
  Play(g, h, {3, 4}, CellHuman);
  Play(g, h, {4, 4}, CellComputer);

  ASSERT_TRUE(h.Undo(g.Game));
  EXPECT_EQ(g.Game.Board, BoardOf({{{9, 9}, CellHuman}, {{10, 10}, CellComputer}}));
  ASSERT_TRUE(h.Undo(g.Game));
  EXPECT_TRUE(IsEmptyBoard(g.Game.Board));
  EXPECT_FALSE(h.Undo(g.Game));
  EXPECT_TRUE(IsEmptyBoard(g.Game.Board));
  // Only the caller draws and stops the timer.
  EXPECT_TRUE(g.View.Calls.empty());
}

// Undo goes back to a human stone, so a lone white opening counts as nothing to undo. Redo fails
// as well, because nothing was taken back.
TEST(MoveHistoryTest, UndoDoesNothingWithoutAHumanStone) {
  struct Case {
    const char* Name;
    std::vector<TMove> Moves;
  };
  const Case cases[] = {
      {"fresh history", {}},
      {"only the opening white stone", {{{7, 12}, CellComputer}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RecordedGame g;
    TMoveHistory h;
    h.Start();
    for (const TMove& m : c.Moves) Play(g, h, m.Cell, m.Code);
    const BoardGrid before = g.Game.Board;
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.Undo(g.Game));
    EXPECT_EQ(g.Game.Board, before);
    EXPECT_FALSE(h.Redo(g.Game));
  }
}

// Undo removes the last two of the three stones, (8, 12) and (0, 0). What is left has no human
// stone, so the next Undo is refused.
TEST(MoveHistoryTest, TheOpeningWhiteStoneOfAComputerFirstGameStays) {
  RecordedGame g;
  TMoveHistory h;
  h.Start();
  Play(g, h, {7, 12}, CellComputer);
  Play(g, h, {0, 0}, CellHuman);
  Play(g, h, {8, 12}, CellComputer);

  ASSERT_TRUE(h.Undo(g.Game));
  EXPECT_EQ(g.Game.Board, BoardOf({{{7, 12}, CellComputer}}));
  EXPECT_FALSE(h.Undo(g.Game));
  EXPECT_EQ(g.Game.Board, BoardOf({{{7, 12}, CellComputer}}));
}

// Two Undo calls leave one of the five moves; each Redo then puts back a human stone and its
// reply, giving three and then five. The grids saved at those two points are the ones to match.
TEST(MoveHistoryTest, RedoPutsBackExactlyWhatWasTakenStepByStep) {
  RecordedGame g;
  TMoveHistory h;
  h.Start();
  Play(g, h, {7, 12}, CellComputer);
  Play(g, h, {1, 1}, CellHuman);
  Play(g, h, {8, 12}, CellComputer);
  const BoardGrid afterFirst = g.Game.Board;
  Play(g, h, {2, 1}, CellHuman);
  Play(g, h, {9, 12}, CellComputer);
  const BoardGrid afterSecond = g.Game.Board;

  ASSERT_TRUE(h.Undo(g.Game));
  ASSERT_TRUE(h.Undo(g.Game));
  ASSERT_TRUE(h.Redo(g.Game));
  EXPECT_EQ(g.Game.Board, afterFirst);
  EXPECT_FALSE(g.Game.GameOver);
  ASSERT_TRUE(h.Redo(g.Game));
  EXPECT_EQ(g.Game.Board, afterSecond);
  EXPECT_FALSE(h.Redo(g.Game));
  EXPECT_EQ(g.Game.Board, afterSecond);
  EXPECT_EQ(h.Played(), 5u);
}

TEST(MoveHistoryTest, ANewMoveDropsWhatCouldBePutBack) {
  RecordedGame g;
  TMoveHistory h;
  h.Start();
  Play(g, h, {1, 1}, CellHuman);
  Play(g, h, {2, 2}, CellComputer);
  Play(g, h, {5, 5}, CellHuman);
  Play(g, h, {6, 6}, CellComputer);
  ASSERT_TRUE(h.Undo(g.Game));
  ASSERT_TRUE(h.CanRedo());

  Play(g, h, {15, 15}, CellHuman);
  EXPECT_FALSE(h.CanRedo());
  EXPECT_FALSE(h.Redo(g.Game));
  // The taken-back pair (5, 5) and (6, 6) is gone from the list itself, not only barred from Redo.
  EXPECT_EQ(h.Moves(), (std::vector<TMove>{{{1, 1}, CellHuman},
                                           {{2, 2}, CellComputer},
                                           {{15, 15}, CellHuman}}));
}

// A human five on row 7, x = 3..7, with white stones between the black ones;
// the history ends with the human's fifth stone and no reply.
void PlayHumanFive(RecordedGame& g, TMoveHistory& h) {
  h.Start();
  for (int k = 0; k < 4; ++k) {
    Play(g, h, {3 + k, 7}, CellHuman);
    Play(g, h, {3 + k, 9}, CellComputer);
  }
  Play(g, h, {7, 7}, CellHuman);
  ASSERT_TRUE(g.Game.CheckFive(false));
  // Set by hand so that Undo has a finished game to reopen.
  g.Game.GameOver = true;
}

TEST(MoveHistoryTest, UndoAfterAHumanFiveTakesOnlyThatStoneAndReopensPlay) {
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "while the blink hides the five" : "while the five shows");
    RecordedGame g;
    TMoveHistory h;
    PlayHumanFive(g, h);
    const BoardGrid won = g.Game.Board;
    if (hidden) g.Game.Blink();
    ASSERT_EQ(g.Game.BlinkHidden, hidden);

    ASSERT_TRUE(h.Undo(g.Game));
    // In the hidden case the blink has taken stones of the five off the grid. Undo must bring them
    // back and remove only (7, 7), so both cases end with the same four stones on row 7, x = 3..6.
    BoardGrid expected = won;
    expected[7][7] = CellEmpty;
    EXPECT_EQ(g.Game.Board, expected);
    EXPECT_FALSE(g.Game.GameOver);
    EXPECT_FALSE(g.Game.BlinkHidden);
  }
}

TEST(MoveHistoryTest, RedoOfTheDecidingMoveEndsTheGameAgainWithoutAMessage) {
  RecordedGame g;
  TMoveHistory h;
  PlayHumanFive(g, h);
  const BoardGrid won = g.Game.Board;
  g.Game.Winner = CellEmpty;  // forget the record, so Redo must find the five itself
  ASSERT_TRUE(h.Undo(g.Game));

  ASSERT_TRUE(h.Redo(g.Game));
  EXPECT_EQ(g.Game.Board, won);
  EXPECT_TRUE(g.Game.GameOver);
  EXPECT_EQ(g.Game.Winner, CellHuman);
  EXPECT_EQ(g.Game.WinStart, (Point{3, 7}));
  EXPECT_EQ(g.Game.WinDirection, DirEast);
  // Other view calls would pass; only the message box is ruled out.
  for (const auto& call : g.View.Calls) EXPECT_NE(call.What, "ShowMessage");
}

// White gets column 10, rows 5..9; the human stones lie two columns apart on row 0, so they make
// no five. The last pair is (8, 0) and (10, 9), and Undo takes both, because here the deciding
// stone is itself a reply.
TEST(MoveHistoryTest, UndoAfterAComputerFiveTakesThePair) {
  RecordedGame g;
  TMoveHistory h;
  h.Start();
  for (int k = 0; k < 5; ++k) {
    Play(g, h, {2 * k, 0}, CellHuman);
    Play(g, h, {10, 5 + k}, CellComputer);
  }
  ASSERT_TRUE(g.Game.CheckFive(false));
  g.Game.GameOver = true;
  g.Game.Blink();  // the white five hidden

  ASSERT_TRUE(h.Undo(g.Game));
  EXPECT_FALSE(g.Game.GameOver);
  EXPECT_EQ(g.Game.Board[8][0], CellEmpty);
  EXPECT_EQ(g.Game.Board[10][9], CellEmpty);
  // The four earlier white stones must be on the grid again although the blink had hidden the
  // five.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(g.Game.Board[2 * k][0], CellHuman);
    EXPECT_EQ(g.Game.Board[10][5 + k], CellComputer);
  }
}

// Locking blocks Undo and Redo but not Record: both moves are counted, yet the grid stays the
// same.
TEST(MoveHistoryTest, ALockedHistoryRecordsButNeverChangesTheBoard) {
  RecordedGame g;
  TMoveHistory h;
  h.Start(true);
  Play(g, h, {9, 9}, CellHuman);
  Play(g, h, {10, 10}, CellComputer);
  const BoardGrid before = g.Game.Board;
  EXPECT_EQ(h.Played(), 2u);
  EXPECT_FALSE(h.Undo(g.Game));
  EXPECT_FALSE(h.Redo(g.Game));
  EXPECT_EQ(g.Game.Board, before);

  // Start without an argument unlocks the same object and drops its recorded moves.
  h.Start();
  EXPECT_FALSE(h.Locked());
  EXPECT_TRUE(h.Moves().empty());
}

}  // namespace
}  // namespace tavrin
