// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// pbrain-tavrin: the computer player behind the gomoku brain protocol, one
// command a line on stdin, replies on stdout.
#include <unistd.h>

#include <charconv>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/brain_engine.h"
#include "levels/levels.h"
#include "protocol/line_reader.h"
#include "tavrin_version.h"

namespace {

// Input lines longer than the protocol's limit are skipped unread and
// refused, so no input can make the engine grow; the help names the limit.
static_assert(tavrin::protocol::MaxLineBytes == 64 * 1024, "the help below names the line limit");
// Bytes taken from stdin at a time.
constexpr std::size_t ReadChunkBytes = 16 * 1024;

constexpr std::string_view Usage =
    "Usage: pbrain-tavrin [--level N] [--seed N] | -h | --help | -v | --version\n"
    "\n"
    "Tavrin's computer player as a gomoku brain for tournament managers.\n"
    "It speaks the gomoku brain protocol (\"pbrain\"): one command a line on\n"
    "standard input, one reply a line on standard output; managers start it\n"
    "with no arguments. It plays on boards of 15 x 15 to 20 x 20 (START 15 to\n"
    "START 20) under three rules, told by INFO rule:\n"
    "  0  freestyle (the default): five or more in a row win;\n"
    "  1  standard: exactly five in a row win, six or more do not;\n"
    "  4  renju: black (the side that moves first) wins with exactly five and\n"
    "     may not play a double three, a double four or an overline; white\n"
    "     wins with five or more. As black the engine never plays such a\n"
    "     point; as white it aims at them.\n"
    "\n"
    "Commands: START n, RESTART, BEGIN, TURN x,y, BOARD (stone lines x,y,f,\n"
    "then DONE), TAKEBACK x,y, INFO key value, ABOUT, END.\n"
    "Other rules (continuous games, caro), other sizes, opening blocks such as\n"
    "SWAP2BOARD and lines over 64 KiB are refused with one ERROR line each.\n"
    "\n"
    "Options:\n"
    "  --level N      play at level N: 1 (the default) answers at once by a\n"
    "                 chain of rules; 2, 3 and 4 search a fixed number of\n"
    "                 positions, about {times} a move, the\n"
    "                 same move for the same position, within the manager's\n"
    "                 timeout_turn, timeout_match, time_left and max_memory;\n"
    "                 a manager's max_node replaces the number of positions\n"
    "  --seed N       draw every chance decision from the number N (0 to\n"
    "                 4294967295) instead of the clock, and break the\n"
    "                 search's ties by it: the same commands then get the\n"
    "                 same replies at every level\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n";

// The help, with the levels' usual times from their table.
std::string UsageText() {
  std::string text(Usage);
  const std::string_view mark = "{times}";
  text.replace(text.find(mark), mark.size(), tavrin::SearchingLevelsFigure(tavrin::TLevelFigure::TypicalTime));
  return text;
}

// Writes all of the text to the descriptor; false when it cannot.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Tells on stderr, if it can, why replies cannot be sent.
int LostOutput(int error) {
  const std::string message =
      std::string("pbrain-tavrin: cannot write a reply: ") + std::strerror(error) + "\n";
  WriteAll(STDERR_FILENO, message);
  return 1;
}

int RunEngine(int level, std::optional<std::uint32_t> seed) {
  std::unique_ptr<tavrin::TBrainEngine> owned =
      seed ? std::make_unique<tavrin::TBrainEngine>(*seed) : std::make_unique<tavrin::TBrainEngine>();
  tavrin::TBrainEngine& engine = *owned;
  engine.SetLevel(level);
  tavrin::protocol::TLineReader reader;
  int writeError = 0;
  // Answers a line; false once the program should stop.
  const auto answer = [&](const tavrin::protocol::TLine& line) {
    const tavrin::TBrainReply reply = line.TooLong ? engine.HandleOverlongLine() : engine.Handle(line.Text);
    // Each reply goes out whole in one write, unbuffered: nothing waits to
    // be flushed, and a failure is seen at once. Replies end in '\n' alone.
    if (!WriteAll(STDOUT_FILENO, tavrin::protocol::Joined(reply.Lines, "\n"))) {
      writeError = errno;
      return false;
    }
    return !reply.Exit;
  };

  char chunk[ReadChunkBytes];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string message =
          std::string("pbrain-tavrin: cannot read commands: ") + std::strerror(errno) + "\n";
      WriteAll(STDERR_FILENO, message);
      return 1;
    }
    bool goOn = n > 0;
    if (n == 0) reader.Finish();
    std::string_view rest(chunk, static_cast<std::size_t>(n));
    do {
      rest = reader.Take(rest);
      const std::optional<tavrin::protocol::TLine> line = reader.Next();
      if (line && !answer(*line)) goOn = false;
    } while (goOn && !rest.empty());
    if (writeError != 0) return LostOutput(writeError);
    if (!goOn) return 0;
  }
}

// A seed: a decimal number that fits 32 bits.
std::optional<std::uint32_t> ParseSeed(std::string_view text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

int Refuse(const std::string& message) {
  WriteAll(STDERR_FILENO, "pbrain-tavrin: " + message + "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    const std::string_view option = argv[1];
    if (option == "-h" || option == "--help")
      return WriteAll(STDOUT_FILENO, UsageText()) ? 0 : LostOutput(errno);
    if (option == "-v" || option == "--version")
      return WriteAll(STDOUT_FILENO, std::string("pbrain-tavrin ") + tavrin::Version + "\n")
                 ? 0
                 : LostOutput(errno);
  }
  int level = tavrin::LowestLevel;
  std::optional<std::uint32_t> seed;
  bool levelGiven = false;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view option = argv[i];
    const bool known = option == "--level" || option == "--seed";
    if (!known || i + 1 >= argc || (option == "--level" ? levelGiven : seed.has_value())) {
      Refuse((known ? "option needs one value, once: " : "unknown argument: ") + std::string(option) + "\n");
      WriteAll(STDERR_FILENO, UsageText());
      return 2;
    }
    const std::string_view value = argv[i + 1];
    if (option == "--level") {
      const std::optional<int> parsed = tavrin::ParseLevel(value);
      if (!parsed) return Refuse("--level takes 1, 2, 3 or 4, not '" + std::string(value) + "'");
      level = *parsed;
      levelGiven = true;
    } else {
      seed = ParseSeed(value);
      if (!seed) return Refuse("--seed takes a number from 0 to 4294967295, not '" + std::string(value) + "'");
    }
  }
  return RunEngine(level, seed);
}
