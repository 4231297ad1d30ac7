// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The match under standard and renju on 15 lines: who plays which colour,
// black's forbidden points, the ends each rule gives, and the board's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/random.h"
#include "match/match.h"
#include "match/tests/fake_player.h"

namespace tavrin::rules_match_test {
namespace {

using testing::TFakePlayer;
using testing::TRecordingListener;
using Names = std::vector<std::string>;

constexpr TGameRules Freestyle{};
constexpr TGameRules Standard{TRule::Standard, 15};
constexpr TGameRules Renju{TRule::Renju, 15};

bool Called(const TFakePlayer& player, const std::string& call) {
  return std::find(player.Calls.begin(), player.Calls.end(), call) != player.Calls.end();
}

bool Shows(const TRecordingListener& view, const std::string& name) {
  const Names names = view.Names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A match whose next games are played under `rules`, with scripted players
// and hints; what its start showed is forgotten.
struct TRulesMatch {
  TScriptedRandom Random;
  TFakePlayer White;
  TFakePlayer Black;
  TFakePlayer Hints;
  TRecordingListener View;
  TMatch Match{View, Random, White, Black};

  explicit TRulesMatch(const TGameRules& rules, std::vector<int> draws = {}) : Random(std::move(draws)) {
    View.Match = &Match;
    Match.SetHintPlayer(Hints);
    Match.SetRules(rules);
    Match.Begin();
    View.Clear();
  }

  // Presses each of `cells` in turn; each must place its stone.
  void Press(std::initializer_list<Point> cells) {
    for (Point p : cells) ASSERT_EQ(Match.HumanMove(p), TPress::Placed) << p.X << "," << p.Y;
  }
  CellCode At(Point p) const { return Match.Game().Board[p.X][p.Y]; }
};

// Black stones of a double three on (8,7): (6,7) (7,7) across and (8,5)
// (8,6) down, each row open at both ends.
//       x 4 5 6 7 8 9 10
//   y 5   . . . . X . .
//     6   . . . . X . .
//     7   . . X X * . .
//     8   . . . . . . .
constexpr Point DoubleThree{8, 7};
constexpr Point DoubleThreeBlacks[] = {{6, 7}, {7, 7}, {8, 5}, {8, 6}};
// White's answers meanwhile, far from black and in no row.
constexpr Point FarWhites[] = {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {2, 14}};
// White answering the four stones of the double three at once.
std::deque<Point> FourFarWhites() { return {std::begin(FarWhites), std::begin(FarWhites) + 4}; }

TEST(MatchUnderRules, WhoPlaysWhichColourAndWhoOpens) {
  struct Case {
    TGameRules Rules;
    TGameKind Kind;
    CellCode Human;
    CellCode Opener;  // the computer's first stone, or CellEmpty when the human opens
  };
  const Case cases[] = {
      {Freestyle, TGameKind::HumanFirst, CellBlack, CellEmpty},
      {Freestyle, TGameKind::ComputerFirst, CellBlack, CellWhite},
      {Standard, TGameKind::HumanFirst, CellBlack, CellEmpty},
      {Standard, TGameKind::ComputerFirst, CellWhite, CellBlack},
      {Renju, TGameKind::HumanFirst, CellBlack, CellEmpty},
      {Renju, TGameKind::ComputerFirst, CellWhite, CellBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(RuleName(c.Rules.Rule)) + (c.Kind == TGameKind::HumanFirst ? " human" : " computer"));
    TRulesMatch m(Freestyle);
    m.Match.SetRules(c.Rules);
    // Every player hears the rules at once; the game on the board keeps its own.
    for (const TFakePlayer* p : {&m.White, &m.Black, &m.Hints}) EXPECT_EQ(p->Rules, c.Rules);
    EXPECT_EQ(m.Match.Rules(), Freestyle);

    m.Match.NewGame(c.Kind);
    EXPECT_EQ(m.Match.Rules(), c.Rules);
    EXPECT_EQ(m.Match.Game().Rules, c.Rules);
    EXPECT_EQ(m.Match.HumanSide(), c.Human);
    // The computer's stones are always asked of the player that answers the
    // human, never of black's automatic player.
    EXPECT_TRUE(m.Black.Requests.empty());
    if (c.Opener == CellEmpty) {
      EXPECT_TRUE(m.White.Requests.empty());
      EXPECT_EQ(m.Match.SideToMove(), CellBlack);
    } else {
      ASSERT_EQ(m.White.Requests.size(), 1u);
      EXPECT_EQ(m.White.Requests[0].Side, c.Opener);
      EXPECT_EQ(m.Match.SideToMove(), c.Opener);
      m.White.Answer({7, 7});
      EXPECT_EQ(m.At({7, 7}), c.Opener);
      // The computer's opening stone is not the human's to take back.
      EXPECT_FALSE(m.Match.Undo());
      EXPECT_EQ(m.At({7, 7}), c.Opener);
    }
    EXPECT_EQ(m.Match.SideToMove(), c.Human);

    // The human's stone is of the human's colour, the reply of the other.
    m.Press({{3, 3}});
    EXPECT_EQ(m.At({3, 3}), c.Human);
    ASSERT_FALSE(m.White.Requests.empty());
    EXPECT_NE(m.White.Requests.back().Side, c.Human);
    EXPECT_EQ(m.Match.SideToMove(), m.White.Requests.back().Side);
    m.White.Answer({4, 4});

    // The hint is for the human's colour.
    ASSERT_TRUE(m.Match.AskHint());
    EXPECT_EQ(m.Hints.Requests.back().Side, c.Human);

    // Undo takes back the human's stone and the reply, and the human is
    // to move again.
    ASSERT_TRUE(m.Match.Undo());
    EXPECT_EQ(m.At({3, 3}), CellEmpty);
    EXPECT_EQ(m.At({4, 4}), CellEmpty);
    EXPECT_EQ(m.Match.SideToMove(), c.Human);
  }
}

TEST(MatchUnderRules, NewPlayersAndHintsAreToldTheRules) {
  TRulesMatch m(Renju);
  TFakePlayer white, black, hints;
  m.Match.SetPlayers(white, black);
  m.Match.SetHintPlayer(hints);
  EXPECT_EQ(white.Rules, Renju);
  EXPECT_EQ(black.Rules, Renju);
  EXPECT_EQ(hints.Rules, Renju);
  // A rule set while the computer thinks drops its move first.
  m.Match.HumanMove({7, 7});
  ASSERT_TRUE(m.Match.Thinking());
  white.Calls.clear();
  m.Match.SetRules(Standard);
  EXPECT_EQ(white.Calls, (Names{"Cancel", "SetRules"}));
  EXPECT_FALSE(m.Match.Thinking());
  // The fixture's players and hints again, before these go.
  m.Match.SetPlayers(m.White, m.Black);
  m.Match.SetHintPlayer(m.Hints);
}

TEST(MatchUnderRules, TheOpeningStoneIsDrawnInTheMiddleOfTheBoardsSize) {
  struct Case {
    TGameRules Rules;
    std::vector<int> Draws;  // column, then row
    Point Stone;
  };
  const Case cases[] = {
      {Freestyle, {0, 9}, {5, 14}},
      {Renju, {0, 8}, {3, 11}},
      {Standard, {8, 0}, {11, 3}},
  };
  for (const Case& c : cases) {
    TRulesMatch m(c.Rules, c.Draws);
    m.Match.NewGame(TGameKind::Automatic);
    EXPECT_EQ(m.At(c.Stone), CellBlack);
    EXPECT_TRUE(m.Random.Exhausted());
  }
  // On 15 lines a draw of 9 is past the middle: the draw is out of 9.
  TRulesMatch m(Renju, {9, 0});
  EXPECT_THROW(m.Match.NewGame(TGameKind::Automatic), std::logic_error);
}

TEST(MatchUnderRules, APressOnAForbiddenPointPlaysNothingUnderRenjuOnly) {
  for (const TGameRules& rules : {Freestyle, Standard, Renju}) {
    SCOPED_TRACE(RuleName(rules.Rule));
    TRulesMatch m(rules);
    m.White.AtOnce = FourFarWhites();
    for (Point p : DoubleThreeBlacks) m.Press({p});
    const bool renju = rules.Rule == TRule::Renju;
    if (!renju) {
      EXPECT_TRUE(m.Match.Forbidden().empty());
      EXPECT_EQ(m.Match.HumanMove(DoubleThree), TPress::Placed);
      continue;
    }
    EXPECT_EQ(m.Match.Forbidden(), ForbiddenPoints(m.Match.Game().Board, 15));
    EXPECT_EQ(m.Match.ForbiddenAt(DoubleThree), TForbidden::DoubleThree);
    EXPECT_EQ(m.Match.ForbiddenAt({9, 7}), TForbidden::None);
    const std::size_t asked = m.White.Requests.size();
    m.View.Clear();
    EXPECT_EQ(m.Match.HumanMove(DoubleThree), TPress::Forbidden);
    EXPECT_EQ(m.At(DoubleThree), CellEmpty);
    EXPECT_EQ(m.White.Requests.size(), asked);
    EXPECT_EQ(m.Match.History().Played(), 8u);
    EXPECT_EQ(m.View.Placed.size(), 8u);
    EXPECT_EQ(m.View.Names(), Names{"DrawBoard"});

    // While white is to move black's points are not shown; after white's
    // stone they are, and again after an undo.
    m.Press({{12, 12}});
    EXPECT_EQ(m.Match.SideToMove(), CellWhite);
    EXPECT_TRUE(m.Match.Forbidden().empty());
    EXPECT_EQ(m.Match.ForbiddenAt(DoubleThree), TForbidden::None);
    m.White.Answer({14, 0});
    EXPECT_EQ(m.Match.ForbiddenAt(DoubleThree), TForbidden::DoubleThree);
    ASSERT_TRUE(m.Match.Undo());
    EXPECT_EQ(m.Match.ForbiddenAt(DoubleThree), TForbidden::DoubleThree);
    EXPECT_EQ(m.Match.HumanMove(DoubleThree), TPress::Forbidden);
  }
}

TEST(MatchUnderRules, TheHintIsNeverAForbiddenPoint) {
  TRulesMatch m(Renju);
  m.White.AtOnce = FourFarWhites();
  for (Point p : DoubleThreeBlacks) m.Press({p});
  ASSERT_TRUE(m.Match.AskHint());
  m.Hints.Answer(DoubleThree);
  EXPECT_FALSE(m.Match.Hint());
  ASSERT_TRUE(m.Match.AskHint());
  m.Hints.Answer({9, 7});
  EXPECT_EQ(m.Match.Hint(), (Point{9, 7}));
}

TEST(MatchUnderRules, AForbiddenStoneOfTheComputerAsBlackLosesForBlack) {
  TRulesMatch m(Renju);
  // Black's stones of the double three, then its forbidden point.
  m.White.AtOnce = {std::begin(DoubleThreeBlacks), std::end(DoubleThreeBlacks)};
  m.White.AtOnce.push_back(DoubleThree);
  m.Match.NewGame(TGameKind::ComputerFirst);
  ASSERT_EQ(m.Match.HumanSide(), CellWhite);
  m.Press({FarWhites[0], FarWhites[1], FarWhites[2]});
  m.View.Clear();
  m.White.Calls.clear();
  m.Press({FarWhites[3]});

  // The stone stands, white wins, and the human playing white is told so.
  EXPECT_EQ(m.At(DoubleThree), CellBlack);
  EXPECT_TRUE(m.Match.Game().GameOver);
  EXPECT_EQ(m.Match.Game().Winner, CellWhite);
  EXPECT_EQ(m.Match.LostByForbidden(), TForbidden::DoubleThree);
  EXPECT_TRUE(Shows(m.View, "ShowMessage:YouWin"));
  EXPECT_EQ(m.View.Names().back(), "GameEnded:full");
  EXPECT_TRUE(Called(m.White, "EndGame"));
  EXPECT_EQ(m.Match.SideToMove(), CellEmpty);
  EXPECT_TRUE(m.Match.Forbidden().empty());
  EXPECT_EQ(m.Match.HumanMove({12, 12}), TPress::GameOver);

  // Undo reopens the game with the human to move; redo ends it again,
  // without a second message.
  ASSERT_TRUE(m.Match.Undo());
  EXPECT_FALSE(m.Match.Game().GameOver);
  EXPECT_EQ(m.Match.LostByForbidden(), TForbidden::None);
  EXPECT_EQ(m.At(DoubleThree), CellEmpty);
  EXPECT_EQ(m.Match.SideToMove(), CellWhite);
  m.View.Clear();
  ASSERT_TRUE(m.Match.Redo());
  EXPECT_TRUE(m.Match.Game().GameOver);
  EXPECT_EQ(m.Match.LostByForbidden(), TForbidden::DoubleThree);
  EXPECT_EQ(m.View.Names(), (Names{"GameEnded:full", "DrawBoard"}));
}

TEST(MatchUnderRules, TheFinishedGameCarriesTheRuleAndTheForbiddenMove) {
  TRulesMatch m(Renju);
  m.White.AtOnce = {std::begin(DoubleThreeBlacks), std::end(DoubleThreeBlacks)};
  m.White.AtOnce.push_back(DoubleThree);
  m.Match.NewGame(TGameKind::ComputerFirst);
  m.Press({FarWhites[0], FarWhites[1], FarWhites[2], FarWhites[3]});
  ASSERT_EQ(m.View.Finished.size(), 1u);
  const TFinishedGame& game = m.View.Finished[0];
  EXPECT_EQ(game.Rules, Renju);
  EXPECT_EQ(game.End, TGameEnd::Forbidden);
  EXPECT_EQ(game.Winner, CellWhite);
  EXPECT_EQ(game.Forbidden, TForbidden::DoubleThree);
  EXPECT_EQ(game.HumanSide, CellWhite);
  ASSERT_EQ(game.Moves.size(), 9u);
  EXPECT_EQ(game.Moves.front(), (TMove{DoubleThreeBlacks[0], CellBlack}));
  EXPECT_EQ(game.Moves.back(), (TMove{DoubleThree, CellBlack}));
  // Redo puts the same end back without telling it again.
  ASSERT_TRUE(m.Match.Undo());
  ASSERT_TRUE(m.Match.Redo());
  EXPECT_EQ(m.View.Finished.size(), 1u);
}

TEST(MatchUnderRules, AForbiddenStoneInAutomaticPlayLosesForBlack) {
  // Black opens on (8,5) from the draws, then plays the rest of the double
  // three and its forbidden point; white answers far away.
  TRulesMatch m(Renju, {5, 2});
  m.Black.AtOnce = {{8, 6}, {6, 7}, {7, 7}, DoubleThree};
  m.White.AtOnce = {std::begin(FarWhites), std::end(FarWhites)};
  m.Match.NewGame(TGameKind::Automatic);
  EXPECT_EQ(m.At({8, 5}), CellBlack);
  EXPECT_EQ(m.At(DoubleThree), CellBlack);
  EXPECT_TRUE(m.Match.Game().GameOver);
  EXPECT_EQ(m.Match.Game().Winner, CellWhite);
  EXPECT_EQ(m.Match.LostByForbidden(), TForbidden::DoubleThree);
  EXPECT_FALSE(Shows(m.View, "ShowMessage:ComputerWins"));
  EXPECT_FALSE(Shows(m.View, "ShowMessage:YouWin"));
  EXPECT_EQ(m.View.Names().back(), "GameEnded:full");
  EXPECT_TRUE(Called(m.Black, "EndGame"));
  // A new game starts with nothing lost.
  m.Match.NewGame(TGameKind::HumanFirst);
  EXPECT_EQ(m.Match.LostByForbidden(), TForbidden::None);
}

TEST(MatchUnderRules, SixInARowUnderEachRule) {
  // Black's stones on row 7 at 3, 4, 5, 7 and 8: a stone on (6,7) makes six.
  struct Case {
    TGameRules Rules;
    TPress Press;
    bool Over;
  };
  const Case cases[] = {
      {Freestyle, TPress::Placed, true},
      {Standard, TPress::Placed, false},  // no win: play goes on
      {Renju, TPress::Forbidden, false},  // an overline is forbidden for black
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RuleName(c.Rules.Rule));
    TRulesMatch m(c.Rules);
    m.White.AtOnce = {std::begin(FarWhites), std::end(FarWhites)};
    m.Press({{3, 7}, {4, 7}, {5, 7}, {7, 7}, {8, 7}});
    if (c.Rules.Rule == TRule::Renju) {
      EXPECT_EQ(m.Match.ForbiddenAt({6, 7}), TForbidden::Overline);
    }
    const std::size_t asked = m.White.Requests.size();
    m.View.Clear();
    EXPECT_EQ(m.Match.HumanMove({6, 7}), c.Press);
    EXPECT_EQ(m.Match.Game().GameOver, c.Over);
    EXPECT_EQ(Shows(m.View, "ShowMessage:YouWin"), c.Over);
    // Under standard white is asked for its reply.
    EXPECT_EQ(m.White.Requests.size(), asked + (c.Rules.Rule == TRule::Standard));
  }
}

TEST(MatchUnderRules, ResultMessagesFollowTheHumansColour) {
  // The human plays white under standard; black opens on (7,7).
  struct Case {
    const char* Name;
    bool HumanFive;  // the human's five, or else the computer's
    const char* Message;
  };
  for (const Case& c : {Case{"the human's five", true, "YouWin"}, Case{"the computer's five", false, "ComputerWins"}}) {
    SCOPED_TRACE(c.Name);
    TRulesMatch m(Standard);
    // Black's answers: a row of five on row 10 when the human plays
    // elsewhere, or stones in the corner while the human makes five on row 3.
    if (c.HumanFive)
      m.White.AtOnce = {{7, 7}, {0, 14}, {2, 14}, {4, 14}, {6, 14}};
    else
      m.White.AtOnce = {{3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}};
    m.Match.NewGame(TGameKind::ComputerFirst);
    m.Press({{3, 3}, {4, 3}, {5, 3}, {6, 3}});
    if (c.HumanFive) m.Press({{7, 3}});
    EXPECT_TRUE(m.Match.Game().GameOver);
    EXPECT_EQ(m.Match.Game().Winner, c.HumanFive ? CellWhite : CellBlack);
    EXPECT_TRUE(Shows(m.View, std::string("ShowMessage:") + c.Message));
    EXPECT_EQ(m.View.Names().back(), "GameEnded:five");
  }
}

TEST(MatchUnderRules, TheBoardEndsAtItsSize) {
  TRulesMatch m(Renju);
  // The human's press past line 15.
  for (Point p : {Point{15, 3}, Point{3, 15}, Point{19, 19}})
    EXPECT_EQ(m.Match.HumanMove(p), TPress::OffBoard) << p.X << "," << p.Y;
  m.Press({{14, 14}});
  // A hint past it is dropped.
  m.White.Answer({0, 0});
  ASSERT_TRUE(m.Match.AskHint());
  m.Hints.Answer({15, 0});
  EXPECT_FALSE(m.Match.Hint());
  // A reply past it is an invalid move, and ends the game.
  m.Press({{7, 7}});
  m.White.Answer({15, 0});
  EXPECT_EQ(m.At({15, 0}), CellEmpty);
  EXPECT_TRUE(m.Match.Game().GameOver);
  EXPECT_TRUE(Shows(m.View, "Fault:InvalidMove"));
}

TEST(MatchUnderRules, AFullBoardWithoutAWinEndsTheGameUndecided) {
  // Pairs of columns alternate down each column: no line longer than two.
  TRulesMatch m(Standard);
  ForEachCell([&](int x, int y) {
    if (OnBoardOfSize({x, y}, 15)) m.Match.Game().Board[x][y] = (x / 2 + y) % 2 ? CellBlack : CellWhite;
  });
  m.Match.Game().Board[14][14] = CellEmpty;
  ASSERT_FALSE(FindWin(m.Match.Game().Board, Standard));
  m.Press({{14, 14}});
  EXPECT_TRUE(m.White.Requests.empty());
  EXPECT_TRUE(m.Match.Game().GameOver);
  EXPECT_EQ(m.View.Names().back(), "GameEnded:full");
}

TEST(MatchUnderRules, NoPointIsForbiddenOnceTheBoardHoldsAFive) {
  TRulesMatch m(Renju);
  m.White.AtOnce = FourFarWhites();
  for (Point p : DoubleThreeBlacks) m.Press({p});
  ASSERT_EQ(m.Match.ForbiddenAt(DoubleThree), TForbidden::DoubleThree);
  // White's five stands before the match has ended the game, as while its
  // result is being told: the crosses are gone already.
  m.Match.Game().Board[0][1] = CellWhite;
  m.Match.Game().Board[0][3] = CellWhite;
  ASSERT_FALSE(m.Match.Game().GameOver);
  EXPECT_TRUE(m.Match.Forbidden().empty());
  m.Match.Game().Board[0][3] = CellEmpty;
  EXPECT_EQ(m.Match.ForbiddenAt(DoubleThree), TForbidden::DoubleThree);
}

}  // namespace
}  // namespace tavrin::rules_match_test
