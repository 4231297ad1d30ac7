// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// What the parts below the window hand up for a player to read: an id, and
// the words that go with it where it has any. The window alone turns an id
// into a text, in the player's language (ui/Translations.h), so no text
// meant for a player is written below it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace tavrin {

enum class TMessageId : std::uint8_t {
  // The result of a game against the human.
  YouWin,        // the human's stones won
  ComputerWins,  // the computer's stones won
  // A player answered with a taken cell or one off the board.
  InvalidMove,
  // The levels' names, the weakest first.
  LevelBeginner,
  LevelIntermediate,
  LevelAdvanced,
  LevelMaster,
  // The kinds of black's forbidden points under renju.
  ForbiddenDoubleThree,
  ForbiddenDoubleFour,
  ForbiddenOverline,
  // A player's own account of its fault, already in the player's language
  // (an outside engine's, as the client words it): the argument, shown as
  // it is.
  PlayerWords,
  Count  // not a message: how many there are
};

inline constexpr std::size_t MessageCount = static_cast<std::size_t>(TMessageId::Count);

struct TMessage {
  // Not explicit: an id without words is a whole message.
  TMessage(TMessageId id, std::string arg = {}) : Id(id), Arg(std::move(arg)) {}
  TMessageId Id;
  std::string Arg;  // UTF-8; empty for a message that takes none
  friend bool operator==(const TMessage&, const TMessage&) = default;
};

}  // namespace tavrin
