// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search/pattern.h"

#include <memory>
#include <utility>

namespace tavrin {

namespace {

constexpr std::uint8_t Empty = 0;
constexpr std::uint8_t Own = 1;
constexpr std::uint8_t Blocked = 2;
constexpr int Centre = 4;

using TNine = std::array<std::uint8_t, 9>;

// The length of the run of own stones through the centre.
int RunThroughCentre(const TNine& line) {
  int run = 1;
  for (int i = Centre - 1; i >= 0 && line[i] == Own; --i) ++run;
  for (int i = Centre + 1; i < 9 && line[i] == Own; ++i) ++run;
  return run;
}

// Base-3 index of the eight neighbours, for the memo.
int MemoIndex(const TNine& line) {
  int index = 0;
  for (int i = 0; i < 9; ++i) {
    if (i == Centre) continue;
    index = index * 3 + line[i];
  }
  return index;
}

// What a line short of five is, from what one more stone on each empty
// cell from `first` to `last` (excluded) would make of it: two ways to five
// make an open four, one a four; a way to an open four an open three, to a
// four a closed three, and so on down to the ones.
template <typename TCells, typename TClassify>
TLine ByTrialStones(TCells line, int first, int last, TClassify&& classify) {
  int fivePoints = 0;
  std::array<bool, static_cast<int>(TLine::Five) + 1> reached{};
  for (int i = first; i < last; ++i) {
    if (line[i] != Empty) continue;
    line[i] = Own;
    const TLine next = classify(line);
    line[i] = Empty;
    if (next == TLine::Five) ++fivePoints;
    reached[static_cast<int>(next)] = true;
  }
  if (fivePoints >= 2) return TLine::OpenFour;
  if (fivePoints == 1) return TLine::Four;
  constexpr std::pair<TLine, TLine> Steps[] = {
      {TLine::OpenFour, TLine::OpenThree}, {TLine::Four, TLine::ClosedThree}, {TLine::OpenThree, TLine::OpenTwo},
      {TLine::ClosedThree, TLine::ClosedTwo}, {TLine::OpenTwo, TLine::OpenOne}, {TLine::ClosedTwo, TLine::ClosedOne},
  };
  for (const auto& [next, pattern] : Steps)
    if (reached[static_cast<int>(next)]) return pattern;
  return TLine::None;
}

struct TMemo {
  std::array<std::uint8_t, 6561> Known{};  // 0 unknown, else pattern + 1
};

TLine Classify(TNine line, TMemo& memo) {
  const int index = MemoIndex(line);
  if (memo.Known[index] != 0) return static_cast<TLine>(memo.Known[index] - 1);
  TLine result = TLine::None;
  if (RunThroughCentre(line) >= 5) {
    result = TLine::Five;
  } else {
    result = ByTrialStones(line, 0, 9, [&](const TNine& next) { return Classify(next, memo); });
  }
  memo.Known[index] = static_cast<std::uint8_t>(static_cast<int>(result) + 1);
  return result;
}

TLine ClassifyFor(TLineKey key, std::uint8_t own, TMemo& memo) {
  TNine line{};
  line[Centre] = Own;
  for (int k = -4; k <= 4; ++k) {
    if (k == 0) continue;
    const std::uint8_t code = (key >> KeyShift(k)) & 3;
    line[Centre + k] = code == Empty ? Empty : code == own ? Own : Blocked;
  }
  return Classify(line, memo);
}

// The same for a line where only exactly five wins: eleven cells, the
// centre at 5, the cells five steps away (0 and 10) own or not. Fives run
// through the centre, so only the nine middle cells take trial stones.
constexpr int ExactCentre = 5;
using TEleven = std::array<std::uint8_t, 11>;

int ExactRun(const TEleven& line) {
  int run = 1;
  for (int i = ExactCentre - 1; i >= 0 && line[i] == Own; --i) ++run;
  for (int i = ExactCentre + 1; i < 11 && line[i] == Own; ++i) ++run;
  return run;
}

struct TExactMemo {
  std::array<std::uint8_t, 59049> Known{};  // 3^10; 0 unknown, else pattern + 1
};

TLine ClassifyExact(TEleven line, TExactMemo& memo) {
  int index = 0;
  for (int i = 0; i < 11; ++i)
    if (i != ExactCentre) index = index * 3 + line[i];
  if (memo.Known[index] != 0) return static_cast<TLine>(memo.Known[index] - 1);
  TLine result = TLine::None;
  const int run = ExactRun(line);
  if (run == 5) {
    result = TLine::Five;
  } else if (run < 5) {
    result = ByTrialStones(line, 1, 10, [&](const TEleven& next) { return ClassifyExact(next, memo); });
  }
  // A stone in six or more makes nothing more of that line.
  memo.Known[index] = static_cast<std::uint8_t>(static_cast<int>(result) + 1);
  return result;
}

using TExactTable = std::array<std::uint8_t, ExactKeys>;

std::unique_ptr<TExactTable> BuildExactTable(std::uint8_t own) {
  auto table = std::make_unique<TExactTable>();
  auto memo = std::make_unique<TExactMemo>();
  for (int index = 0; index < ExactKeys; ++index) {
    TEleven line{};
    line[ExactCentre] = Own;
    for (int k = -4; k <= 4; ++k) {
      if (k == 0) continue;
      const std::uint8_t code = (index >> KeyShift(k)) & 3;
      line[ExactCentre + k] = code == Empty ? Empty : code == own ? Own : Blocked;
    }
    line[0] = (index >> 16 & 1) != 0 ? Own : Blocked;
    line[10] = (index >> 17 & 1) != 0 ? Own : Blocked;
    const TLine pattern = ClassifyExact(line, *memo);
    (*table)[index] = static_cast<std::uint8_t>(static_cast<int>(pattern) | (ExactRun(line) > 5 ? ExactOverline : 0));
  }
  return table;
}

std::array<TLinePair, LineKeys> BuildTable() {
  std::array<TLinePair, LineKeys> table{};
  TMemo memo;
  for (int key = 0; key < LineKeys; ++key) {
    table[key].Black = ClassifyFor(static_cast<TLineKey>(key), 1, memo);
    table[key].White = ClassifyFor(static_cast<TLineKey>(key), 2, memo);
  }
  return table;
}

}  // namespace

const std::array<TLinePair, LineKeys>& LineTable() {
  static const std::array<TLinePair, LineKeys> table = BuildTable();
  return table;
}

const std::array<std::uint8_t, ExactKeys>& ExactTable(int sideIndex) {
  if (sideIndex == 0) {
    static const std::unique_ptr<TExactTable> black = BuildExactTable(1);
    return *black;
  }
  static const std::unique_ptr<TExactTable> white = BuildExactTable(2);
  return *white;
}

TLine ClassifyLine(const std::array<std::uint8_t, 9>& line) {
  TMemo memo;
  TNine copy = line;
  copy[Centre] = Own;
  return Classify(copy, memo);
}

TShape ShapeOf(const std::array<TLine, 4>& lines) {
  int fives = 0, openFours = 0, fours = 0, openThrees = 0;
  for (TLine line : lines) {
    fives += line == TLine::Five;
    openFours += line == TLine::OpenFour;
    fours += line == TLine::Four;
    openThrees += line == TLine::OpenThree;
  }
  if (fives > 0) return TShape::Five;
  if (openFours > 0 || fours >= 2) return TShape::OpenFour;
  if (fours == 1) return openThrees > 0 ? TShape::FourThree : TShape::Four;
  if (openThrees >= 2) return TShape::DoubleThree;
  if (openThrees == 1) return TShape::Three;
  return TShape::Quiet;
}

}  // namespace tavrin
