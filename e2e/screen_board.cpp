// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "e2e/screen_board.h"

#include <fstream>

namespace screen {

namespace {

constexpr int BoardPixels = 550;

bool ReadToken(std::istream& in, int& value) {
  in >> std::ws;
  while (in.peek() == '#') {  // comment lines in the header
    std::string skip;
    std::getline(in, skip);
    in >> std::ws;
  }
  return static_cast<bool>(in >> value);
}

}  // namespace

std::optional<Image> ReadPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  if (!(in >> magic) || magic != "P6") return std::nullopt;
  Image image;
  int maxval = 0;
  if (!ReadToken(in, image.width) || !ReadToken(in, image.height) || !ReadToken(in, maxval) ||
      maxval != 255 || image.width <= 0 || image.height <= 0)
    return std::nullopt;
  in.get();  // the one white-space byte before the pixels
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  if (!in.read(reinterpret_cast<char*>(image.pixels.data()),
               static_cast<std::streamsize>(image.pixels.size() * 3)))
    return std::nullopt;
  return image;
}

Origin GridOf(int size) {
  Origin o;
  o.size = size;
  o.cell = (BoardPixels - 40) / size;
  o.grid = ((BoardPixels - o.cell * size) / 2) | 1;
  return o;
}

namespace {

// Whether the grid of `grid` stands in the picture at (x, y).
bool GridAt(const Image& image, int x, int y, Origin grid) {
  const Rgb black{0, 0, 0}, cursor{255, 0, 255};
  const auto line = [&](Rgb c) { return c == black || c == cursor; };
  for (const int square : {0, grid.size - 1}) {
    const int row = y + grid.grid + grid.cell * square + grid.cell / 2;
    for (int k = 0; k <= grid.size; ++k) {
      const int column = x + grid.grid + grid.cell * k;
      if (!line(image.At(column - 1, row)) || !line(image.At(column, row))) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Origin> FindBoard(const Image& image, Rgb boardColour) {
  for (int y = 0; y + BoardPixels <= image.height; ++y) {
    for (int x = 0; x + BoardPixels <= image.width; ++x) {
      if (!(image.At(x, y) == boardColour)) continue;
      if (!(image.At(x + 10, y + 10) == boardColour && image.At(x + 540, y + 10) == boardColour &&
            image.At(x + 10, y + 540) == boardColour && image.At(x + 549, y + 549) == boardColour))
        continue;
      for (const int size : {20, 15, 16, 17, 18, 19}) {
        Origin grid = GridOf(size);
        if (!GridAt(image, x, y, grid)) continue;
        grid.x = x;
        grid.y = y;
        return grid;
      }
    }
  }
  return std::nullopt;
}

std::vector<std::string> ReadCells(const Image& image, Origin origin, Rgb boardColour) {
  std::vector<std::string> rows(origin.size);
  // A little off the middle (4 pixels each way on 20 lines), where the
  // last-move mark (3.5 pixels across the middle), a star point (3) and the
  // hint's ring (6 to 9 pixels out) leave the stone's or the board's own
  // colour; grown with the squares on a smaller board.
  const int off = 4 * origin.cell / 25;
  for (int y = 0; y < origin.size; ++y) {
    rows[y].resize(origin.size);
    for (int x = 0; x < origin.size; ++x) {
      const Rgb c = image.At(CellCentreX(origin, x) + off, CellCentreY(origin, y) + off);
      rows[y][x] = c == Rgb{0, 0, 0}          ? 'X'
                   : c == Rgb{255, 255, 255}  ? 'O'
                   : c == boardColour         ? '.'
                   : c == Rgb{220, 0, 0}      ? 'x'
                                              : '?';
    }
  }
  return rows;
}

}  // namespace screen
