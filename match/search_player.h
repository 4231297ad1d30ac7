// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A searching level as a player: the search runs on a thread of its own, so
// that whoever asks never waits; the answer is handed back to the asker's
// thread through `post`.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "player.h"
#include "searcher.h"

namespace tavrin {

// Runs a function on the thread that owns the match, later (a queued call).
using TPost = std::function<void(std::function<void()>)>;

class TSearchPlayer final : public TPlayer {
 public:
  // Searches with the limits of `level` (2..4). The table is allocated with
  // the first request, so that a level never asked costs no memory.
  TSearchPlayer(int level, std::uint64_t seed, TPost post);
  // Stops a search still running and waits for its thread.
  ~TSearchPlayer() override;

  void StartGame() override;
  void RequestMove(int requestId, const BoardGrid& board, CellCode side) override;
  // Stops the search at once; its answer is never delivered.
  void Cancel() override;
  void EndGame() override { Cancel(); }

 private:
  void Join();

  int level_;
  std::uint64_t seed_;
  TPost post_;
  std::unique_ptr<TSearcher> searcher_;
  std::thread worker_;
  // The running search's stop flag, a fresh one for each request.
  std::shared_ptr<std::atomic<bool>> stop_;
  // The request whose answer is wanted; shared with the worker's post.
  std::shared_ptr<std::atomic<int>> wanted_;
};

// The searching level on both sides, each side with its own table.
TPlayers MakeSearchPlayers(int level, std::uint64_t seed, const TPost& post);

}  // namespace tavrin
