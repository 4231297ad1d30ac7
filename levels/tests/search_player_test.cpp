// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "levels/search_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "match/tests/fake_player.h"
#include "levels/levels.h"
#include "levels/tests/boards.h"
#include "match/match.h"

namespace tavrin {
namespace {

using testing::TCollect;

// Stands for the asker's event loop: posted functions wait in a queue until
// the test runs them.
class TQueue {
 public:
  TPost Post() {
    return [this](std::function<void()> run) {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(run));
      ready_.notify_all();
    };
  }
  // Runs what has been posted so far, without waiting.
  void RunPending() {
    std::deque<std::function<void()>> queued;
    {
      std::lock_guard lock(mutex_);
      queued.swap(queue_);
    }
    for (auto& run : queued) run();
  }
  // Waits for one posted function (at most a minute, a guard against a
  // hang) and runs it; false when none came.
  bool RunOne() {
    std::function<void()> run;
    {
      std::unique_lock lock(mutex_);
      if (!ready_.wait_for(lock, std::chrono::seconds(60), [&] { return !queue_.empty(); })) return false;
      run = std::move(queue_.front());
      queue_.pop_front();
    }
    run();
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> queue_;
};

TEST(SearchPlayerTest, AnswersThroughThePostWithItsRequestId) {
  TQueue loop;
  TSearchPlayer player({0, LevelOf(2).Limits.Nodes}, 1, loop.Post());
  TCollect got;
  player.SetListener(&got);
  // Black to move completes five; white to move must block it.
  player.RequestMove(7, testing::FourOfBlack(), CellBlack);
  EXPECT_TRUE(got.Moves.empty());  // never inside the call
  ASSERT_TRUE(loop.RunOne());
  ASSERT_EQ(got.Moves.size(), 1u);
  EXPECT_EQ(got.Moves[0].first, 7);
  EXPECT_EQ(got.Moves[0].second, (Point{9, 10}));

  player.RequestMove(8, testing::FourOfBlack(), CellWhite);
  ASSERT_TRUE(loop.RunOne());
  EXPECT_EQ(got.Moves.back().first, 8);
  EXPECT_EQ(got.Moves.back().second, (Point{9, 10}));
}

TEST(SearchPlayerTest, PlaysByTheRulesItIsToldOnceReady) {
  // White's four on row 0 from 11 to 14, closed by black on 10: on 20 lines
  // white wins on (15,0), which a board of 15 lines does not have.
  BoardGrid board{};
  board[10][0] = CellBlack;
  board[7][7] = CellBlack;
  for (int x = 11; x < 15; ++x) board[x][0] = CellWhite;
  TQueue loop;
  TSearchPlayer player({0, LevelOf(2).Limits.Nodes}, 1, loop.Post());
  TCollect got;
  player.SetListener(&got);
  player.Prepare();
  player.RequestMove(1, board, CellWhite);
  ASSERT_TRUE(loop.RunOne());
  ASSERT_EQ(got.Moves.size(), 1u);
  EXPECT_EQ(got.Moves[0].second, (Point{15, 0}));

  player.SetRules({TRule::Standard, 15});
  player.RequestMove(2, board, CellWhite);
  ASSERT_TRUE(loop.RunOne());
  ASSERT_EQ(got.Moves.size(), 2u);
  const Point move = got.Moves[1].second;
  EXPECT_TRUE(OnBoardOfSize(move, 15)) << move.X << "," << move.Y;
  EXPECT_EQ(board[move.X][move.Y], CellEmpty);
}

TEST(SearchPlayerTest, ACancelledSearchIsNeverAnswered) {
  TQueue loop;
  auto player = std::make_unique<TSearchPlayer>(LevelOf(4).Limits, 1, loop.Post());
  TCollect got;
  player->SetListener(&got);
  BoardGrid board{};
  board[9][9] = CellBlack;
  board[10][10] = CellWhite;
  player->RequestMove(1, board, CellBlack);
  player->Cancel();  // stops the search and waits for it
  player->RequestMove(2, board, CellBlack);
  player.reset();  // the player goes while it thinks
  // Its thread is gone; whatever it posted delivers nothing.
  loop.RunPending();
  EXPECT_TRUE(got.Moves.empty());
}

// A whole automatic game between two searching players through the match:
// every answer arrives through the queue, and the game ends.
TEST(SearchPlayerTest, AutomaticPlayRunsToItsEnd) {
  TQueue loop;
  TSeededRandom random(5);
  TPlayers players = MakeLevelPlayers(2, random, loop.Post());
  testing::TRecordingListener view;
  TMatch match(view, random, *players.White, *players.Black);
  match.Begin();
  match.NewGame(TGameKind::Automatic);
  while (!match.Game().GameOver) ASSERT_TRUE(loop.RunOne()) << "no answer came";
  const auto& moves = match.History().Moves();
  for (std::size_t i = 0; i < moves.size(); ++i)
    EXPECT_EQ(moves[i].Code, i % 2 == 0 ? CellBlack : CellWhite);
  EXPECT_EQ(view.Names().back(), FindFive(match.Game().Board) ? "GameEnded:five" : "GameEnded:full");
}

}  // namespace
}  // namespace tavrin
