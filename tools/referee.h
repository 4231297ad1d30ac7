// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The tournament's rules: the referee's board, which judges every stone an
// engine plays (freestyle: five or more in a row wins), and the openings
// file, read through the same referee so that no opening it accepts breaks a
// rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"

namespace tavrin {

// What a stone did to the game.
enum class TVerdict {
  Play,     // the game goes on
  Five,     // the stone made five or more in a row: its side wins
  Full,     // the stone filled the board without a five: a draw
  Illegal,  // off the board or on a stone; the board is unchanged
};

// A square board of any size up to 26 (the letters of a game record); black
// plays first and the sides alternate.
class TReferee {
 public:
  static constexpr int MinSize = 5;
  static constexpr int MaxSize = 26;

  explicit TReferee(int size);
  int Size() const { return size_; }
  // Every stone so far, in the order played: black's, white's, black's…
  const std::vector<Point>& Moves() const { return moves_; }
  CellCode SideToMove() const { return moves_.size() % 2 == 0 ? CellBlack : CellWhite; }
  // Places the stone of the side to move, unless the move is illegal.
  TVerdict Place(Point cell);

 private:
  bool Inside(Point cell) const { return cell.X >= 0 && cell.X < size_ && cell.Y >= 0 && cell.Y < size_; }
  CellCode& At(Point cell) { return cells_[cell.Y * size_ + cell.X]; }

  int size_;
  std::vector<CellCode> cells_;
  std::vector<Point> moves_;
};

// One line of an openings file: its stones as board cells (empty for a blank
// line or a comment), or the reason it was refused.
struct TOpeningLine {
  std::vector<Point> Stones;
  std::string Error;  // empty when the line is good
};

// Reads a line of offsets from the centre (size / 2, size / 2), "x,y" pairs
// separated by commas or spaces, e.g. "8,-3, 6,-4, 5,-4"; the stones
// alternate black, white, black… A `#` starts a comment. The opening must be
// legal and must not have ended the game.
TOpeningLine ParseOpeningLine(std::string_view line, int boardSize);

struct TOpening {
  int LineNumber = 0;  // in its file, from 1
  std::vector<Point> Stones;
};

// Every opening of the file, in order. On a bad line or an unreadable file,
// `error` says where and why ("FILE:LINE: reason") and the result is empty;
// a file without openings is an error too.
std::vector<TOpening> ReadOpenings(const std::string& path, int boardSize, std::string& error);

}  // namespace tavrin
