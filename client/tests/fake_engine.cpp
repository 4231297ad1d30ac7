// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A scripted stand-in for a brain-protocol engine, for the client's tests.
//
//   fake_engine MODE [LOG]
//
// Every line it reads is appended to LOG, as received; when it ends on END,
// it makes the file LOG.ended. It plays the first
// empty cell, column by column, unless MODE says otherwise:
//   good       answers everything well, with MESSAGE and DEBUG lines mixed in
//   slow:MS    like good, but waits MS milliseconds before each move
//   hold       like good, but answers a move only once the file LOG.go
//              exists (made by the test when it wants the answer)
//   die        exits with code 3 at the first move request
//   crash      exits with code 1 before reading anything
//   refuse     answers START with an ERROR
//   garbage    answers moves with words
//   offboard   answers moves with a cell off the board, 20,5
//   offboard:X,Y  the same with the cell X,Y
//   occupied   answers TURN with the opponent's own cell
//   error      answers moves with ERROR
//   error:WORDS  answers moves with ERROR WORDS
//   name:NAME  like good, with NAME for its name in its answer to ABOUT
//   silent     never answers a move, ignores END and stays on after its
//              input closes
//   mute       like silent, and does not answer START either
//   norestart  answers RESTART with UNKNOWN
//   freestyle  like good, but answers INFO rule with any rule but 0 with
//              "ERROR rule N is not supported", as a freestyle engine does
//   hasty:MS   thinks MS milliseconds a move, and like an engine still busy
//              for a moment after its reply, loses the first word of the
//              command that follows each reply (END excepted): it refuses
//              every further word of that command as a command of its own,
//              "ERROR Unknown command: 9,9"
//   careless   loses the first word of every TURN and BOARD, as hasty does,
//              also of one sent again
//   noabout    like good, but never answers ABOUT
//   slowabout:MS  like good, but takes MS milliseconds over its answer to
//              ABOUT, as an engine does that sets up a large table
//   quit       answers START with OK and exits at once
//   quitnoend  the same, with no line end after its OK
//   long:N     like good, but sends a MESSAGE line of exactly N bytes (line
//              end not counted) before each move
//   longlf:N   the same with LF alone as that line's end
//   flood:MB   answers a move with MB MiB of letters and no line end,
//              then goes on reading
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

bool taken[20][20];

void Send(const std::string& line) {
  std::cout << line << "\r\n" << std::flush;
}

void Clear() {
  for (auto& column : taken)
    for (bool& cell : column) cell = false;
}

std::string FirstEmpty() {
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y)
      if (!taken[x][y]) {
        taken[x][y] = true;
        return std::to_string(x) + "," + std::to_string(y);
      }
  return "ERROR board full";
}

// The alphabet over and over, `megabytes` MiB of it, with no line end.
void Flood(long megabytes) {
  std::string block;
  while (block.size() < 64 * 1024) block += "abcdefghijklmnopqrstuvwxyz";
  const std::size_t wanted = static_cast<std::size_t>(megabytes) * 1024 * 1024;
  for (std::size_t sent = 0; sent < wanted && std::cout;) {
    // Whole alphabets each time, so the text runs on unbroken.
    const std::size_t n = std::min(wanted - sent, block.size() / 26 * 26);
    std::cout.write(block.data(), static_cast<std::streamsize>(n));
    sent += n;
  }
  std::cout.flush();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "good";
  std::ofstream log;
  if (argc > 2) log.open(argv[2], std::ios::app | std::ios::binary);
  const std::string goFile = std::string(argc > 2 ? argv[2] : "fake_engine") + ".go";
  if (mode == "crash") return 1;
  int delayMs = 0;
  if (mode.rfind("slow:", 0) == 0) delayMs = std::atoi(mode.c_str() + 5);
  const bool hasty = mode.rfind("hasty:", 0) == 0;
  if (hasty) delayMs = std::atoi(mode.c_str() + 6);
  const bool careless = mode == "careless";
  bool loseNext = false;  // the next command's first word is lost
  bool garbled = false;   // inside a BOARD block whose first word was lost
  long longLine = 0;
  if (mode.rfind("long:", 0) == 0) longLine = std::atol(mode.c_str() + 5);
  const bool bareLf = mode.rfind("longlf:", 0) == 0;
  if (bareLf) longLine = std::atol(mode.c_str() + 7);
  long floodMb = 0;
  if (mode.rfind("flood:", 0) == 0) floodMb = std::atol(mode.c_str() + 6);

  const bool silent = mode == "silent" || mode == "mute";
  std::string line;
  bool inBoard = false;
  while (std::getline(std::cin, line)) {
    if (log.is_open()) log << line << '\n' << std::flush;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string word = line.substr(0, line.find(' '));
    std::string lastOpponent;

    if (garbled) {
      Send("ERROR Unknown command: " + line);
      garbled = line != "DONE";
      continue;
    }
    if (word != "END" && (loseNext || (careless && (word == "TURN" || word == "BOARD")))) {
      loseNext = false;
      std::istringstream words(line);
      std::string refused;
      words >> refused;  // the lost word
      while (words >> refused) Send("ERROR Unknown command: " + refused);
      garbled = word == "BOARD";
      continue;
    }

    if (inBoard) {
      if (line == "DONE") {
        inBoard = false;
      } else {
        int x = -1, y = -1, f = 0;
        if (std::sscanf(line.c_str(), "%d,%d,%d", &x, &y, &f) == 3 && x >= 0 && x < 20 &&
            y >= 0 && y < 20)
          taken[x][y] = true;
        continue;
      }
    } else if (word == "START") {
      Clear();
      if (mode == "quitnoend") {
        std::cout << "OK" << std::flush;
        return 0;
      }
      if (mode != "mute") Send(mode == "refuse" ? "ERROR board size not supported" : "OK");
      if (mode == "quit") return 0;
      continue;
    } else if (word == "RESTART") {
      Clear();
      Send(mode == "norestart" ? "UNKNOWN RESTART" : "OK");
      continue;
    } else if (word == "ABOUT") {
      if (mode.rfind("slowabout:", 0) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(mode.c_str() + 10)));
      const std::string name = mode.rfind("name:", 0) == 0 ? mode.substr(5) : "Fake Engine";
      if (mode != "noabout" && mode != "mute")
        Send("name=\"" + name + R"(", version="1.0", author="The Tavrin developers")");
      continue;
    } else if (word == "END") {
      if (silent) continue;
      std::ofstream(log.is_open() ? std::string(argv[2]) + ".ended" : "/dev/null");
      return 0;
    } else if (word == "BOARD") {
      Clear();
      inBoard = true;
      continue;
    } else if (word == "TURN") {
      int x = -1, y = -1;
      if (std::sscanf(line.c_str() + 4, " %d,%d", &x, &y) == 2 && x >= 0 && x < 20 && y >= 0 &&
          y < 20)
        taken[x][y] = true;
      lastOpponent = std::to_string(x) + "," + std::to_string(y);
    } else if (word == "INFO" && mode == "freestyle" && line.rfind("INFO rule ", 0) == 0 &&
               line != "INFO rule 0") {
      Send("ERROR rule " + line.substr(10) + " is not supported");
      continue;
    } else if (word != "BEGIN") {
      continue;  // INFO and the rest need no answer
    }

    // A move is asked for: BEGIN, TURN or the DONE of a BOARD block.
    if (mode == "die") return 3;
    if (silent) continue;
    if (floodMb > 0) {
      Flood(floodMb);
    } else if (mode == "garbage") {
      Send("I think I will play in the middle");
    } else if (mode == "offboard") {
      Send("20,5");
    } else if (mode.rfind("offboard:", 0) == 0) {
      Send(mode.substr(9));
    } else if (mode == "occupied") {
      Send(lastOpponent);
    } else if (mode == "error") {
      Send("ERROR cannot think today");
    } else if (mode.rfind("error:", 0) == 0) {
      Send("ERROR " + mode.substr(6));
    } else {
      if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      // hold: the test says when, by making the file LOG.go.
      while (mode == "hold" && !std::ifstream(goFile).good())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (longLine >= 8) {
        const std::string message = "MESSAGE " + std::string(static_cast<std::size_t>(longLine) - 8, 'x');
        if (bareLf)
          std::cout << message << '\n' << std::flush;
        else
          Send(message);
      }
      Send("MESSAGE thinking hard");
      Send("DEBUG depth 1");
      Send(FirstEmpty());
      loseNext = hasty;
    }
  }
  if (silent) std::this_thread::sleep_for(std::chrono::hours(1));
  return 0;
}
