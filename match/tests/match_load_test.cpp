// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A game laid on the board from a record: its history, stepping through it,
// its end, and going on from any point of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/random.h"
#include "match/match.h"
#include "match/tests/fake_player.h"

namespace tavrin::load_match_test {
namespace {

using testing::TFakePlayer;
using testing::TRecordingListener;

constexpr TGameRules Freestyle{};
constexpr TGameRules Renju{TRule::Renju, 15};

int StonesOn(const BoardGrid& board) {
  int n = 0;
  ForEachCell([&](int x, int y) { n += board[x][y] != CellEmpty; });
  return n;
}

// Six moves of freestyle, black first; nobody has won.
const std::vector<Point> Opening = {{9, 9}, {10, 10}, {9, 10}, {10, 9}, {9, 11}, {9, 8}};
// Black makes five with its fifth stone, the ninth move.
const std::vector<Point> BlackFive = {{0, 10}, {0, 0}, {1, 10}, {2, 0}, {2, 10}, {4, 0}, {3, 10}, {6, 0}, {4, 10}};
// Black's ninth stone on (7,7) makes two open threes: forbidden under renju.
const std::vector<Point> DoubleThree = {{5, 7}, {0, 0}, {7, 5}, {0, 2}, {6, 7}, {0, 4}, {7, 6}, {0, 6}, {7, 7}};

struct TLoadMatch {
  TScriptedRandom Random{{}};
  TFakePlayer White;
  TFakePlayer Black;
  TFakePlayer Hints;
  TRecordingListener View;
  TMatch Match{View, Random, White, Black};

  TLoadMatch() {
    View.Match = &Match;
    Match.SetHintPlayer(Hints);
    Match.Begin();
    View.Clear();
  }
  CellCode At(Point p) const { return Match.Game().Board[p.X][p.Y]; }
  int Stones() const { return StonesOn(Match.Game().Board); }
};

TEST(MatchLoad, AGameLiesAtItsLastMoveWithItsHistoryBehindIt) {
  TLoadMatch m;
  ASSERT_TRUE(m.Match.LoadGame(Freestyle, Opening));  // black to move: the human's
  EXPECT_EQ(m.Stones(), 6);
  EXPECT_EQ(m.At({9, 9}), CellBlack);
  EXPECT_EQ(m.At({9, 8}), CellWhite);
  EXPECT_EQ(m.Match.History().Played(), 6u);
  EXPECT_EQ(m.Match.SideToMove(), CellBlack);
  EXPECT_FALSE(m.Match.Game().GameOver);
  EXPECT_FALSE(m.Match.Thinking());  // the human is to move: nobody is asked
  EXPECT_TRUE(m.White.Requests.empty());
  EXPECT_NE(std::find(m.White.Calls.begin(), m.White.Calls.end(), "StartGame"), m.White.Calls.end());

  // Undo and redo step a stone of the human's and its reply at a time;
  // Home and End go all the way.
  ASSERT_TRUE(m.Match.Undo());
  EXPECT_EQ(m.Stones(), 4);
  ASSERT_TRUE(m.Match.UndoAll());
  EXPECT_EQ(m.Stones(), 0);
  EXPECT_FALSE(m.Match.UndoAll());
  ASSERT_TRUE(m.Match.Redo());
  EXPECT_EQ(m.Stones(), 2);
  ASSERT_TRUE(m.Match.RedoAll());
  EXPECT_EQ(m.Stones(), 6);
  EXPECT_FALSE(m.Match.RedoAll());
  EXPECT_TRUE(m.White.Requests.empty());
}

TEST(MatchLoad, AStoneFromAnyPointContinuesTheGameAgainstThePlayersOfNow) {
  TLoadMatch m;
  ASSERT_TRUE(m.Match.LoadGame(Freestyle, Opening, CellBlack));
  ASSERT_TRUE(m.Match.Undo());
  ASSERT_TRUE(m.Match.Undo());
  ASSERT_EQ(m.Match.HumanMove({3, 3}), TPress::Placed);
  // The moves after the point are gone; the computer answers the new stone.
  ASSERT_EQ(m.White.Requests.size(), 1u);
  EXPECT_EQ(m.White.Requests.back().Side, CellWhite);
  EXPECT_EQ(m.White.Requests.back().Board, m.Match.Game().Board);
  EXPECT_EQ(StonesOn(m.White.Requests.back().Board), 3);
  m.White.Answer({4, 4});
  EXPECT_EQ(m.Match.History().Moves().size(), 4u);
  EXPECT_FALSE(m.Match.Redo());
}

TEST(MatchLoad, TheComputerToMoveIsAskedAtOnce) {
  // The human plays white; black's reply is awaited.
  TLoadMatch m;
  const std::vector<Point> moves(Opening.begin(), Opening.begin() + 4);
  ASSERT_TRUE(m.Match.LoadGame(Freestyle, moves, CellWhite));
  EXPECT_EQ(m.Match.HumanSide(), CellWhite);
  EXPECT_EQ(m.Match.Game().HumanCode, CellWhite);
  ASSERT_EQ(m.White.Requests.size(), 1u);  // white's player answers the human, whatever the colour
  EXPECT_EQ(m.White.Requests.back().Side, CellBlack);
  EXPECT_TRUE(m.Match.Thinking());
  m.White.Answer({0, 0});
  EXPECT_EQ(m.At({0, 0}), CellBlack);
  // The start the human can go back to is the first position with white
  // to move: black's opening stone stays.
  ASSERT_TRUE(m.Match.UndoAll());
  EXPECT_EQ(m.Stones(), 1);
  EXPECT_EQ(m.Match.SideToMove(), CellWhite);
}

TEST(MatchLoad, WhiteMayMoveFirst) {
  // Freestyle's computer-first game: white opens and the human plays black.
  TLoadMatch m;
  const std::vector<Point> moves(Opening.begin(), Opening.begin() + 3);
  ASSERT_TRUE(m.Match.LoadGame(Freestyle, moves, CellBlack, CellWhite));
  EXPECT_EQ(m.At({9, 9}), CellWhite);
  EXPECT_EQ(m.At({10, 10}), CellBlack);
  EXPECT_EQ(m.Match.FirstSide(), CellWhite);
  EXPECT_EQ(m.Match.SideToMove(), CellBlack);
  EXPECT_TRUE(m.White.Requests.empty());
  // White's opening stone is the computer's: it stays at the start.
  ASSERT_TRUE(m.Match.UndoAll());
  EXPECT_EQ(m.Stones(), 1);
  EXPECT_EQ(m.At({9, 9}), CellWhite);
}

TEST(MatchLoad, TheRecordsRulesPlayNowAndInTheNextGames) {
  TLoadMatch m;
  ASSERT_TRUE(m.Match.LoadGame(Renju, Opening, CellBlack));
  EXPECT_EQ(m.Match.Rules(), Renju);
  EXPECT_EQ(m.White.Rules, Renju);
  EXPECT_EQ(m.Black.Rules, Renju);
  EXPECT_EQ(m.Hints.Rules, Renju);
  // Black to move under renju: the forbidden points are worked out.
  EXPECT_EQ(m.Match.SideToMove(), CellBlack);
  m.Match.NewGame(TGameKind::HumanFirst);
  EXPECT_EQ(m.Match.Rules(), Renju);
}

TEST(MatchLoad, AGameThatEndedIsOverWithoutAMessage) {
  struct Case {
    const char* Name;
    TGameRules Rules;
    const std::vector<Point>* Moves;
    std::string Ended;
    TForbidden Lost;
  };
  const Case cases[] = {
      {"five", Freestyle, &BlackFive, "GameEnded:five", TForbidden::None},
      {"forbidden", Renju, &DoubleThree, "GameEnded:full", TForbidden::DoubleThree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TLoadMatch m;
    ASSERT_TRUE(m.Match.LoadGame(c.Rules, *c.Moves));  // white to move after the end: the human's
    EXPECT_EQ(m.Match.HumanSide(), CellWhite);
    EXPECT_TRUE(m.Match.Game().GameOver);
    EXPECT_TRUE(m.View.Showed(c.Ended));
    EXPECT_FALSE(m.View.Showed("ShowMessage:YouWin"));
    EXPECT_FALSE(m.View.Showed("ShowMessage:ComputerWins"));
    EXPECT_EQ(m.Match.LostByForbidden(), c.Lost);
    EXPECT_EQ(m.Match.Game().Winner, c.Lost == TForbidden::None ? CellBlack : CellWhite);
    EXPECT_TRUE(m.White.Requests.empty());
    // Undo reopens it before white's last stone; redo ends it again.
    ASSERT_TRUE(m.Match.Undo());
    EXPECT_FALSE(m.Match.Game().GameOver);
    EXPECT_EQ(m.Stones(), 7);
    EXPECT_EQ(m.Match.SideToMove(), CellWhite);
    m.View.Clear();
    ASSERT_TRUE(m.Match.RedoAll());
    EXPECT_TRUE(m.Match.Game().GameOver);
    EXPECT_TRUE(m.View.Showed(c.Ended));
  }
}

TEST(MatchLoad, MovesOffTheBoardOrOnAStoneChangeNothing) {
  const std::vector<std::vector<Point>> bad = {
      {{9, 9}, {15, 3}},           // off a board of 15 lines
      {{9, 9}, {3, -1}},           // off every board
      {{9, 9}, {3, 3}, {9, 9}},    // on a stone
  };
  for (const std::vector<Point>& moves : bad) {
    TLoadMatch m;
    ASSERT_TRUE(m.Match.LoadGame(Freestyle, Opening, CellBlack));
    m.View.Clear();
    const TMoveHistory before = m.Match.History();
    EXPECT_FALSE(m.Match.LoadGame(Renju, moves, CellBlack));
    EXPECT_EQ(m.Match.Rules(), Freestyle);
    EXPECT_EQ(m.Stones(), 6);
    EXPECT_EQ(m.Match.History().Moves(), before.Moves());
    EXPECT_TRUE(m.View.Names().empty());
  }
}

TEST(MatchLoad, AnEmptyGameIsANewOneUnderItsRules) {
  TLoadMatch m;
  ASSERT_TRUE(m.Match.LoadGame(Freestyle, Opening, CellBlack));
  ASSERT_TRUE(m.Match.LoadGame({TRule::Standard, 17}, {}, CellBlack));
  EXPECT_EQ(m.Stones(), 0);
  EXPECT_EQ(m.Match.Rules(), (TGameRules{TRule::Standard, 17}));
  EXPECT_FALSE(m.Match.Undo());
  EXPECT_FALSE(m.Match.Redo());
  EXPECT_EQ(m.Match.HumanMove({17, 3}), TPress::OffBoard);
  EXPECT_EQ(m.Match.HumanMove({16, 16}), TPress::Placed);
}

}  // namespace
}  // namespace tavrin::load_match_test
