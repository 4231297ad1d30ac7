// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search_player.h"

#include <utility>

namespace tavrin {

TSearchPlayer::TSearchPlayer(int level, std::uint64_t seed, TPost post)
    : level_(level), seed_(seed), post_(std::move(post)), wanted_(std::make_shared<std::atomic<int>>(0)) {}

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
  if (searcher_) searcher_->Clear();
}

void TSearchPlayer::RequestMove(int requestId, const BoardGrid& board, CellCode side) {
  Join();  // a search given up is still stopping
  if (!searcher_) searcher_ = std::make_unique<TSearcher>(LevelTableBytes, seed_);
  wanted_->store(requestId);
  stop_ = std::make_shared<std::atomic<bool>>(false);
  worker_ = std::thread([this, requestId, board, side, wanted = wanted_, stop = stop_] {
    const TSearchResult result = searcher_->Search(board, side, LimitsOfLevel(level_), stop.get());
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

TPlayers MakeSearchPlayers(int level, std::uint64_t seed, const TPost& post) {
  return {std::make_unique<TSearchPlayer>(level, seed, post),
          std::make_unique<TSearchPlayer>(level, seed + 1, post)};
}

}  // namespace tavrin
