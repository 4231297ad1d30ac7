// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include "search/pattern.h"

namespace tavrin {
namespace {

// Nine cells of one line, the middle one the stone played: 'X' own, 'O'
// the opponent or the board's edge, '.' empty, '*' the stone played.
std::array<std::uint8_t, 9> Line(const char* text) {
  std::array<std::uint8_t, 9> line{};
  for (int i = 0; i < 9; ++i) line[i] = text[i] == 'X' || text[i] == '*' ? 1 : text[i] == 'O' ? 2 : 0;
  return line;
}

TEST(LinePattern, ClassifiesTheShapesOfOneLine) {
  struct TCase {
    const char* Text;
    TLine Expected;
  };
  const TCase cases[] = {
      {"XXXX*....", TLine::Five},
      {"XX.X*XXX.", TLine::Five},         // six and more count too
      {".XXX*....", TLine::OpenFour},
      {"X.XX*.X..", TLine::OpenFour},     // two gaps, each makes five
      {"OXXX*....", TLine::Four},
      {"XX.X*....", TLine::Four},
      {"...X*XXO.", TLine::Four},
      {"..XX*....", TLine::OpenThree},
      {"..X.*X...", TLine::OpenThree},    // broken three
      {"O.XX*.O..", TLine::ClosedThree},  // room for a four, never an open one
      {"OXX.*....", TLine::ClosedThree},
      {"...X*....", TLine::OpenTwo},
      {"OOOX*....", TLine::ClosedTwo},
      {"....*....", TLine::OpenOne},
      {"....*OOOO", TLine::ClosedOne},    // exactly five cells of room
      {"O...*OOOO", TLine::None},         // no room for five
      {"OXXX*O...", TLine::None},
  };
  for (const TCase& c : cases) EXPECT_EQ(ClassifyLine(Line(c.Text)), c.Expected) << c.Text;
}

TEST(LinePattern, TableReadsKeysOfBothSidesAndTheEdge) {
  // Black stones one and two steps east, a white stone three steps west.
  TLineKey key = static_cast<TLineKey>(1 << KeyShift(1) | 1 << KeyShift(2) | 2 << KeyShift(-3));
  EXPECT_EQ(LineTable()[key].Black, TLine::OpenThree);
  // White's stone shares five cells of room with it.
  EXPECT_EQ(LineTable()[key].White, TLine::ClosedTwo);
  // The edge right behind: the same black stones make a closed three.
  key = static_cast<TLineKey>(key | NeighbourWall << KeyShift(-1) | NeighbourWall << KeyShift(-2) |
                              NeighbourWall << KeyShift(-3) | NeighbourWall << KeyShift(-4));
  EXPECT_EQ(LineTable()[key].Black, TLine::ClosedThree);
  EXPECT_EQ(LineTable()[key].White, TLine::None);
}

TEST(LinePattern, ShapeCombinesTheFourLines) {
  using L = TLine;
  struct TCase {
    std::array<TLine, 4> Lines;
    TShape Expected;
  };
  const TCase cases[] = {
      {{L::None, L::OpenTwo, L::ClosedThree, L::None}, TShape::Quiet},
      {{L::OpenThree, L::ClosedThree, L::None, L::None}, TShape::Three},
      {{L::OpenThree, L::None, L::OpenThree, L::None}, TShape::DoubleThree},
      {{L::Four, L::ClosedThree, L::None, L::None}, TShape::Four},
      {{L::Four, L::None, L::None, L::OpenThree}, TShape::FourThree},
      {{L::Four, L::Four, L::None, L::None}, TShape::OpenFour},
      {{L::None, L::OpenFour, L::None, L::None}, TShape::OpenFour},
      {{L::Four, L::Five, L::None, L::None}, TShape::Five},
  };
  for (const TCase& c : cases) EXPECT_EQ(ShapeOf(c.Lines), c.Expected);
}

}  // namespace
}  // namespace tavrin
