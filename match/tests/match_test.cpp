// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "match/match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "match/tests/fake_player.h"

namespace tavrin {
namespace {

using testing::TFakePlayer;
using testing::TRecordingListener;
using Names = std::vector<std::string>;

// Hands out the draws a test puts in, and fails the test on any other.
class TListRandom final : public TRandom {
 public:
  std::deque<int> Script;
  int Draw(int n) override {
    if (Script.empty()) {
      ADD_FAILURE() << "unexpected draw";
      return 0;
    }
    const int value = Script.front();
    Script.pop_front();
    EXPECT_LT(value, n);
    return value;
  }
};

int Stones(const BoardGrid& board, CellCode code) {
  int n = 0;
  ForEachCell([&](int x, int y) { n += board[x][y] == code; });
  return n;
}

bool Called(const TFakePlayer& player, const std::string& call) {
  return std::find(player.Calls.begin(), player.Calls.end(), call) != player.Calls.end();
}

// A match of its own with scripted players, for each case of a table;
// what its start showed is forgotten.
struct TFreshMatch {
  TListRandom Random;
  TFakePlayer White;
  TFakePlayer Black;
  TRecordingListener View;
  TMatch Match{View, Random, White, Black};

  TFreshMatch() {
    View.Match = &Match;
    Match.Begin();
    View.Clear();
  }
};

class MatchTest : public ::testing::Test {
 protected:
  MatchTest() {
    view.Match = &match;
    match.Begin();
    view.Clear();
  }

  // Black stones on `cells`, white on `whites`, as played.
  void PutStones(std::initializer_list<Point> blacks, std::initializer_list<Point> whites) {
    for (Point p : blacks) match.Game().Board[p.X][p.Y] = CellHuman;
    for (Point p : whites) match.Game().Board[p.X][p.Y] = CellComputer;
  }

  TListRandom random;
  TFakePlayer white;
  TFakePlayer black;
  TFakePlayer hints;
  TRecordingListener view;
  TMatch match{view, random, white, black};
};

// ---- New games ----------------------------------------------------------------

TEST_F(MatchTest, EachKindOfNewGameStartsAsItShould) {
  struct Case {
    TGameKind Kind;
    std::deque<int> Draws;
    int WhiteRequests;
    Point Black;  // black's drawn stone in automatic play
    bool BlackStarted;
  };
  const Case cases[] = {
      {TGameKind::HumanFirst, {}, 0, {}, false},
      {TGameKind::ComputerFirst, {}, 1, {}, false},
      // Column first, then row.
      {TGameKind::Automatic, {3, 7}, 1, {8, 12}, true},
  };
  for (const Case& c : cases) {
    TFreshMatch fresh;
    auto& [r, w, b, v, m] = fresh;
    r.Script = c.Draws;
    m.Game().Board[0][0] = CellHuman;  // left from the game before
    m.NewGame(c.Kind);

    EXPECT_EQ(w.Calls.front(), "StartGame");
    EXPECT_EQ(Called(b, "StartGame"), c.BlackStarted);
    ASSERT_EQ(static_cast<int>(w.Requests.size()), c.WhiteRequests);
    EXPECT_TRUE(r.Script.empty());
    EXPECT_FALSE(m.Game().GameOver);
    if (c.WhiteRequests == 0) {
      EXPECT_EQ(Stones(m.Game().Board, CellHuman), 0);
      EXPECT_FALSE(m.Thinking());
      continue;
    }
    const auto& asked = w.Requests.back();
    EXPECT_EQ(asked.Side, CellComputer);
    EXPECT_EQ(asked.Board, m.Game().Board);
    EXPECT_TRUE(m.Thinking());
    if (c.Kind == TGameKind::Automatic) {
      EXPECT_EQ(m.Game().Board[c.Black.X][c.Black.Y], CellHuman);
      EXPECT_EQ(Stones(m.Game().Board, CellHuman), 1);
      EXPECT_TRUE(m.History().Locked());
    } else {
      EXPECT_EQ(Stones(m.Game().Board, CellHuman), 0);
    }
  }
}

TEST_F(MatchTest, NewGameClearsTheBoardAndDropsTheAwaitedMove) {
  match.HumanMove({9, 9});
  ASSERT_TRUE(match.Thinking());
  const int old = white.Requests.back().Id;
  view.Clear();

  match.NewGame(TGameKind::HumanFirst);
  EXPECT_EQ(view.Names(), (Names{"Thinking:off", "StopBlinkTimer", "DrawBoard"}));
  EXPECT_TRUE(Called(white, "Cancel"));
  EXPECT_FALSE(match.Thinking());

  // The old game's reply comes late and is dropped by its id.
  view.Clear();
  white.AnswerTo(old, {10, 10});
  EXPECT_EQ(Stones(match.Game().Board, CellComputer), 0);
  EXPECT_TRUE(view.Names().empty());
}

// ---- The human's move and the reply ----------------------------------------------

TEST_F(MatchTest, AReplyAtOnceIsDrawnInsideThePress) {
  white.AtOnce = {{10, 10}};
  match.HumanMove({9, 9});
  EXPECT_EQ(view.Names(), (Names{"DrawBoard", "DrawBoard", "DrawBoard"}));
  // The human's stone shows alone, then with the reply.
  EXPECT_EQ(view.Shown[1].Stones, 1);
  EXPECT_EQ(view.Shown[2].Stones, 2);
  ASSERT_EQ(white.Requests.size(), 1u);
  EXPECT_EQ(white.Requests[0].Board[9][9], CellHuman);
  EXPECT_EQ(white.Requests[0].Side, CellComputer);
  EXPECT_EQ(match.Game().Board[10][10], CellComputer);
  EXPECT_EQ(match.History().Played(), 2u);
}

TEST_F(MatchTest, ALaterReplyIsAwaitedAndPressesMeanwhilePlayNothing) {
  match.HumanMove({9, 9});
  EXPECT_EQ(view.Names(), (Names{"DrawBoard", "DrawBoard", "Thinking:on"}));
  view.Clear();

  match.HumanMove({3, 3});
  EXPECT_FALSE(match.Undo());
  EXPECT_FALSE(match.Redo());
  EXPECT_TRUE(view.Names().empty());
  EXPECT_EQ(match.Game().Board[3][3], CellEmpty);

  white.Answer({10, 10});
  EXPECT_EQ(view.Names(), (Names{"Thinking:off", "DrawBoard"}));
  EXPECT_EQ(match.Game().Board[10][10], CellComputer);
  EXPECT_FALSE(match.Thinking());
  // Answered once; the same answer again is dropped.
  white.Answer({11, 11});
  EXPECT_EQ(match.Game().Board[11][11], CellEmpty);
}

// Other players take over the game on the board: the move awaited from the
// old white is dropped there and asked of the new one, whose answer plays.
TEST_F(MatchTest, NewPlayersTakeOverTheAwaitedMove) {
  match.HumanMove({9, 9});
  ASSERT_TRUE(match.Thinking());
  TFakePlayer newWhite, newBlack;
  match.SetPlayers(newWhite, newBlack);
  EXPECT_TRUE(Called(white, "Cancel"));
  EXPECT_TRUE(Called(newWhite, "StartGame"));
  ASSERT_EQ(newWhite.Requests.size(), 1u);
  EXPECT_EQ(newWhite.Requests[0].Board[9][9], CellHuman);
  EXPECT_TRUE(match.Thinking());
  EXPECT_NE(newWhite.Requests[0].Id, white.Requests.back().Id);

  newWhite.Answer({10, 10});
  EXPECT_EQ(match.Game().Board[10][10], CellComputer);
  EXPECT_FALSE(match.Thinking());

  // With nothing awaited, the next request goes to the new player alone.
  match.HumanMove({9, 10});
  EXPECT_EQ(newWhite.Requests.size(), 2u);
  EXPECT_EQ(white.Requests.size(), 1u);
  // Restore the fixture's players before the new ones go.
  match.SetPlayers(white, black);
}

TEST_F(MatchTest, PressesThatPlaceNoStone) {
  PutStones({{4, 4}}, {{5, 5}});
  struct Case {
    Point Cell;
    TPress Outcome;
  };
  for (const Case& c : {Case{{-1, 3}, TPress::OffBoard}, Case{{20, 0}, TPress::OffBoard},
                        Case{{0, 20}, TPress::OffBoard}, Case{{4, 4}, TPress::Taken},
                        Case{{5, 5}, TPress::Taken}}) {
    view.Clear();
    EXPECT_EQ(match.HumanMove(c.Cell), c.Outcome) << c.Cell.X << "," << c.Cell.Y;
    // The board is redrawn, nothing is placed, nobody is asked.
    EXPECT_EQ(view.Names(), Names{"DrawBoard"});
  }
  EXPECT_TRUE(white.Requests.empty());
  EXPECT_EQ(match.History().Played(), 0u);
  EXPECT_TRUE(view.Placed.empty());

  // While white thinks, and after the end, a press on an empty cell is
  // refused with its reason.
  EXPECT_EQ(match.HumanMove({9, 9}), TPress::Placed);
  EXPECT_EQ(match.HumanMove({3, 3}), TPress::Awaiting);
  white.Answer({10, 10});
  match.Game().GameOver = true;
  EXPECT_EQ(match.HumanMove({3, 3}), TPress::GameOver);
  EXPECT_EQ(match.Game().Board[3][3], CellEmpty);
}

TEST_F(MatchTest, StonesOfAGameAgainstTheHumanAreToldAsPlayed) {
  // A reply at once, a later reply, then the human's winning stone.
  white.AtOnce = {{10, 10}};
  match.HumanMove({9, 9});
  EXPECT_EQ(view.Placed, (Names{"B 9,9", "W 10,10"}));
  match.HumanMove({8, 9});
  EXPECT_EQ(view.Placed.size(), 3u);
  white.Answer({11, 11});
  EXPECT_EQ(view.Placed.back(), "W 11,11");
  PutStones({{5, 9}, {6, 9}, {7, 9}}, {});
  match.HumanMove({4, 9});
  ASSERT_TRUE(match.Game().GameOver);
  EXPECT_EQ(view.Placed.back(), "B 4,9");

  // Undo and redo move no stone of their own; white's opening is told.
  view.Placed.clear();
  ASSERT_TRUE(match.Undo());
  ASSERT_TRUE(match.Redo());
  EXPECT_TRUE(view.Placed.empty());
  white.AtOnce = {{9, 9}};
  match.NewGame(TGameKind::ComputerFirst);
  EXPECT_EQ(view.Placed, Names{"W 9,9"});

  // Automatic play tells none of its stones.
  view.Placed.clear();
  random.Script = {0, 0};
  white.AtOnce = {{5, 10}};
  black.AtOnce = {{6, 5}};
  match.NewGame(TGameKind::Automatic);
  EXPECT_EQ(Stones(match.Game().Board, CellComputer), 1);
  EXPECT_EQ(Stones(match.Game().Board, CellHuman), 2);
  EXPECT_TRUE(view.Placed.empty());
}

TEST_F(MatchTest, FivesEndTheGameWithTheirMessage) {
  struct Case {
    const char* Name;
    std::vector<Point> Whites;
    Point Reply;
    const char* Message;
  };
  const Case cases[] = {
      {"the human's five", {}, {0, 0}, "YouWin"},
      {"white's five", {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, {0, 5}, "ComputerWins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFreshMatch fresh;
    auto& [r, w, b, v, m] = fresh;
    for (int x = 5; x < 9; ++x) m.Game().Board[x][9] = CellHuman;
    for (Point p : c.Whites) m.Game().Board[p.X][p.Y] = CellComputer;
    w.AtOnce = {c.Reply};
    const bool humanWins = c.Whites.empty();
    m.HumanMove(humanWins ? Point{9, 9} : Point{15, 15});

    const Names shown = v.Names();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], std::string("ShowMessage:") + c.Message);
    EXPECT_EQ(shown.back(), "GameEnded:five");
    EXPECT_TRUE(m.Game().GameOver);
    EXPECT_TRUE(Called(w, "EndGame"));
    EXPECT_EQ(w.Requests.size(), humanWins ? 0u : 1u);
    // A decided game takes no more presses.
    v.Clear();
    m.HumanMove({12, 12});
    EXPECT_TRUE(v.Names().empty());
  }
}

TEST_F(MatchTest, TheHumanFillingTheLastCellAsksNobody) {
  ForEachCell([&](int x, int y) { match.Game().Board[x][y] = ((x / 2 + y) % 2) ? CellHuman : CellComputer; });
  ASSERT_FALSE(FindFive(match.Game().Board));
  match.Game().Board[19][19] = CellEmpty;
  match.HumanMove({19, 19});
  EXPECT_EQ(view.Names(), (Names{"DrawBoard", "DrawBoard", "DrawBoard"}));
  EXPECT_TRUE(white.Requests.empty());
  EXPECT_FALSE(match.Game().GameOver);
}

// ---- Undo and redo ----------------------------------------------------------------

TEST_F(MatchTest, UndoAndRedoInEachState) {
  // Nothing played yet.
  EXPECT_FALSE(match.Undo());
  EXPECT_FALSE(match.Redo());
  EXPECT_TRUE(view.Names().empty());

  white.AtOnce = {{10, 10}, {11, 11}};
  match.HumanMove({9, 9});
  match.HumanMove({3, 3});
  view.Clear();
  ASSERT_TRUE(match.Undo());
  EXPECT_EQ(view.Names(), (Names{"StopBlinkTimer", "DrawBoard"}));
  EXPECT_EQ(Stones(match.Game().Board, CellHuman), 1);
  EXPECT_EQ(Stones(match.Game().Board, CellComputer), 1);

  view.Clear();
  ASSERT_TRUE(match.Redo());
  EXPECT_EQ(view.Names(), Names{"DrawBoard"});
  EXPECT_EQ(match.Game().Board[11][11], CellComputer);
  EXPECT_FALSE(match.Redo());

  // A new move after an undo: nothing left to put back.
  ASSERT_TRUE(match.Undo());
  white.Answer({12, 12});  // no request is open: dropped
  match.HumanMove({4, 4});
  white.Answer({12, 12});
  EXPECT_EQ(match.Game().Board[12][12], CellComputer);
  EXPECT_FALSE(match.Redo());
}

TEST_F(MatchTest, UndoReopensADecidedGameAndRedoDecidesItAgain) {
  white.AtOnce = {{0, 0}, {0, 2}, {0, 4}, {0, 6}};
  for (int x = 5; x < 10; ++x) match.HumanMove({x, 9});
  ASSERT_TRUE(match.Game().GameOver);

  ASSERT_TRUE(match.Undo());
  EXPECT_FALSE(match.Game().GameOver);
  white.Calls.clear();
  view.Clear();
  ASSERT_TRUE(match.Redo());
  // Over again, blinking, without a second message.
  EXPECT_EQ(view.Names(), (Names{"GameEnded:five", "DrawBoard"}));
  EXPECT_TRUE(match.Game().GameOver);
  EXPECT_TRUE(Called(white, "EndGame"));
}

// ---- Automatic play -------------------------------------------------------------

TEST_F(MatchTest, AutomaticPlayAlternatesUntilAFive) {
  struct Case {
    const char* Name;
    std::deque<Point> Blacks;
    std::deque<Point> Whites;
    CellCode Winner;
  };
  // Black opens on (5, 5): the draws 0 and 0.
  const Case cases[] = {
      {"black", {{6, 5}, {7, 5}, {8, 5}, {9, 5}}, {{5, 10}, {6, 10}, {7, 10}, {8, 10}}, CellHuman},
      {"white",
       {{6, 5}, {7, 5}, {8, 5}, {0, 0}, {0, 1}},
       {{5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}},
       CellComputer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFreshMatch fresh;
    auto& [r, w, b, v, m] = fresh;
    r.Script = {0, 0};
    w.AtOnce = c.Whites;
    b.AtOnce = c.Blacks;
    m.NewGame(TGameKind::Automatic);

    EXPECT_TRUE(m.Game().GameOver);
    EXPECT_EQ(m.Game().Winner, c.Winner);
    EXPECT_EQ(v.Names().back(), "GameEnded:five");
    EXPECT_TRUE(Called(w, "EndGame"));
    EXPECT_TRUE(Called(b, "EndGame"));
    // Each side was asked on its own turn, for its own colour.
    for (const auto& q : w.Requests) EXPECT_EQ(q.Side, CellComputer);
    for (const auto& q : b.Requests) EXPECT_EQ(q.Side, CellHuman);
    EXPECT_EQ(w.Requests.size(), b.Requests.size() + (c.Winner == CellComputer ? 1 : 0));
    // White's winning stone is drawn before the end; black's shows with the blink.
    const int total = Stones(m.Game().Board, CellHuman) + Stones(m.Game().Board, CellComputer);
    int lastDrawn = 0;
    for (const auto& s : v.Shown)
      if (s.What == "DrawBoard") lastDrawn = s.Stones;
    EXPECT_EQ(lastDrawn, c.Winner == CellComputer ? total : total - 1);
    // No message box in automatic play, and nothing to take back.
    for (const std::string& n : v.Names()) EXPECT_NE(n.rfind("ShowMessage", 0), 0u);
    EXPECT_FALSE(m.Undo());
  }
}

TEST_F(MatchTest, AutomaticPlayWaitsForEachLaterAnswer) {
  random.Script = {0, 0};
  match.NewGame(TGameKind::Automatic);
  ASSERT_TRUE(match.Thinking());
  white.Answer({5, 10});
  ASSERT_EQ(black.Requests.size(), 1u);
  EXPECT_TRUE(match.Thinking());
  // An answer from the side not asked is dropped.
  white.Answer({6, 10});
  EXPECT_EQ(match.Game().Board[6][10], CellEmpty);
  black.Answer({6, 5});
  EXPECT_EQ(white.Requests.size(), 2u);
  EXPECT_EQ(match.Game().Board[6][5], CellHuman);
  // A new game drops black's or white's open request alike.
  match.NewGame(TGameKind::HumanFirst);
  EXPECT_TRUE(Called(white, "Cancel"));
  EXPECT_TRUE(Called(black, "EndGame"));
  EXPECT_FALSE(match.Thinking());
}

TEST_F(MatchTest, AutomaticPlayOnAFullBoardEndsUndecided) {
  ForEachCell([&](int x, int y) { match.Game().Board[x][y] = ((x / 2 + y) % 2) ? CellHuman : CellComputer; });
  ASSERT_FALSE(FindFive(match.Game().Board));
  match.Game().Board[0][0] = CellEmpty;
  white.AtOnce = {{0, 0}};
  match.PlayAutomaticGame();
  EXPECT_EQ(view.Names(), (Names{"DrawBoard", "DrawBoard", "GameEnded:full"}));
  EXPECT_TRUE(match.Game().GameOver);
  EXPECT_TRUE(black.Requests.empty());
}

// ---- Faults ----------------------------------------------------------------------

TEST_F(MatchTest, AFaultEndsTheGame) {
  struct Case {
    const char* Name;
    bool Asked;   // fails while its move is awaited, else between moves
    bool Stale;   // with the id of a request given up since
  };
  for (const Case& c : {Case{"while asked", true, false}, Case{"between moves", false, false},
                        Case{"stale", true, true}}) {
    SCOPED_TRACE(c.Name);
    TFreshMatch fresh;
    auto& [r, w, b, v, m] = fresh;
    int id = 0;
    if (c.Asked) {
      m.HumanMove({9, 9});
      id = w.Requests.back().Id;
    }
    if (c.Stale) m.NewGame(TGameKind::HumanFirst);
    v.Clear();
    w.Fail(id, "引擎意外退出");
    if (c.Stale) {
      EXPECT_TRUE(v.Names().empty());
      EXPECT_FALSE(m.Game().GameOver);
      continue;
    }
    Names expected{"DrawBoard", "Fault:引擎意外退出"};
    if (c.Asked) expected.insert(expected.begin(), "Thinking:off");
    EXPECT_EQ(v.Names(), expected);
    EXPECT_TRUE(m.Game().GameOver);
    EXPECT_FALSE(m.Thinking());
    v.Clear();
    m.HumanMove({3, 3});
    EXPECT_TRUE(v.Names().empty());
  }
}

// ---- The finished game -------------------------------------------------------------

TEST_F(MatchTest, AGameThatEndsIsToldOnceWithItsMovesAndResult) {
  struct Case {
    const char* Name;
    std::deque<Point> Replies;  // white's, at once
    std::vector<Point> Presses;
    TGameEnd End;
    CellCode Winner;
  };
  const Case cases[] = {
      {"the human's five", {{0, 0}, {0, 2}, {0, 4}, {0, 6}}, {{5, 9}, {6, 9}, {7, 9}, {8, 9}, {9, 9}},
       TGameEnd::Five, CellHuman},
      {"white's five", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {{5, 9}, {6, 9}, {7, 9}, {9, 3}, {12, 12}},
       TGameEnd::Five, CellComputer},
      // White's answer lands on a stone: white failed, black wins.
      {"a fault", {{5, 9}}, {{5, 9}}, TGameEnd::Fault, CellHuman},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFreshMatch fresh;
    auto& [r, w, b, v, m] = fresh;
    w.AtOnce = c.Replies;
    for (Point p : c.Presses) m.HumanMove(p);
    ASSERT_TRUE(m.Game().GameOver);
    ASSERT_EQ(v.Finished.size(), 1u);
    const TFinishedGame& game = v.Finished[0];
    EXPECT_EQ(game.End, c.End);
    EXPECT_EQ(game.Winner, c.Winner);
    EXPECT_EQ(game.HumanSide, CellHuman);
    EXPECT_EQ(game.Rules, m.Game().Rules);
    // The stones as played, black's and white's in turn.
    ASSERT_EQ(game.Moves.size(), m.History().Played());
    for (std::size_t i = 0; i < game.Moves.size(); ++i) {
      EXPECT_EQ(game.Moves[i].Code, i % 2 == 0 ? CellHuman : CellComputer);
      EXPECT_EQ(m.Game().Board[game.Moves[i].Cell.X][game.Moves[i].Cell.Y], game.Moves[i].Code);
    }
    EXPECT_EQ(game.Moves.front().Cell, c.Presses.front());
  }

  // Undo and redo put the same end back: not told again; a different end
  // after an undo is a game of its own.
  white.AtOnce = {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 8}};
  for (int x = 5; x < 10; ++x) match.HumanMove({x, 9});
  ASSERT_EQ(view.Finished.size(), 1u);
  ASSERT_TRUE(match.Undo());
  ASSERT_TRUE(match.Redo());
  EXPECT_EQ(view.Finished.size(), 1u);
  ASSERT_TRUE(match.Undo());
  match.HumanMove({4, 9});
  ASSERT_EQ(view.Finished.size(), 2u);
  EXPECT_EQ(view.Finished[1].Moves.back().Cell, (Point{4, 9}));
  // An engine that dies after the end changes nothing of the game.
  white.Fail(0, "引擎意外退出");
  EXPECT_EQ(view.Finished.size(), 2u);
}

TEST_F(MatchTest, AutomaticGamesAreToldWithoutAHumanSide) {
  // A five, then a full board as in AutomaticPlayOnAFullBoardEndsUndecided.
  random.Script = {0, 0};
  white.AtOnce = {{5, 10}, {6, 10}, {7, 10}, {8, 10}};
  black.AtOnce = {{6, 5}, {7, 5}, {8, 5}, {9, 5}};
  match.NewGame(TGameKind::Automatic);
  ASSERT_EQ(view.Finished.size(), 1u);
  EXPECT_EQ(view.Finished[0].End, TGameEnd::Five);
  EXPECT_EQ(view.Finished[0].Winner, CellHuman);
  EXPECT_EQ(view.Finished[0].HumanSide, CellEmpty);
  EXPECT_EQ(view.Finished[0].Moves.size(), 9u);

  match.NewGame(TGameKind::HumanFirst);
  ForEachCell([&](int x, int y) { match.Game().Board[x][y] = ((x / 2 + y) % 2) ? CellHuman : CellComputer; });
  match.Game().Board[0][0] = CellEmpty;
  white.AtOnce = {{0, 0}};
  match.PlayAutomaticGame();
  ASSERT_EQ(view.Finished.size(), 2u);
  EXPECT_EQ(view.Finished[1].End, TGameEnd::FullBoard);
  EXPECT_EQ(view.Finished[1].Winner, CellEmpty);
}

TEST_F(MatchTest, AnAnswerOnATakenCellIsAFault) {
  PutStones({}, {{10, 10}});
  white.AtOnce = {{10, 10}};
  match.HumanMove({9, 9});
  EXPECT_TRUE(match.Game().GameOver);
  EXPECT_EQ(view.Names().back(), "Fault:InvalidMove");
}

TEST_F(MatchTest, PlayersGetReadyOnlyWhileTheGameWaitsForTheHuman) {
  match.Prepare();
  EXPECT_TRUE(Called(white, "Prepare"));
  white.Calls.clear();
  match.HumanMove({9, 9});
  match.Prepare();  // thinking
  EXPECT_FALSE(Called(white, "Prepare"));
}

// ---- Hints ------------------------------------------------------------------------

TEST_F(MatchTest, AHintShowsUntilTheBoardChanges) {
  struct Case {
    const char* Name;
    void (*Change)(TMatch&, TFakePlayer& white);
  };
  const Case cases[] = {
      {"the next stone", [](TMatch& m, TFakePlayer& w) { w.AtOnce = {{11, 11}}; m.HumanMove({3, 3}); }},
      {"undo", [](TMatch& m, TFakePlayer&) { m.Undo(); }},
      {"new game", [](TMatch& m, TFakePlayer&) { m.NewGame(TGameKind::HumanFirst); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakePlayer hints;  // outlives the match, which lets go of it at its end
    TFreshMatch fresh;
    auto& [r, w, b, v, m] = fresh;
    m.SetHintPlayer(hints);
    w.AtOnce = {{10, 10}};
    m.HumanMove({9, 9});
    v.Clear();
    m.AskHint();
    ASSERT_EQ(hints.Requests.size(), 1u);
    EXPECT_EQ(hints.Requests[0].Side, CellHuman);
    EXPECT_EQ(hints.Requests[0].Board, m.Game().Board);
    hints.Answer({8, 8});
    ASSERT_TRUE(m.Hint());
    EXPECT_EQ(*m.Hint(), (Point{8, 8}));
    EXPECT_EQ(v.Names(), Names{"Hint:shown"});
    v.Clear();
    c.Change(m, w);
    EXPECT_FALSE(m.Hint());
    const Names shown = v.Names();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Hint:gone"), shown.end());
  }
}

TEST_F(MatchTest, AHintIsNotAskedForWhenItCannotHelp) {
  match.SetHintPlayer(hints);
  match.HumanMove({9, 9});  // white thinks
  EXPECT_FALSE(match.AskHint());
  EXPECT_TRUE(hints.Requests.empty());
  white.Answer({10, 10});

  // Asked, then overtaken by a stone: the late answer is dropped. Asked
  // again meanwhile, it is still on its way and asked only once.
  EXPECT_TRUE(match.AskHint());
  EXPECT_TRUE(match.AskHint());
  ASSERT_EQ(hints.Requests.size(), 1u);
  white.AtOnce = {{11, 11}};
  match.HumanMove({3, 3});
  EXPECT_TRUE(Called(hints, "Cancel"));
  hints.Answer({8, 8});
  EXPECT_FALSE(match.Hint());

  // Neither in automatic play nor after the end.
  random.Script = {0, 0};
  match.NewGame(TGameKind::Automatic);
  white.Answer({5, 10});
  EXPECT_FALSE(match.AskHint());
  EXPECT_EQ(hints.Requests.size(), 1u);
  match.NewGame(TGameKind::HumanFirst);
  match.Game().GameOver = true;
  EXPECT_FALSE(match.AskHint());
  EXPECT_EQ(hints.Requests.size(), 1u);
}

}  // namespace
}  // namespace tavrin
