// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <string>

#include "game/cell_name.h"

namespace tavrin {
namespace {

struct NameCase {
  Point Cell;
  std::string Name;
  int Size = BoardSize;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.Cell.X << ',' << c.Cell.Y << " on " << c.Size << " -> \"" << c.Name << '"';
}

class NameOfCellTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameOfCellTest, ColumnLetterFromTheLeftRowNumberFromTheBottom) {
  EXPECT_EQ(NameOfCell(GetParam().Cell, GetParam().Size), GetParam().Name);
}

// A name read back gives its cell again, in either case; a cell off the
// board has no name to read.
TEST_P(NameOfCellTest, ReadsBackToTheSameCell) {
  const NameCase& c = GetParam();
  if (c.Name.empty()) return;
  EXPECT_EQ(CellOfName(c.Name, c.Size), c.Cell);
  std::string lower = c.Name;
  lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
  EXPECT_EQ(CellOfName(lower, c.Size), c.Cell);
}

TEST(CellOfNameTest, RefusesWhatNamesNoCellOfThatBoard) {
  for (const char* name : {"", "A", "8", "A0", "A08", "A21", "U1", "@5", "[5", "AA1", "A1x", "A-1", "A100"})
    EXPECT_EQ(CellOfName(name), std::nullopt) << name;
  EXPECT_EQ(CellOfName("P1", 15), std::nullopt);
  EXPECT_EQ(CellOfName("A16", 15), std::nullopt);
  EXPECT_EQ(CellOfName("A16", 16), (Point{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, NameOfCellTest,
    ::testing::Values(NameCase{{0, 0}, "A20"}, NameCase{{19, 19}, "T1"},
                      NameCase{{0, 19}, "A1"}, NameCase{{19, 0}, "T20"},
                      NameCase{{9, 9}, "J11"},   // the middle
                      NameCase{{8, 10}, "I10"},  // I is a column here too
                      // Off the board: no name.
                      NameCase{{20, 3}, ""}, NameCase{{-1, 5}, ""}, NameCase{{3, 20}, ""},
                      NameCase{{3, -1}, ""},
                      // On 15 lines rows count from that board's bottom.
                      NameCase{{0, 0}, "A15", 15}, NameCase{{14, 14}, "O1", 15}, NameCase{{7, 7}, "H8", 15},
                      NameCase{{15, 3}, "", 15}, NameCase{{3, 15}, "", 15}));

}  // namespace
}  // namespace tavrin
