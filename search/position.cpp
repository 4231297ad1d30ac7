// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "search/position.h"

namespace tavrin {

namespace {

// What each line pattern adds to a cell's value, and what its shape adds on
// top: threats that win by themselves are worth far more than their lines.
constexpr std::array<int, LineKinds> LineValues = {0, 1, 3, 4, 12, 12, 40, 45, 300, 3000};
// Indexed by TShape. Two open threes are worth 40 + 40 from their lines and 160 here, 240 in all;
// a four with an open three is worth 45 + 40 + 500 = 585.
constexpr std::array<int, ShapeKinds> ShapeBonus = {0, 0, 160, 0, 500, 1200, 6000};

// Advances `state` through the reference, so successive calls give successive numbers of one fixed
// sequence.
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

struct TZobrist {
  std::array<std::array<std::uint64_t, PaddedCells>, 2> Keys{};
  TZobrist() {
    // A fixed start gives the same keys in each run, so a position hashes alike from one run to
    // the next.
    std::uint64_t state = 0x5eed'7a41'2026ULL;
    for (auto& side : Keys)
      for (auto& key : side) key = SplitMix(state);
  }
};

const TZobrist& Zobrist() {
  static const TZobrist zobrist;
  return zobrist;
}

// A line's share of the threat counts: fives, open fours, fours and open
// threes, three bits each.
constexpr std::array<std::uint16_t, LineKinds> LineCount = {0, 0, 0, 0, 0, 0, 1 << 9, 1 << 6, 1 << 3, 1};

// Spells out the shape for each 12-bit sum of LineCount values, so that a cell's shape costs one
// lookup. One four and one open three sum to 64 + 512 = 576, and entry 576 is FourThree.
std::array<TShape, 4096> MakeShapeOfCounts() {
  std::array<TShape, 4096> table{};
  for (int counts = 0; counts < 4096; ++counts) {
    const int fives = counts & 7, openFours = counts >> 3 & 7, fours = counts >> 6 & 7, openThrees = counts >> 9 & 7;
    std::array<TLine, 4> lines{TLine::None, TLine::None, TLine::None, TLine::None};
    // Any four lines with these counts give the shape (more than four only
    // in unused entries).
    int i = 0;
    // The bound on `i` keeps sums that four lines cannot make, such as seven fives, inside the
    // array.
    for (int k = 0; k < fives && i < 4; ++k) lines[i++] = TLine::Five;
    for (int k = 0; k < openFours && i < 4; ++k) lines[i++] = TLine::OpenFour;
    for (int k = 0; k < fours && i < 4; ++k) lines[i++] = TLine::Four;
    for (int k = 0; k < openThrees && i < 4; ++k) lines[i++] = TLine::OpenThree;
    table[counts] = ShapeOf(lines);
  }
  return table;
}

const std::array<TShape, 4096>& ShapeOfCounts() {
  static const std::array<TShape, 4096> table = MakeShapeOfCounts();
  return table;
}

std::array<std::int16_t, BoardSize * BoardSize> MakeBoardCells() {
  std::array<std::int16_t, BoardSize * BoardSize> cells{};
  int i = 0;
  ForEachCell([&](int x, int y) { cells[i++] = static_cast<std::int16_t>(CellOf(x, y)); });
  return cells;
}

}  // namespace

// The same sum that Reshape keeps step by step from lineValues_ and the bonus; the two must agree.
int CellValue(const std::array<TLine, 4>& lines, TShape shape) {
  int value = ShapeBonus[static_cast<int>(shape)];
  for (TLine line : lines) value += LineValues[static_cast<int>(line)];
  return value;
}

std::uint64_t ZobristOf(CellCode side, int cell) { return Zobrist().Keys[SideIndex(side)][cell]; }

const std::array<std::int16_t, BoardSize * BoardSize>& TPosition::BoardCells() {
  static const std::array<std::int16_t, BoardSize * BoardSize> cells = MakeBoardCells();
  return cells;
}

TPosition::TPosition() { SetBoard(BoardGrid{}); }

// Rebuilds all state from the board in a fixed order: stones first, then the keys read from them,
// then the patterns read from the keys. Codes other than the two stones, and stones outside the
// size in `rules`, are passed over.
void TPosition::SetBoard(const BoardGrid& board, const TGameRules& rules) {
  rules_ = rules;
  const int size = rules.Size;
  // Black first, then white. Under renju only black needs exactly five; white keeps the patterns
  // where a longer run wins too.
  exact_ = {rules.Rule != TRule::Freestyle, rules.Rule == TRule::Standard};
  anyExact_ = exact_[0] || exact_[1];
  renju_ = rules.Rule == TRule::Renju;
  overlines_.fill(0);
  grid_ = BoardGrid{};
  // All is wall at first, and only cells within the size in play are opened below, so the padding
  // and the unused part of a smaller board block lines alike.
  cells_.fill(NeighbourWall);
  near_.fill(0);
  stoneCount_ = 0;
  hash_ = 0;
  for (auto& counts : shapeCounts_) counts.fill(0);
  for (auto& counts : lineKinds_) counts.fill(0);
  for (auto& counts : pairKinds_) counts.fill(0);
  for (auto& side : pairs_) side.fill(0);
  totals_.fill(0);
  for (auto& side : shapes_) side.fill(TShape::Quiet);
  for (auto& side : values_) side.fill(0);
  for (auto& side : lineCounts_) side.fill(0);
  for (auto& side : lineValues_) side.fill(0);
  for (auto& cellLines : lines_) cellLines.fill(TLinePair{});
  for (int cell : BoardCells())
    if (OnBoardOfSize(PointOf(cell), size)) cells_[cell] = CellEmpty;
  ForEachCell([&](int x, int y) {
    const CellCode code = board[x][y];
    if ((code != CellBlack && code != CellWhite) || !OnBoardOfSize({x, y}, size)) return;
    const int cell = CellOf(x, y);
    if (renju_) grid_[x][y] = code;
    cells_[cell] = code;
    hash_ ^= ZobristOf(code, cell);
    // Stones enter the history in scan order, not in the order they were played, and Unmake would
    // take them back in the reverse of that.
    history_[stoneCount_++] = static_cast<std::int16_t>(cell);
    // A count of the stones within two steps, not a flag: where the squares of two stones overlap,
    // taking one away leaves the cell near the other.
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) ++near_[cell + dy * Stride + dx];
  });
  // Every key from its eight neighbours; cells off the board keep none.
  for (auto& cellKeys : keys_) cellKeys.fill(0);
  // Occupied cells get keys too, since Unmake reads the key of the cell it empties.
  for (int cell : BoardCells()) {
    const Point p = PointOf(cell);
    for (int dir = 0; dir < 4; ++dir) {
      TLineKey key = 0;
      for (int k = -4; k <= 4; ++k) {
        if (k == 0) continue;
        const std::uint8_t code =
            OnBoardOfSize(Along(p, AllDirections[dir], k), size) ? cells_[cell + k * LineStep[dir]] : NeighbourWall;
        key = static_cast<TLineKey>(key | code << KeyShift(k));
      }
      keys_[cell][dir] = key;
    }
  }
  // Only empty cells have a share in the totals. This waits for the whole board because the exact
  // patterns read cells beyond the key as well.
  for (int cell : BoardCells())
    if (cells_[cell] == CellEmpty) {
      RefreshCell(cell);
      Count(cell, 1);
    }
}

// Adds (1) or takes away (-1) all that one cell gives to the totals. It reads the cell's stored
// patterns, so a cell must be taken out before they change and put back after.
void TPosition::Count(int cell, int sign) {
  for (int s = 0; s < 2; ++s) {
    shapeCounts_[s][static_cast<int>(shapes_[s][cell])] += sign;
    totals_[s] += sign * values_[s][cell];
  }
  for (const TLinePair pair : lines_[cell]) {
    lineKinds_[0][static_cast<int>(pair.Black)] += sign;
    lineKinds_[1][static_cast<int>(pair.White)] += sign;
  }
  for (int s = 0; s < 2; ++s) pairKinds_[s][pairs_[s][cell]] += sign;
}

void TPosition::UpdatePair(int s, int cell) {
  int a = 0, b = 0;
  for (const TLinePair pair : lines_[cell]) {
    const int line = static_cast<int>(s == 0 ? pair.Black : pair.White);
    if (line > a) {
      b = a;
      a = line;
    } else if (line > b) {
      b = line;
    }
  }
  pairs_[s][cell] = static_cast<std::uint8_t>(PairOf(a, b));
}

// Reads lineCounts_ and lineValues_, which must be up to date for the cell. The totals are left to
// the caller.
void TPosition::Reshape(int s, int cell) {
  const TShape shape = ShapeOfCounts()[lineCounts_[s][cell]];
  shapes_[s][cell] = shape;
  values_[s][cell] = lineValues_[s][cell] + ShapeBonus[static_cast<int>(shape)];
}

// Replaces the pattern of each side that needs exactly five and leaves the other side's as given.
// Under renju it also records black's overline for this direction, so it changes state even when
// the pattern comes out the same.
TLinePair TPosition::ExactPair(int cell, int dir, TLinePair pair) {
  const TLineKey key = keys_[cell][dir];
  const int step = LineStep[dir];
  for (int s = 0; s < 2; ++s) {
    if (!exact_[s]) continue;
    const CellCode own = s == 0 ? CellBlack : CellWhite;
    // The cell five steps away is read only past a stone of the side four
    // steps away, which lies on the board: it is then inside the grid.
    int index = key;
    if ((key >> KeyShift(-4) & 3) == own && cells_[cell - 5 * step] == own) index |= 1 << 16;
    if ((key >> KeyShift(4) & 3) == own && cells_[cell + 5 * step] == own) index |= 1 << 17;
    const std::uint8_t entry = ExactTable(s)[index];
    const TLine line = static_cast<TLine>(entry & ExactLineMask);
    if (s == 0) {
      pair.Black = line;
      if (renju_) {
        const auto bit = static_cast<std::uint8_t>(1 << dir);
        // One bit a direction, set or cleared each time, so a run that drops below six leaves no
        // old mark.
        overlines_[cell] = static_cast<std::uint8_t>((entry & ExactOverline) != 0 ? overlines_[cell] | bit
                                                                                 : overlines_[cell] & ~bit);
      }
    } else {
      pair.White = line;
    }
  }
  return pair;
}

bool TPosition::IsForbidden(int cell) const {
  // The lines counted by kind (see LineCount): fives in bits 0..2, open
  // fours 3..5, fours 6..8, open threes 9..11. A renju four or three is
  // always one of these patterns, so a cell with fewer cannot be a double
  // four or a double three.
  const int counts = lineCounts_[0][cell];
  // A stone that makes five wins for black, whatever else it makes.
  if ((counts & 7) != 0) return false;
  // A single open four is enough to look closer, because two fours along one line are counted as
  // an open four. What passes this cheap test goes to the full rule check, which reads grid_,
  // filled only under renju.
  if ((counts >> 3 & 7) == 0 && (counts >> 6 & 7) < 2 && (counts >> 9 & 7) < 2 && overlines_[cell] == 0) return false;
  return ForbiddenKind(grid_, rules_.Size, PointOf(cell)) != TForbidden::None;
}

// Works out all four directions afresh without touching the totals; the caller follows with Count.
void TPosition::RefreshCell(int cell) {
  std::array<std::uint16_t, 2> counts{};
  std::array<std::int32_t, 2> sums{};
  const auto& table = LineTable();
  for (int dir = 0; dir < 4; ++dir) {
    TLinePair pair = table[keys_[cell][dir]];
    if (anyExact_) pair = ExactPair(cell, dir, pair);
    lines_[cell][dir] = pair;
    // With four lines no three-bit field exceeds 4, so the sums never carry into the next field.
    counts[0] = static_cast<std::uint16_t>(counts[0] + LineCount[static_cast<int>(pair.Black)]);
    counts[1] = static_cast<std::uint16_t>(counts[1] + LineCount[static_cast<int>(pair.White)]);
    sums[0] += LineValues[static_cast<int>(pair.Black)];
    sums[1] += LineValues[static_cast<int>(pair.White)];
  }
  for (int s = 0; s < 2; ++s) {
    lineCounts_[s][cell] = counts[s];
    lineValues_[s][cell] = sums[s];
    Reshape(s, cell);
    UpdatePair(s, cell);
  }
}

// Brings one direction of an empty cell up to date and corrects the totals itself, unlike
// RefreshCell. The cell must already be counted in them.
void TPosition::RefreshLine(int cell, int dir) {
  TLinePair pair = LineTable()[keys_[cell][dir]];
  if (anyExact_) pair = ExactPair(cell, dir, pair);
  const TLinePair old = lines_[cell][dir];
  lines_[cell][dir] = pair;
  const TLine now[2] = {pair.Black, pair.White};
  const TLine before[2] = {old.Black, old.White};
  for (int s = 0; s < 2; ++s) {
    if (now[s] == before[s]) continue;
    const int n = static_cast<int>(now[s]), b = static_cast<int>(before[s]);
    // The old shape and value leave the totals before Reshape overwrites them; the new ones are
    // added after it.
    shapeCounts_[s][static_cast<int>(shapes_[s][cell])] -= 1;
    totals_[s] -= values_[s][cell];
    --lineKinds_[s][b];
    ++lineKinds_[s][n];
    --pairKinds_[s][pairs_[s][cell]];
    UpdatePair(s, cell);
    ++pairKinds_[s][pairs_[s][cell]];
    // From an open three to a four the counts change by 64 - 512 and the value below by 45 - 40 =
    // 5.
    lineCounts_[s][cell] = static_cast<std::uint16_t>(lineCounts_[s][cell] + LineCount[n] - LineCount[b]);
    lineValues_[s][cell] += LineValues[n] - LineValues[b];
    Reshape(s, cell);
    shapeCounts_[s][static_cast<int>(shapes_[s][cell])] += 1;
    totals_[s] += values_[s][cell];
  }
}

// Puts a stone into its neighbours' keys or takes it out: the same XOR does both. The caller must
// have set cells_[cell] to its new state first, because ExactPair reads it from five steps away.
void TPosition::Toggle(int cell, CellCode side) {
  for (int dir = 0; dir < 4; ++dir) {
    const int step = LineStep[dir];
    for (int k = 1; k <= 4; ++k) {
      const int ahead = cell + k * step;
      // Seen from the cell ahead, the stone lies k steps back. For k = 1 the shift is 6, so a
      // white stone flips 2 << 6 = 128.
      keys_[ahead][dir] ^= static_cast<TLineKey>(side << KeyShift(-k));
      // Occupied cells have only their key kept up; their patterns wait until the cell is empty
      // again.
      if (cells_[ahead] == CellEmpty) RefreshLine(ahead, dir);
      const int behind = cell - k * step;
      keys_[behind][dir] ^= static_cast<TLineKey>(side << KeyShift(k));
      if (cells_[behind] == CellEmpty) RefreshLine(behind, dir);
    }
    // Five steps may lead outside the padded array, hence the range test that the four nearer
    // steps do without.
    if (anyExact_) {
      // Five steps away the stone can turn a five into six.
      for (const int far : {cell + 5 * step, cell - 5 * step})
        if (far >= 0 && far < PaddedCells && cells_[far] == CellEmpty) RefreshLine(far, dir);
    }
  }
  hash_ ^= ZobristOf(side, cell);
}

void TPosition::Make(int cell, CellCode side) {
  // Must come first, while the stored patterns are still those the cell was counted with.
  Count(cell, -1);
  cells_[cell] = side;
  if (renju_) {
    const Point p = PointOf(cell);
    grid_[p.X][p.Y] = side;
  }
  history_[stoneCount_++] = static_cast<std::int16_t>(cell);
  Toggle(cell, side);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) ++near_[cell + dy * Stride + dx];
}

void TPosition::Unmake() {
  // Takes back the latest stone; there must be one.
  const int cell = history_[--stoneCount_];
  const CellCode side = cells_[cell];
  cells_[cell] = CellEmpty;
  if (renju_) {
    const Point p = PointOf(cell);
    grid_[p.X][p.Y] = CellEmpty;
  }
  Toggle(cell, side);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) --near_[cell + dy * Stride + dx];
  // The cell's patterns were not followed while the stone stood there, so they are worked out from
  // its keys before it is counted again.
  RefreshCell(cell);
  Count(cell, 1);
}

BoardGrid TPosition::Grid() const {
  BoardGrid board{};
  ForEachCell([&](int x, int y) {
    const CellCode code = cells_[CellOf(x, y)];
    // Walls come out as empty, so the grid of a smaller board has to travel with its rules.
    board[x][y] = code == CellBlack || code == CellWhite ? code : CellEmpty;
  });
  return board;
}

// Checks the step-by-step updates against a fresh SetBoard. The history is compared by length
// only, as a rebuild lists the stones in scan order.
bool TPosition::MatchesRescan() const {
  TPosition fresh;
  fresh.SetBoard(Grid(), rules_);
  if (fresh.grid_ != grid_) return false;
  if (fresh.hash_ != hash_ || fresh.stoneCount_ != stoneCount_) return false;
  if (fresh.shapeCounts_ != shapeCounts_ || fresh.totals_ != totals_ || fresh.lineKinds_ != lineKinds_ ||
      fresh.pairKinds_ != pairKinds_)
    return false;
  for (int cell : BoardCells()) {
    if (fresh.keys_[cell] != keys_[cell] || fresh.near_[cell] != near_[cell]) return false;
    // Patterns under a stone are not kept up, so only those of empty cells can be compared.
    if (cells_[cell] != CellEmpty) continue;
    for (int dir = 0; dir < 4; ++dir)
      if (fresh.lines_[cell][dir].Black != lines_[cell][dir].Black ||
          fresh.lines_[cell][dir].White != lines_[cell][dir].White)
        return false;
    for (int s = 0; s < 2; ++s)
      if (fresh.shapes_[s][cell] != shapes_[s][cell] || fresh.values_[s][cell] != values_[s][cell])
        return false;
    if (fresh.overlines_[cell] != overlines_[cell]) return false;
  }
  return true;
}

}  // namespace tavrin
