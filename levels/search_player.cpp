// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "levels/search_player.h"

#include <utility>

#include "levels/levels.h"

namespace tavrin {

namespace {

std::uint64_t DrawSeed(TRandom& random) {
  constexpr int Bits = 30;
  const auto high = static_cast<std::uint64_t>(random.Draw(1 << Bits));
  return high << Bits | static_cast<std::uint64_t>(random.Draw(1 << Bits));
}

}  // namespace

TSearchPlayer::TSearchPlayer(const TSearchLimits& limits, std::uint64_t seed, TPost post)
    : limits_(limits), seed_(seed), post_(std::move(post)), wanted_(std::make_shared<std::atomic<int>>(0)) {}

TSearchPlayer::TSearchPlayer(const TSearchLimits& limits, TRandom& random, TPost post)
    : TSearchPlayer(limits, DrawSeed(random), std::move(post)) {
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

void TSearchPlayer::RequestMove(int requestId, const BoardGrid& board, CellCode side) {
  Join();  // a search given up is still stopping
  if (!searcher_) searcher_ = std::make_unique<TSearcher>(LevelTableBytes, seed_);
  wanted_->store(requestId);
  stop_ = std::make_shared<std::atomic<bool>>(false);
  worker_ = std::thread([this, requestId, board, side, wanted = wanted_, stop = stop_] {
    const TSearchResult result = searcher_->Search(board, side, limits_, stop.get());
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
