// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "levels/search_player.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "levels/levels.h"

namespace tavrin {

namespace {

// Kept out of a time cap for handing the answer back to the asker's thread.
constexpr std::int64_t HandOverMs = 50;

std::uint64_t DrawSeed(TRandom& random) {
  constexpr int Bits = 30;
  const auto high = static_cast<std::uint64_t>(random.Draw(1 << Bits));
  return high << Bits | static_cast<std::uint64_t>(random.Draw(1 << Bits));
}

}  // namespace

TSearchPlayer::TSearchPlayer(const TSearchLimits& limits, std::uint64_t seed, TPost post, const TGameRules& rules)
    : limits_(limits),
      rules_(rules),
      seed_(seed),
      post_(std::move(post)),
      wanted_(std::make_shared<std::atomic<int>>(0)) {}

TSearchPlayer::TSearchPlayer(const TSearchLimits& limits, TRandom& random, TPost post, const TGameRules& rules)
    : TSearchPlayer(limits, DrawSeed(random), std::move(post), rules) {
  random_ = &random;
}

TSearchPlayer::~TSearchPlayer() {
  wanted_->store(0);
  Join();
}

void TSearchPlayer::Join() {
  if (!worker_.joinable()) return;
  stop_->store(true);
  worker_.join();
}

void TSearchPlayer::StartGame() {
  Cancel();
  if (random_) seed_ = DrawSeed(*random_);
  if (searcher_) searcher_->Reseed(seed_);
}

void TSearchPlayer::SetRules(const TGameRules& rules) {
  Cancel();
  rules_ = rules;
  if (searcher_) searcher_->SetRules(rules_);
}

void TSearchPlayer::Prepare() {
  if (searcher_) return;
  searcher_ = std::make_unique<TSearcher>(LevelTableBytes, seed_);
  searcher_->SetRules(rules_);
}

void TSearchPlayer::RequestMove(int requestId, const BoardGrid& board, CellCode side) {
  const auto asked = std::chrono::steady_clock::now();
  Join();  // a search given up is still stopping
  Prepare();
  wanted_->store(requestId);
  stop_ = std::make_shared<std::atomic<bool>>(false);
  worker_ = std::thread([this, requestId, board, side, asked, wanted = wanted_, stop = stop_] {
    TSearchLimits limits = limits_;
    if (limits.TimeMs > 0) {
      // The time cap counts from the request: what went before the search
      // (a search given up, the table, the thread's start) comes out of it,
      // and the answer's way back to the asker keeps a margin of its own.
      const auto spent =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked).count();
      limits.TimeMs = std::max<std::int64_t>(1, limits.TimeMs - HandOverMs - spent);
    }
    const TSearchResult result = searcher_->Search(board, side, limits, stop.get());
    if (wanted->load() != requestId) return;
    // Handed to the asker's thread; the listener is read there, where it
    // lives, and only while the request is still the one wanted.
    post_([this, requestId, move = result.Move, wanted] {
      if (wanted->load() != requestId) return;
      wanted->store(0);
      if (listener_) listener_->MoveChosen(requestId, move);
    });
  });
}

void TSearchPlayer::Cancel() {
  wanted_->store(0);
  Join();
}

}  // namespace tavrin
