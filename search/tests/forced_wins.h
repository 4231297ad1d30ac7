// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Positions with a win by continuous fours for black, to move: ladders of
// fours, each four adding the stone the next one needs, ending in two fours
// at once. For the searcher's tests and its benchmark.
#pragma once

#include <vector>

#include "diagram.h"

namespace tavrin::testing {

struct TForcedWin {
  const char* Name;
  int Fours;  // the fours of the shortest win, the last one a double four
  BoardGrid Board;
};

inline std::vector<TForcedWin> ForcedWins() {
  return {
      {"ladder of 4", 4, Diagram(4, {
              "...........O........",
              "............X.......",
              "............OX......",
              ".............XX.O...",
              "..............X.....",
              "....................",
              ".................O..",
              "................X...",
              "................XXO.",
              "................O...",
              ".................X..",
              "...............X....",
              "..............X..O..",
              ".............X......",
              "............O.......",
})},
      {"ladder of 5", 5, Diagram(5, {
              ".O.....O.....O......",
              "......X.....X.......",
              "...X.......X........",
              "..........X.........",
              "...X.X.OO...........",
              "..X.O...............",
              ".O.....OX...........",
              "......X.............",
              "...X...XX...........",
              "..X.................",
              ".O......O...........",
              "..........O.........",
})},
      {"ladder of 6", 6, Diagram(5, {
              "............O.......",
              "............X.......",
              "............X.......",
              "..........O.........",
              "...........XX.......",
              ".............O......",
              "............O.......",
              "......O......XX.....",
              ".......X.....XO.....",
              "........X.......O...",
              "....OX.XX.O.X.......",
              "...........X.O......",
              ".........O..X.XO....",
              "............O.......",
              "........O...........",
})},
  };
}

}  // namespace tavrin::testing
