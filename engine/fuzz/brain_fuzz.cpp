// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// libFuzzer target: arbitrary bytes, cut into lines as pbrain-tavrin cuts its
// input (with a short line limit, so that overlong lines come up often), are
// fed to TBrainEngine one line at a time. After every line the target checks
// what must hold whatever arrives, and aborts on the first breach:
// - at most one reply line, and exactly one where a reply is due;
// - a reply is short printable ASCII and one of the reply forms;
// - a move answers BEGIN, TURN or the DONE of a BOARD block, names an on-board
//   cell that was empty, and the board afterwards is the one before plus the
//   opponent's stone (TURN) and the engine's stone, or for DONE exactly the
//   listed stones plus the engine's;
// - ERROR and UNKNOWN leave the board exactly as it was.
// Crashes, leaks and hangs are libFuzzer's and the sanitizers' to find.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "engine/brain_engine.h"
#include "game/game_state.h"
#include "engine/line_splitter.h"
#include "game/random.h"

namespace {

using tavrin::BoardGrid;
using tavrin::CellCode;
using tavrin::Point;

constexpr std::size_t FuzzLineLength = 200;
constexpr std::size_t LongestReply = 120;
// Commands that open a block of lines closed by DONE: BOARD, and those the
// engine reads through only to refuse them.
constexpr std::string_view RefusedBlocks[] = {"SWAP2BOARD", "SWAPBOARD", "SHOWFORBID", "BALANCE",
                                              "YXBOARD"};

// Draws from a fixed-seed sequence, so a finding replays the same way.
class TFixedRandom final : public tavrin::TRandom {
 public:
  int Draw(int n) override {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_ = 20261216;
};

[[noreturn]] void Fail(const char* what, std::string_view line, std::string_view reply) {
  std::fprintf(stderr, "brain_fuzz: %s\n  line:  \"%.*s\"\n  reply: \"%.*s\"\n", what,
               static_cast<int>(std::min<std::size_t>(line.size(), 200)), line.data(),
               static_cast<int>(std::min<std::size_t>(reply.size(), 200)), reply.data());
  std::abort();
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string UpperWord(std::string_view line) {
  std::string word(line.substr(0, static_cast<std::size_t>(
                                      std::find_if(line.begin(), line.end(), IsSpace) - line.begin())));
  for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

// Comma-separated integers with optional blanks around each, as managers
// send cells and stone lines.
std::optional<std::vector<int>> Numbers(std::string_view text, std::size_t count) {
  std::vector<int> numbers;
  for (;;) {
    const std::size_t comma = text.find(',');
    const std::string_view part = Trim(text.substr(0, comma));
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    numbers.push_back(value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

// The cell of a move reply "x,y" (plain digits only), if the reply is one.
std::optional<Point> MoveOf(std::string_view reply) {
  const std::size_t comma = reply.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == reply.size()) return std::nullopt;
  const auto digits = [](std::string_view s) {
    return s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view x = reply.substr(0, comma);
  const std::string_view y = reply.substr(comma + 1);
  if (!digits(x) || !digits(y)) return std::nullopt;
  return Point{std::stoi(std::string(x)), std::stoi(std::string(y))};
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The stones a BOARD block has listed, kept beside the engine's own reading;
// nothing once a line of the block was not a good stone line.
struct TShadowBlock {
  bool IsBoard = false;
  std::optional<BoardGrid> Stones;
};

class TChecker {
 public:
  // Returns false once the engine asked to exit.
  bool Line(std::string_view line, bool tooLong) {
    const BoardGrid before = engine_.Board();
    const bool inBlock = engine_.InBlock();
    const tavrin::TBrainReply reply = tooLong ? engine_.HandleOverlongLine() : engine_.Handle(line);
    const BoardGrid& after = engine_.Board();

    if (reply.Lines.size() > 1) Fail("more than one reply line", line, reply.Lines[1]);
    const std::string replyLine = reply.Lines.empty() ? std::string() : reply.Lines.front();
    if (!reply.Lines.empty()) CheckText(line, replyLine);

    const std::string_view trimmed = Trim(line);
    const std::string word = tooLong ? std::string() : UpperWord(trimmed);
    const std::string_view args = Trim(trimmed.substr(std::min(trimmed.size(), word.size())));

    // Which commands a reply is due for, and which may answer with a move.
    bool replyDue = false;
    bool replyAllowed = false;
    bool moveAllowed = false;
    BoardGrid expected = before;  // the board a move is made on
    if (tooLong) {
      replyDue = replyAllowed = !inBlock;
      if (inBlock) block_.Stones.reset();
      if (!inBlock && replyLine != "ERROR line too long") Fail("overlong line not refused", line, replyLine);
    } else if (trimmed.empty()) {
    } else if (word == "END") {
      if (!reply.Exit) Fail("END did not exit", line, replyLine);
    } else if (inBlock && word != "DONE") {
      Shadow(trimmed);
    } else if (inBlock) {
      replyDue = replyAllowed = true;
      moveAllowed = block_.IsBoard && block_.Stones.has_value() && started_;
      if (moveAllowed) expected = *block_.Stones;
    } else if (word == "BOARD") {
      block_ = {true, BoardGrid{}};
    } else if (std::find(std::begin(RefusedBlocks), std::end(RefusedBlocks), word) !=
               std::end(RefusedBlocks)) {
      block_ = {false, std::nullopt};
    } else if (word == "INFO") {
      replyAllowed = true;
    } else {
      replyDue = replyAllowed = true;
      moveAllowed = started_ && (word == "BEGIN" || word == "TURN");
      if (word == "TURN") {
        const auto cell = Numbers(args, 2);
        moveAllowed = moveAllowed && cell && tavrin::OnBoard((*cell)[0], (*cell)[1]) &&
                      before[(*cell)[0]][(*cell)[1]] == tavrin::CellEmpty;
        if (moveAllowed) expected[(*cell)[0]][(*cell)[1]] = tavrin::CellBlack;
      }
    }
    if (reply.Exit && word != "END") Fail("exit without END", line, replyLine);
    if (replyDue && reply.Lines.empty()) Fail("no reply where one is due", line, "");
    if (!replyAllowed && !reply.Lines.empty()) Fail("a reply where none is due", line, replyLine);
    const bool opens = !inBlock && !tooLong &&
                       (word == "BOARD" || std::find(std::begin(RefusedBlocks), std::end(RefusedBlocks),
                                                     word) != std::end(RefusedBlocks));
    if (!inBlock && engine_.InBlock() != opens) Fail("block opened or not opened wrongly", line, replyLine);
    const bool closes = inBlock && !tooLong && (word == "DONE" || word == "END");
    if (inBlock && engine_.InBlock() == closes && !reply.Exit)
      Fail("block closed or not closed wrongly", line, replyLine);

    if (const std::optional<Point> move = MoveOf(replyLine)) {
      if (!moveAllowed) Fail("a move where none may be made", line, replyLine);
      if (!tavrin::OnBoard(*move)) Fail("move off the board", line, replyLine);
      if (expected[move->X][move->Y] != tavrin::CellEmpty) Fail("move on a taken cell", line, replyLine);
      if (!engine_.OtherRuleAnnounced() && tavrin::FindFive(expected))
        Fail("move on a board that holds five", line, replyLine);
      expected[move->X][move->Y] = tavrin::CellWhite;
      if (after != expected) Fail("board after the move is not the one expected", line, replyLine);
    } else if (StartsWith(replyLine, "ERROR ") || StartsWith(replyLine, "UNKNOWN ")) {
      if (after != before) Fail("refusal changed the board", line, replyLine);
    } else if (replyLine == "OK") {
      if (word == "START" || word == "RESTART") {
        if (after != BoardGrid{}) Fail("board not empty after START or RESTART", line, replyLine);
        started_ = true;
      } else if (word == "TAKEBACK") {
        int changed = 0;
        tavrin::ForEachCell([&](int x, int y) {
          if (after[x][y] == before[x][y]) return;
          ++changed;
          if (after[x][y] != tavrin::CellEmpty) Fail("TAKEBACK put a stone", line, replyLine);
        });
        if (changed != 1) Fail("TAKEBACK did not take back one stone", line, replyLine);
      } else {
        Fail("OK to a command that takes none", line, replyLine);
      }
    } else if (StartsWith(replyLine, "name=")) {
      if (word != "ABOUT") Fail("ABOUT text to another command", line, replyLine);
    } else if (!replyLine.empty()) {
      Fail("reply of no known form", line, replyLine);
    }
    if (reply.Lines.empty() && after != before) Fail("board changed without a reply", line, "");
    if (engine_.Started() != started_) Fail("started state changed unexpectedly", line, replyLine);
    return !reply.Exit;
  }

 private:
  static void CheckText(std::string_view line, std::string_view reply) {
    if (reply.empty()) Fail("empty reply line", line, reply);
    if (reply.size() > LongestReply) Fail("reply too long", line, reply);
    for (const char c : reply)
      if (c < ' ' || c > '~') Fail("unprintable byte in reply", line, reply);
  }

  void Shadow(std::string_view line) {
    if (!block_.Stones) return;
    const auto numbers = Numbers(line, 3);
    BoardGrid& stones = *block_.Stones;
    if (!numbers || !tavrin::OnBoard((*numbers)[0], (*numbers)[1]) ||
        ((*numbers)[2] != 1 && (*numbers)[2] != 2) ||
        stones[(*numbers)[0]][(*numbers)[1]] != tavrin::CellEmpty) {
      block_.Stones.reset();
      return;
    }
    stones[(*numbers)[0]][(*numbers)[1]] =
        (*numbers)[2] == 1 ? tavrin::CellWhite : tavrin::CellBlack;
  }

  TFixedRandom random_;
  tavrin::TBrainEngine engine_{random_};
  bool started_ = false;
  TShadowBlock block_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TChecker checker;
  tavrin::TLineSplitter splitter(FuzzLineLength);
  const auto onLine = [&](std::string_view line, bool tooLong) { return checker.Line(line, tooLong); };
  if (splitter.Feed({reinterpret_cast<const char*>(data), size}, onLine)) splitter.Finish(onLine);
  return 0;
}
