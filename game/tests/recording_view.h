// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A game view that remembers every call it receives, together with a
// snapshot of the game state at the moment of the call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/game_view.h"
#include "game/message.h"

namespace tavrin::testing {

struct ViewCall {
  std::string What;  // "DrawBoard", "StopBlinkTimer" or "ShowMessage"
  std::optional<TMessage> Message;  // for ShowMessage
  // The game as it stood during the call.
  BoardGrid Board{};
  bool GameOver = false;
  bool BlinkHidden = false;
  CellCode Winner = CellEmpty;
  Point WinStart;
  Direction WinDirection = DirNone;
};

class TRecordingView final : public TGameView {
 public:
  // The game whose state each call records; set once the game exists.
  const TGameState* Game = nullptr;
  std::vector<ViewCall> Calls;

  void DrawBoard() override { Record("DrawBoard"); }
  void StopBlinkTimer() override { Record("StopBlinkTimer"); }
  void ShowMessage(const TMessage& message) override { Record("ShowMessage", message); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const ViewCall& call : Calls) names.push_back(call.What);
    return names;
  }

 private:
  void Record(const std::string& what, std::optional<TMessage> message = std::nullopt) {
    ViewCall call;
    call.What = what;
    call.Message = std::move(message);
    if (Game) {
      call.Board = Game->Board;
      call.GameOver = Game->GameOver;
      call.BlinkHidden = Game->BlinkHidden;
      call.Winner = Game->Winner;
      call.WinStart = Game->WinStart;
      call.WinDirection = Game->WinDirection;
    }
    Calls.push_back(call);
  }
};

// A game wired to a recording view.
struct RecordedGame {
  TRecordingView View;
  TGameState Game{View};
  RecordedGame() { View.Game = &Game; }
};

struct Stone {
  int X;
  int Y;
  CellCode Code;
};

inline void Place(BoardGrid& board, const std::vector<Stone>& stones) {
  for (const Stone& s : stones) board[s.X][s.Y] = s.Code;
}

// Stones of one code on `count` cells from `start` along `d`.
inline std::vector<Stone> Line(Point start, Direction d, int count, CellCode code) {
  std::vector<Stone> stones;
  for (int k = 0; k < count; ++k) {
    const Point p = Along(start, d, k);
    stones.push_back({p.X, p.Y, code});
  }
  return stones;
}

inline std::vector<Stone> operator+(std::vector<Stone> a, const std::vector<Stone>& b) {
  for (const Stone& s : b) a.push_back(s);
  return a;
}

inline bool IsEmptyBoard(const BoardGrid& board) {
  return ForEachCell([&](int x, int y) { return board[x][y] != CellEmpty; }) == false;
}

}  // namespace tavrin::testing
