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

#include "game/random.h"
#include "match/player.h"
#include "search/searcher.h"

namespace tavrin {

// Runs a function on the thread that owns the match, later (a queued call).
using TPost = std::function<void(std::function<void()>)>;

class TSearchPlayer final : public TPlayer {
 public:
  // Searches within `limits` by `rules`, choosing among moves of nearly
  // equal worth by `seed`; a time cap counts from the request to the
  // answer. The table is made when the player gets ready or at the first
  // request, so that a player never asked costs no memory.
  TSearchPlayer(const TSearchLimits& limits, std::uint64_t seed, TPost post, const TGameRules& rules = {});
  // The same, with a fresh seed drawn from `random` (which must outlive the
  // player) for each game, so that games differ.
  TSearchPlayer(const TSearchLimits& limits, TRandom& random, TPost post, const TGameRules& rules = {});
  // Stops a search still running and waits for its thread.
  ~TSearchPlayer() override;

  // Makes the search table while the game waits for the human, off the
  // time of the first reply.
  void Prepare() override;
  // Stops a search still running and plays by `rules` from now on.
  void SetRules(const TGameRules& rules) override;
  void StartGame() override;
  void RequestMove(int requestId, const BoardGrid& board, CellCode side) override;
  // Stops the search at once; its answer is never delivered.
  void Cancel() override;
  void EndGame() override { Cancel(); }

 private:
  void Join();

  TSearchLimits limits_;
  TGameRules rules_;
  TRandom* random_ = nullptr;  // draws each game's seed, when given
  std::uint64_t seed_;
  TPost post_;
  std::unique_ptr<TSearcher> searcher_;
  std::thread worker_;
  // The running search's stop flag, a fresh one for each request.
  std::shared_ptr<std::atomic<bool>> stop_;
  // The request whose answer is wanted; shared with the worker's post.
  std::shared_ptr<std::atomic<int>> wanted_;
};

}  // namespace tavrin
