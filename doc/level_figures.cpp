// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Writes the levels' figures from their table (levels/levels.cpp) as a CMake
// script of set() commands, for the manual pages and for the test that
// holds the README to the table:
//   tavrin-level-figures FILE
#include <cstdio>
#include <fstream>
#include <string>

#include "levels/levels.h"

int main(int argc, char** argv) {
  using namespace tavrin;
  if (argc != 2) {
    std::fprintf(stderr, "usage: tavrin-level-figures FILE\n");
    return 2;
  }
  const auto set = [](const std::string& name, const std::string& value) {
    return "set(" + name + " \"" + value + "\")\n";
  };
  std::string script = set("LEVEL_TYPICAL_TIMES", SearchingLevelsFigure(TLevelFigure::TypicalTime)) +
                       set("LEVEL_TIME_CAPS", SearchingLevelsFigure(TLevelFigure::TimeCap)) +
                       set("LEVEL_NODES", SearchingLevelsFigure(TLevelFigure::Nodes));
  std::string searching;
  for (const TLevel& level : Levels()) {
    if (!level.Searches()) continue;
    const std::string number = std::to_string(level.Number);
    const std::string prefix = std::string("LEVEL_") + number;
    if (!searching.empty()) searching += ';';
    searching += number;
    script += set(prefix + "_TYPICAL_TIME", LevelFigure(level, TLevelFigure::TypicalTime)) +
              set(prefix + "_TIME_CAP", LevelFigure(level, TLevelFigure::TimeCap)) +
              set(prefix + "_NODES", LevelFigure(level, TLevelFigure::Nodes));
  }
  script += set("SEARCHING_LEVELS", searching);
  if (!(std::ofstream(argv[1]) << script)) {
    std::fprintf(stderr, "tavrin-level-figures: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
