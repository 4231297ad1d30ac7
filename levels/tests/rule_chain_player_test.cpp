// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "levels/rule_chain_player.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "match/tests/fake_player.h"
#include "match/match.h"

namespace tavrin {
namespace {

using testing::TCollect;
using testing::TRecordingListener;

TEST(RuleChainPlayerTest, OpensAnEmptyBoardRowFirstThenColumn) {
  // The row is drawn first: y is 5 + 3 = 8, then x is 5 + 7 = 12, which gives (12,8).
  TScriptedRandom random({3, 7});
  TRuleChainPlayer player(random);
  TCollect got;
  player.SetListener(&got);
  player.RequestMove(4, BoardGrid{}, CellWhite);
  ASSERT_EQ(got.Moves.size(), 1u);
  EXPECT_EQ(got.Moves[0].first, 4);
  EXPECT_EQ(got.Moves[0].second, (Point{12, 8}));
  EXPECT_TRUE(random.Exhausted());
}

TEST(RuleChainPlayerTest, OpensInTheMiddleOfTheBoardItIsTold) {
  // On 15 lines the opening's rows and columns run from 3 to 11: the draws
  // are out of 9.
  TScriptedRandom random({8, 0, 9});
  // The first opening takes 8 and 0, so y is 3 + 8 = 11 and x is 3 + 0 = 3. The 9 left for the
  // second request lies outside 0 to 8, hence the throw expected there.
  TRuleChainPlayer player(random);
  player.SetRules({TRule::Renju, 15});
  TCollect got;
  player.SetListener(&got);
  player.RequestMove(1, BoardGrid{}, CellBlack);
  ASSERT_EQ(got.Moves.size(), 1u);
  EXPECT_EQ(got.Moves[0].second, (Point{3, 11}));
  EXPECT_THROW(player.RequestMove(2, BoardGrid{}, CellBlack), std::logic_error);
}

TEST(RuleChainPlayerTest, PlaysEitherColourAsItsOwn) {
  // Black and white each have four in a row; each side completes its own.
  BoardGrid board{};
  // Both ends of each four are open, so x = 4 and x = 9 would each complete it; the test pins the
  // lower end.
  for (int x = 5; x < 9; ++x) {
    board[x][10] = CellBlack;
    board[x][14] = CellWhite;
  }
  TSeededRandom random(7);
  TRuleChainPlayer player(random);
  TCollect got;
  player.SetListener(&got);
  player.RequestMove(1, board, CellWhite);
  player.RequestMove(2, board, CellBlack);
  ASSERT_EQ(got.Moves.size(), 2u);
  EXPECT_EQ(got.Moves[0].second, (Point{4, 14}));
  EXPECT_EQ(got.Moves[1].second, (Point{4, 10}));
}

TEST(RuleChainPlayerTest, AutomaticGamesRunToTheirEndInsideOneCall) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    TSeededRandom random(seed);
    // Declared before the match, so destroyed after it: the match's destructor still calls
    // SetListener on both players.
    TPlayers players = MakeRuleChainPlayers(random);
    TRecordingListener view;
    TMatch match(view, random, *players.White, *players.Black);
    match.Begin();
    // These players answer inside RequestMove, so TMatch::Request loops from one answer to the
    // next and NewGame returns only once the game is over; no event loop is needed.
    match.NewGame(TGameKind::Automatic);

    EXPECT_TRUE(match.Game().GameOver);
    EXPECT_FALSE(match.Thinking());
    const auto& moves = match.History().Moves();
    ASSERT_FALSE(moves.empty());
    for (std::size_t i = 0; i < moves.size(); ++i)
      EXPECT_EQ(moves[i].Code, i % 2 == 0 ? CellBlack : CellWhite);
    // How a seed's game ends is not fixed here, so the final board decides which ending the
    // listener must have recorded last.
    const bool five = FindFive(match.Game().Board).has_value();
    EXPECT_EQ(view.Names().back(), five ? "GameEnded:five" : "GameEnded:full");
  }
}

}  // namespace
}  // namespace tavrin
