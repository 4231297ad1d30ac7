// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Reads the Tavrin board back from the pixels of a screen image.
#pragma once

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
  int size = 20;  // lines of the board: 20, or 15 to 19
  int cell = 25;  // pixels from one grid line to the next
  int grid = 25;  // client pixel of the first grid line
};

// Where the game draws a board of `size` lines in its 550 x 550 client
// area: grid lines `cell` pixels apart from client pixel `grid`, centred
// with the first line on an odd pixel (25 and 25 on 20 lines, 34 and 21 on 15).
Origin GridOf(int size);

// A binary PPM (P6, maxval 255), as `import -window root shot.ppm` writes it.
std::optional<Image> ReadPpm(const std::string& path);

// The top-left corner of a 550 x 550 area of the board colour whose grid
// lines stand where the game draws them for 20 lines, or else for 15 to 19:
// both pixels of every vertical line black (or the cursor's magenta) across
// the first and the last row of squares.
std::optional<Origin> FindBoard(const Image& image, Rgb boardColour);

// The board's cells as seen near their centres, rows[y][x]: 'X' a black
// stone, 'O' a white stone, '.' the board colour, 'x' the red cross of a
// forbidden point, '?' anything else.
std::vector<std::string> ReadCells(const Image& image, Origin origin, Rgb boardColour);

// Screen position of the centre of cell (x, y).
inline int CellCentreX(Origin o, int x) { return o.x + o.grid + o.cell * x + o.cell / 2; }
inline int CellCentreY(Origin o, int y) { return o.y + o.grid + o.cell * y + o.cell / 2; }

}  // namespace screen
