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

std::optional<Origin> FindBoard(const Image& image, Rgb boardColour) {
  const Rgb black{0, 0, 0};
  for (int y = 0; y + BoardPixels <= image.height; ++y) {
    for (int x = 0; x + BoardPixels <= image.width; ++x) {
      if (!(image.At(x, y) == boardColour)) continue;
      if (image.At(x + 10, y + 10) == boardColour && image.At(x + 540, y + 10) == boardColour &&
          image.At(x + 10, y + 540) == boardColour && image.At(x + 549, y + 549) == boardColour &&
          image.At(x + 25, y + 37) == black)
        return Origin{x, y};
    }
  }
  return std::nullopt;
}

std::array<std::string, 20> ReadCells(const Image& image, Origin origin, Rgb boardColour) {
  std::array<std::string, 20> rows;
  for (int y = 0; y < 20; ++y) {
    rows[y].resize(20);
    for (int x = 0; x < 20; ++x) {
      // A little off the middle, where the last-move mark (3.5 pixels
      // across the middle) and the hint's ring (6 to 9 pixels out) leave the
      // stone's or the board's own colour.
      const Rgb c = image.At(CellCentreX(origin, x) + 4, CellCentreY(origin, y) + 4);
      rows[y][x] = c == Rgb{0, 0, 0}          ? 'X'
                   : c == Rgb{255, 255, 255}  ? 'O'
                   : c == boardColour         ? '.'
                                              : '?';
    }
  }
  return rows;
}

}  // namespace screen
