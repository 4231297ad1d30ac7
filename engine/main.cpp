// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// pbrain-tavrin: the computer player behind the gomoku brain protocol, one
// command a line on stdin, replies on stdout.
#include <iostream>
#include <string>

#include "brain_engine.h"

int main() {
  std::ios::sync_with_stdio(false);
  tavrin::TBrainEngine engine;
  std::string line;
  while (std::getline(std::cin, line)) {
    const tavrin::TBrainReply reply = engine.Handle(line);
    for (const std::string& out : reply.Lines) std::cout << out << '\n';
    std::cout.flush();
    if (reply.Exit) return 0;
  }
  return 0;
}
