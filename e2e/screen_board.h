// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Reads the Tavrin board back from the pixels of a screen image.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace screen {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct Origin {
  int x = 0;  // screen position of the board's client pixel (0, 0)
  int y = 0;
};

// A binary PPM (P6, maxval 255), as `import -window root shot.ppm` writes it.
std::optional<Image> ReadPpm(const std::string& path);

// The top-left corner of a 550 x 550 area of the board colour with a black
// grid line at client pixel 25.
std::optional<Origin> FindBoard(const Image& image, Rgb boardColour);

// The 20 x 20 cells as seen at their centres, rows[y][x]: 'X' a black stone,
// 'O' a white stone, '.' the board colour, '?' anything else.
std::array<std::string, 20> ReadCells(const Image& image, Origin origin, Rgb boardColour);

// Screen position of the centre of cell (x, y).
inline int CellCentreX(Origin o, int x) { return o.x + 25 * x + 37; }
inline int CellCentreY(Origin o, int y) { return o.y + 25 * y + 37; }

}  // namespace screen
