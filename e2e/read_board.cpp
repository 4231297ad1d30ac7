// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Prints the Tavrin board seen in a screenshot (binary PPM): first the screen
// position of the board and its size (20 or 15 to 19 lines), then its rows,
// 'X' black, 'O' white, '.' empty, 'x' a forbidden point's cross.
// Exits 1 when no board is in the picture. With --pixel X Y it prints the
// colour of that one pixel instead, as RRGGBB in hexadecimal.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "e2e/screen_board.h"

int main(int argc, char** argv) {
  const bool pixel = argc == 5 && std::string_view(argv[2]) == "--pixel";
  if (argc != 2 && argc != 5) {
    std::fprintf(stderr, "usage: %s SHOT.ppm [RED GREEN BLUE | --pixel X Y]\n", argv[0]);
    return 2;
  }
  if (pixel) {
    const auto image = screen::ReadPpm(argv[1]);
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    if (!image || x < 0 || y < 0 || x >= image->width || y >= image->height) return 1;
    const screen::Rgb c = image->At(x, y);
    std::printf("%02X%02X%02X\n", c.r, c.g, c.b);
    return 0;
  }
  screen::Rgb colour{200, 200, 0};
  if (argc == 5)
    colour = {static_cast<std::uint8_t>(std::atoi(argv[2])),
              static_cast<std::uint8_t>(std::atoi(argv[3])),
              static_cast<std::uint8_t>(std::atoi(argv[4]))};
  const auto image = screen::ReadPpm(argv[1]);
  if (!image) {
    std::fprintf(stderr, "%s: not a binary PPM\n", argv[1]);
    return 2;
  }
  const auto origin = screen::FindBoard(*image, colour);
  if (!origin) return 1;
  std::printf("%d %d %d\n", origin->x, origin->y, origin->size);
  for (const std::string& row : screen::ReadCells(*image, *origin, colour))
    std::printf("%s\n", row.c_str());
  return 0;
}
