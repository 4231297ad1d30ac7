// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search/threats.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "search/tests/diagram.h"
#include "search/tests/forced_wins.h"

namespace tavrin {
namespace {

using testing::Diagram;

class ThreatSearch : public ::testing::Test {
 protected:
  void Set(const BoardGrid& board) {
    position_.SetBoard(board);
    budget_.Start(3'000'000, 0, &stop_);
    cache_.Clear();
  }
  bool Vcf(CellCode attacker, int depth) {
    cache_.Clear();
    return TThreatSearch(position_, budget_, cache_).Vcf(attacker, depth, &first_);
  }
  bool Vct(CellCode attacker, int depth) {
    cache_.Clear();
    return TThreatSearch(position_, budget_, cache_).Vct(attacker, depth, &first_);
  }

  TPosition position_;
  TSearchBudget budget_;
  TThreatCache cache_{1 << 16};
  const std::atomic<bool> stop_{false};
  int first_ = NoCell;
};

// Each ladder needs all its fours: one fewer is not enough. The search
// leaves the position as it found it.
TEST_F(ThreatSearch, VcfFindsEachLadderAtItsLength) {
  for (const auto& win : testing::ForcedWins()) {
    Set(win.Board);
    const std::uint64_t hash = position_.Hash();
    EXPECT_FALSE(Vcf(CellBlack, win.Fours - 2)) << win.Name;
    EXPECT_TRUE(Vcf(CellBlack, win.Fours - 1)) << win.Name;
    ASSERT_NE(first_, NoCell);
    EXPECT_NE(position_.ShapeAt(CellBlack, first_), TShape::Quiet) << win.Name;
    EXPECT_EQ(position_.Hash(), hash);
    EXPECT_TRUE(position_.MatchesRescan());
  }
}

TEST_F(ThreatSearch, VctNeedsThreesAndRespectsTheDefendersFours) {
  // Black's double three at (9,9): no VCF, a VCT of one threat.
  const BoardGrid doubleThree = Diagram(7, {
      ".........X..........",
      ".........X..........",
      ".......XX...........",
  });
  Set(doubleThree);
  EXPECT_FALSE(Vcf(CellBlack, 20));
  EXPECT_TRUE(Vct(CellBlack, 1));
  EXPECT_EQ(first_, CellOf(9, 9));
  EXPECT_FALSE(Vct(CellWhite, 4));

  // The same with a white four-three waiting at (14,12): white's fours win
  // first, so black's threes win nothing.
  BoardGrid refuted = doubleThree;
  for (Point p : {Point{11, 12}, Point{12, 12}, Point{13, 12}, Point{14, 10}, Point{14, 11}})
    refuted[p.X][p.Y] = CellWhite;
  refuted[10][12] = CellBlack;
  Set(refuted);
  EXPECT_TRUE(Vcf(CellWhite, 4));
  EXPECT_FALSE(Vct(CellBlack, 4));
}

TEST_F(ThreatSearch, OpenFourDefencesOfAThree) {
  struct TCase {
    const char* Row;
    std::vector<int> Defences;  // columns on row 9
  };
  const TCase cases[] = {
      {".....OOO............", {4, 8}},
      {".....OO.O...........", {4, 7, 9}},
      {"....XOOO............", {}},  // closed: no open four to stop
  };
  for (const TCase& c : cases) {
    Set(Diagram(9, {c.Row}));
    TDefenceList defences;
    OpenFourDefences(position_, CellWhite, budget_, defences);
    std::vector<int> columns;
    for (int i = 0; i < defences.Size; ++i) {
      EXPECT_EQ(PointOf(defences.Cells[i]).Y, 9) << c.Row;
      columns.push_back(PointOf(defences.Cells[i]).X);
    }
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, c.Defences) << c.Row;
    EXPECT_TRUE(position_.MatchesRescan());
  }
}

}  // namespace
}  // namespace tavrin
