// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Line patterns: what a stone on an empty cell would make along one line,
// read from the four cells either side of it, and what the four lines
// through a cell make together.
#pragma once

#include <array>
#include <cstdint>

namespace tavrin {

// What a stone on the cell makes along one line, weakest first. A five is
// five or more in a row. A four has one cell left that makes five, an open
// four two or more. A three is one stone short of a four (open three: of an
// open four), and so on down to a lone stone with room for a five.
enum class TLine : std::uint8_t {
  None,
  ClosedOne,
  OpenOne,
  ClosedTwo,
  OpenTwo,
  ClosedThree,
  OpenThree,
  Four,
  OpenFour,
  Five,
};
inline constexpr int LineKinds = 10;

// What a stone on the cell makes over all four lines, by the threat it is.
enum class TShape : std::uint8_t {
  Quiet,        // no three and no four
  Three,        // one open three
  DoubleThree,  // two or more open threes
  Four,         // one four, no open three
  FourThree,    // one four and an open three
  OpenFour,     // an open four, or two fours: five next move whatever the reply
  Five,
};
inline constexpr int ShapeKinds = 7;

// A four that is not open: one stone short of five, one way to block it.
inline bool IsFour(TShape shape) { return shape == TShape::Four || shape == TShape::FourThree; }

// The eight neighbours of a cell along one line, two bits each: the cell k
// steps back (k = 4..1) in bits 0..7, k steps forward (k = 1..4) in bits
// 8..15. Each is 0 empty, 1 black, 2 white, 3 off the board.
using TLineKey = std::uint16_t;
inline constexpr int LineKeys = 1 << 16;
inline constexpr std::uint8_t NeighbourWall = 3;

// The bit position of the neighbour `k` steps away (k in -4..-1, 1..4).
constexpr int KeyShift(int k) { return 2 * (k < 0 ? k + 4 : k + 3); }

// The line pattern for black (index 0) and white (index 1) of every key.
struct TLinePair {
  TLine Black = TLine::None;
  TLine White = TLine::None;
};
const std::array<TLinePair, LineKeys>& LineTable();

// The line patterns where only exactly five wins (standard, and black
// under renju): a run of six or more is no five, so a five and the fours
// and threes that lead to it depend on the cells five steps away too. The
// index is the key with two more bits: bit 16 when the cell five steps back
// holds a stone of the side, bit 17 the same five steps forward; set only
// where the cell four steps that way holds one too (the others cannot
// matter). Each entry is the pattern in its low four bits, and ExactOverline
// when the stone on the cell itself stands in six or more. Side index 0 is
// black, 1 white.
inline constexpr int ExactKeys = 1 << 18;
inline constexpr std::uint8_t ExactOverline = 0x10;
inline constexpr std::uint8_t ExactLineMask = 0x0f;
const std::array<std::uint8_t, ExactKeys>& ExactTable(int sideIndex);

// The pattern of one line, worked out from its nine cells alone (`line[4]`
// is the cell played, treated as own): the table's own definition, for
// building it and for tests. Each cell is 0 empty, 1 own, 2 blocked.
TLine ClassifyLine(const std::array<std::uint8_t, 9>& line);

// The shape of the four line patterns of one side on one cell.
TShape ShapeOf(const std::array<TLine, 4>& lines);

}  // namespace tavrin
