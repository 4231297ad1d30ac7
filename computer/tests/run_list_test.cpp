// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer/computer_move.h"
#include "computer/tests/position.h"
#include "computer/run_list.h"

namespace tavrin {
namespace {

using testing::BoardOf;
using testing::C;
using testing::H;
using testing::Stones;

// A run in a form the tests can compare and print, so that whole lists can be checked with one
// EXPECT_EQ and a failure shows cells and direction codes.
struct RunAt {
  int X;
  int Y;
  Direction Dir;
  friend bool operator==(const RunAt&, const RunAt&) = default;
  friend std::ostream& operator<<(std::ostream& os, const RunAt& r) {
    return os << "(" << r.X << "," << r.Y << " d" << int(r.Dir) << ")";
  }
};

// Keeps the order of the list, so comparing the result checks the order of the runs as well as
// their presence.
std::vector<RunAt> RunsOf(const TRunList& list) {
  std::vector<RunAt> runs;
  for (const RunEntry& e : list.Entries()) runs.push_back({e.X, e.Y, e.Direction});
  return runs;
}

// The list holds 1001 runs. The loop adds 1006, and the last five must vanish without disturbing
// those already stored.
TEST(RunListTest, KeepsOrderAndDropsRunsPastItsCapacity) {
  TRunList list;
  EXPECT_TRUE(list.Entries().empty());
  for (int i = 0; i < RunListCapacity + 5; ++i) list.Add(i % 20, i / 20, AllDirections[i % 4]);

  // An assertion that stops the test, because the loop below indexes up to the capacity and would
  // read past the end of a shorter list.
  ASSERT_EQ(list.Entries().size(), 1001u);
  for (int i = 0; i < RunListCapacity; ++i) {
    const RunEntry& e = list.Entries()[i];
    // The values differ from slot to slot, so a shifted or overwritten entry shows up. Slot 1000
    // holds (0, 50), a row outside the board: the list stores what it is given. The parentheses
    // around each RunAt keep the commas in its braces from splitting the macro's arguments.
    ASSERT_EQ((RunAt{e.X, e.Y, e.Direction}), (RunAt{i % 20, i / 20, AllDirections[i % 4]})) << "slot " << i;
  }

  list.Clear();
  EXPECT_TRUE(list.Entries().empty());
  // After an overflow and a Clear, the list must accept runs again, starting from the first slot.
  list.Add(7, 8, DirSouth);
  EXPECT_EQ(RunsOf(list), (std::vector<RunAt>{{7, 8, DirSouth}}));
}

TEST(CollectRunsTest, AFullBoardOfComputerStonesFillsTheListsToCapacity) {
  BoardGrid board;
  for (auto& column : board) column.fill(CellComputer);
  TRunLists lists;
  CollectRuns(board, lists);

  // 1482 twos stand on this board. Column 0 gives 58 and every later column
  // 77, so the 1001st is the third run of (13, 4), going south.
  const std::vector<RunAt> twos = RunsOf(lists.ComputerTwos);
  // Guards front() and back() below, which need a list that is not empty.
  ASSERT_EQ(twos.size(), 1001u);
  EXPECT_EQ(twos.front(), (RunAt{0, 0, DirEast}));
  EXPECT_EQ(twos.back(), (RunAt{13, 4, DirSouth}));
  // The threes overflow too: a full board has 360 going east, 360 south and 324 on each diagonal,
  // 1368 in all.
  EXPECT_EQ(lists.ComputerThrees.Entries().size(), 1001u);
  EXPECT_TRUE(lists.HumanThrees.Entries().empty());
}

struct CollectCase {
  std::string Name;
  Stones Position;
  // The three lists stand in the order in which the test compares them. Human twos have no list,
  // so a human pair leaves no trace.
  std::vector<RunAt> Twos;
  std::vector<RunAt> Threes;
  std::vector<RunAt> HumanThrees;
};

void PrintTo(const CollectCase& c, std::ostream* os) { *os << c.Name; }

// The instantiation's prefix registers this suite as Positions/CollectRunsTest, which keeps it
// apart from the plain test of the same suite name above.
class CollectRunsTest : public ::testing::TestWithParam<CollectCase> {};

TEST_P(CollectRunsTest, RecordsEveryWindowInScanOrder) {
  const CollectCase& c = GetParam();
  TRunLists lists;
  CollectRuns(BoardOf(c.Position), lists);
  EXPECT_EQ(RunsOf(lists.ComputerTwos), c.Twos);
  EXPECT_EQ(RunsOf(lists.ComputerThrees), c.Threes);
  EXPECT_EQ(RunsOf(lists.HumanThrees), c.HumanThrees);
}

constexpr Direction E = DirEast, SE = DirSouthEast, S = DirSouth, SW = DirSouthWest;

// Windows overlap, so a line of four gives three twos and two threes. A south-west run is recorded
// at its upper right stone: of the rising line from (19, 0) to (17, 2), the pair starting at (18,
// 1) comes first because its column is smaller.
INSTANTIATE_TEST_SUITE_P(
    Positions, CollectRunsTest,
    ::testing::Values(
        CollectCase{"Empty", {}, {}, {}, {}},
        CollectCase{"LonelyStones", C({{5, 5}, {7, 5}, {5, 7}}) + H({{6, 6}}), {}, {}, {}},
        CollectCase{"ComputerFour",
                    C({{5, 10}, {6, 10}, {7, 10}, {8, 10}}),
                    {{5, 10, E}, {6, 10, E}, {7, 10, E}},
                    {{5, 10, E}, {6, 10, E}},
                    {}},
        // Ordered by start column, start row, then direction code.
        CollectCase{"StarOfTwos",
                    C({{5, 5}, {6, 5}, {6, 6}, {5, 6}, {4, 6}}),
                    {{4, 6, E}, {5, 5, E}, {5, 5, SE}, {5, 5, S}, {5, 5, SW}, {5, 6, E}, {6, 5, S}, {6, 5, SW}},
                    {{4, 6, E}},
                    {}},
        CollectCase{"HumanRunsGiveThreesOnly",
                    H({{3, 3}, {3, 4}, {3, 5}, {3, 6}, {8, 8}, {9, 8}}),
                    {},
                    {},
                    {{3, 3, S}, {3, 4, S}}},
        CollectCase{"MixedLineIsNoRun", C({{5, 5}, {7, 5}}) + H({{6, 5}}) + H({{5, 6}, {5, 7}}) + C({{5, 8}}),
                    {}, {}, {}},
        CollectCase{"RisingRunAtTheRightEdge",
                    C({{19, 0}, {18, 1}, {17, 2}}),
                    {{18, 1, SW}, {19, 0, SW}},
                    {{19, 0, SW}},
                    {}},
        CollectCase{"RunsAlongTheEdges",
                    H({{0, 17}, {0, 18}, {0, 19}, {17, 19}, {18, 19}, {19, 19}}) + C({{19, 0}, {19, 1}}),
                    {{19, 0, S}},
                    {},
                    {{0, 17, S}, {17, 19, E}}}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace tavrin
