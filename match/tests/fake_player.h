// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A scripted player, a listener that writes down what the match shows and
// one that writes down a player's answers, for the match's tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game/message.h"
#include "match/match.h"
#include "match/player.h"

namespace tavrin::testing {

// A message as the records below write it: a player's own words as they
// are, the match's own messages by their ids' names.
inline std::string Named(const TMessage& message) {
  switch (message.Id) {
    case TMessageId::YouWin: return "YouWin";
    case TMessageId::ComputerWins: return "ComputerWins";
    case TMessageId::InvalidMove: return "InvalidMove";
    case TMessageId::PlayerWords: return message.Arg;
    default: return "message " + std::to_string(static_cast<int>(message.Id));
  }
}

// Writes down every move a player chose, with its request id; a fault fails
// the test.
class TCollect final : public TPlayerListener {
 public:
  std::vector<std::pair<int, Point>> Moves;
  void MoveChosen(int id, Point cell) override { Moves.push_back({id, cell}); }
  void PlayerFailed(int, const std::string&) override { ADD_FAILURE() << "no fault expected"; }
};

class TFakePlayer final : public TPlayer {
 public:
  struct TRequest {
    int Id = 0;
    BoardGrid Board{};
    CellCode Side = CellEmpty;
  };

  // Cells answered inside RequestMove, one a request, while any are left;
  // afterwards the test answers with Answer().
  std::deque<Point> AtOnce;
  std::vector<TRequest> Requests;
  std::vector<std::string> Calls;
  TGameRules Rules;  // as told by the last SetRules

  void SetRules(const TGameRules& rules) override {
    Calls.push_back("SetRules");
    Rules = rules;
  }

  void Prepare() override { Calls.push_back("Prepare"); }
  void StartGame() override { Calls.push_back("StartGame"); }
  void Cancel() override { Calls.push_back("Cancel"); }
  void EndGame() override { Calls.push_back("EndGame"); }
  void RequestMove(int requestId, const BoardGrid& board, CellCode side) override {
    Calls.push_back("Request");
    Requests.push_back({requestId, board, side});
    if (AtOnce.empty()) return;
    const Point cell = AtOnce.front();
    AtOnce.pop_front();
    listener_->MoveChosen(requestId, cell);
  }

  // Answers the last request, or the one given.
  void Answer(Point cell) { listener_->MoveChosen(Requests.back().Id, cell); }
  void AnswerTo(int requestId, Point cell) { listener_->MoveChosen(requestId, cell); }
  void Fail(int requestId, const std::string& text) { listener_->PlayerFailed(requestId, text); }
};

struct TShown {
  std::string What;  // DrawBoard, StopBlinkTimer, ShowMessage, GameEnded, Thinking, Fault
  std::string Detail;
  int Stones = 0;  // on the board at the time
  bool GameOver = false;
};

class TRecordingListener final : public TMatchListener {
 public:
  const TMatch* Match = nullptr;
  std::vector<TShown> Shown;
  // The stones told by StonePlaced, as "B 9,9" or "W 10,10"; Clear() keeps them.
  std::vector<std::string> Placed;
  // The games told by GameFinished; Clear() keeps them.
  std::vector<TFinishedGame> Finished;

  void DrawBoard() override { Note("DrawBoard", ""); }
  void StopBlinkTimer() override { Note("StopBlinkTimer", ""); }
  void ShowMessage(const TMessage& message) override { Note("ShowMessage", Named(message)); }
  void GameEnded(bool decided) override { Note("GameEnded", decided ? "five" : "full"); }
  void ThinkingChanged(bool thinking) override { Note("Thinking", thinking ? "on" : "off"); }
  void PlayerFault(const TMessage& why) override { Note("Fault", Named(why)); }
  void HintChanged() override { Note("Hint", Match && Match->Hint() ? "shown" : "gone"); }
  void StonePlaced(Point cell, CellCode side) override {
    Placed.push_back((side == CellHuman ? "B " : "W ") + std::to_string(cell.X) + "," +
                     std::to_string(cell.Y));
  }

  void GameFinished(const TFinishedGame& game) override { Finished.push_back(game); }

  // "What" or "What:Detail" for each call since the last Clear().
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const TShown& s : Shown) names.push_back(s.Detail.empty() ? s.What : s.What + ":" + s.Detail);
    return names;
  }
  void Clear() { Shown.clear(); }
  // Whether "What" or "What:Detail" is among them.
  bool Showed(const std::string& name) const {
    const std::vector<std::string> names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

 private:
  void Note(const std::string& what, const std::string& detail) {
    TShown shown{what, detail};
    if (Match) {
      ForEachCell([&](int x, int y) { shown.Stones += Match->Game().Board[x][y] != CellEmpty; });
      shown.GameOver = Match->Game().GameOver;
    }
    Shown.push_back(shown);
  }
};

}  // namespace tavrin::testing
