// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// libFuzzer target: arbitrary bytes, cut into lines by the protocol's line
// reader (with a short limit, so that overlong lines come up often), are fed
// to TBrainEngine one line at a time. Beside it a checker keeps its own game:
// it cuts the bytes into lines itself, reads every command with its own
// small reader (not the protocol module's, whose faults it is there to
// catch), keeps its own board, and after every line says which reply is
// due: none, OK, ERROR, UNKNOWN, the ABOUT text, or a move, and then exactly
// which board the engine must hold. A move must be on an empty cell of the
// START size; under renju (INFO rule 4) black's move must not be forbidden
// unless every empty cell is. What wins and what is forbidden it takes from
// game/'s rules. It aborts on the first breach; crashes, leaks and hangs are
// libFuzzer's and the sanitizers' to find.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/brain_engine.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/random.h"
#include "game/rules.h"
#include "protocol/line_reader.h"
#include "protocol/protocol.h"

namespace {

using tavrin::BoardGrid;
using tavrin::CellBlack;
using tavrin::CellEmpty;
using tavrin::CellWhite;
using tavrin::Point;

constexpr std::size_t FuzzLineLength = 200;
constexpr std::size_t LongestReply = 120;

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

// One input line as the checker cuts it: the bytes to '\n', one '\r' before
// it dropped; too long past FuzzLineLength.
struct TCutLine {
  std::string Text;
  bool TooLong = false;
};

std::vector<TCutLine> CutLines(std::string_view bytes) {
  std::vector<TCutLine> lines;
  std::string current;
  bool open = false;
  const auto close = [&] {
    if (!current.empty() && current.back() == '\r') current.pop_back();
    lines.push_back({current, current.size() > FuzzLineLength});
    current.clear();
    open = false;
  };
  for (const char c : bytes) {
    if (c == '\n') {
      close();
    } else {
      current.push_back(c);
      open = true;
    }
  }
  if (open) close();
  return lines;
}

// The checker's reading of a number list: fields split at commas, each an
// optional minus and decimal digits that fit an int, with blanks around.
std::optional<std::vector<int>> NumberList(const std::string& text) {
  std::vector<int> numbers;
  std::size_t i = 0;
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  for (;;) {
    while (i < text.size() && blank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
      negative = true;
      ++i;
    }
    long long value = 0;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + (text[i] - '0');
      if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
      ++i;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return std::nullopt;
    numbers.push_back(static_cast<int>(value));
    while (i < text.size() && blank(text[i])) ++i;
    if (i == text.size()) return numbers;
    if (text[i] != ',') return std::nullopt;
    ++i;
  }
}

std::optional<std::vector<int>> Numbers(const std::string& text, std::size_t count) {
  auto numbers = NumberList(text);
  if (!numbers || numbers->size() != count) return std::nullopt;
  return numbers;
}

// A command line as the checker reads it: the first word upper-cased, and
// the rest without its blanks.
struct TWords {
  std::string First;
  std::string Rest;
};

TWords WordsOf(const std::string& line) {
  std::istringstream in(line);
  TWords words;
  in >> words.First;
  std::getline(in, words.Rest);
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!words.Rest.empty() && blank(words.Rest.back())) words.Rest.pop_back();
  words.Rest.erase(words.Rest.begin(), std::find_if_not(words.Rest.begin(), words.Rest.end(), blank));
  for (char& c : words.First) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return words;
}

bool Blank(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The reply as the checker reads it.
enum class TSaid { Nothing, Ok, Error, Unknown, About, Move, Other };

struct TReplyRead {
  TSaid Said = TSaid::Nothing;
  Point Cell;
};

TReplyRead ReadReplyLine(const std::vector<std::string>& lines) {
  if (lines.empty()) return {};
  const std::string& text = lines.front();
  if (text == "OK") return {TSaid::Ok, {}};
  if (text.rfind("ERROR ", 0) == 0 && text.size() > 6) return {TSaid::Error, {}};
  if (text.rfind("UNKNOWN ", 0) == 0 && text.size() > 8) return {TSaid::Unknown, {}};
  if (text.rfind("name=\"", 0) == 0) return {TSaid::About, {}};
  // A move is written plainly: digits, one comma, digits.
  int x = -1, y = -1;
  int used = 0;
  if (std::count(text.begin(), text.end(), ',') == 1 && text.size() <= 5 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c == ',' || (c >= '0' && c <= '9'); }) &&
      std::sscanf(text.c_str(), "%d,%d%n", &x, &y, &used) == 2 && used == static_cast<int>(text.size()))
    return {TSaid::Move, {x, y}};
  return {TSaid::Other, {}};
}

const char* NameOf(TSaid said) {
  switch (said) {
    case TSaid::Nothing: return "no reply";
    case TSaid::Ok: return "OK";
    case TSaid::Error: return "ERROR";
    case TSaid::Unknown: return "UNKNOWN";
    case TSaid::About: return "the ABOUT text";
    case TSaid::Move: return "a move";
    case TSaid::Other: return "a reply of no known form";
  }
  return "?";
}

BoardGrid Exchanged(BoardGrid board) {
  for (auto& column : board)
    for (auto& cell : column)
      if (cell != CellEmpty) cell = cell == CellWhite ? CellBlack : CellWhite;
  return board;
}

class TChecker {
 public:
  // Returns false once the engine asked to exit.
  bool Line(const TCutLine& cut) {
    const std::string& line = cut.Text;
    const tavrin::TBrainReply reply = cut.TooLong ? engine_.HandleOverlongLine() : engine_.Handle(line);
    if (reply.Lines.size() > 1) Fail("more than one reply line", line, reply.Lines[1]);
    const std::string shown = reply.Lines.empty() ? std::string() : reply.Lines.front();
    if (!reply.Lines.empty()) CheckText(line, shown);
    const TReplyRead read = ReadReplyLine(reply.Lines);

    const TWords words = cut.TooLong ? TWords{} : WordsOf(line);
    const bool exits = !cut.TooLong && words.First == "END";
    if (reply.Exit != exits) Fail(exits ? "END did not exit" : "exit without END", line, shown);
    if (exits) {
      if (!reply.Lines.empty()) Fail("a reply to END", line, shown);
      return false;
    }

    std::optional<BoardGrid> moveOn;  // the board a move is to be made on
    const TSaid due = cut.TooLong ? Overlong() : Blank(line) ? TSaid::Nothing : Expect(line, words, moveOn);
    if (due == TSaid::Move) {
      // The engine moves, or refuses where the rules say no move is due.
      if (read.Said == TSaid::Move) {
        CheckMove(line, shown, *moveOn, read.Cell);
      } else if (read.Said != TSaid::Error || !NoMoveDue(*moveOn)) {
        Fail(read.Said == TSaid::Error ? "a move refused where one is due" : "no move where one is due", line,
             shown);
      }
    } else if (read.Said != due) {
      std::fprintf(stderr, "brain_fuzz: expected %s, got %s\n", NameOf(due), NameOf(read.Said));
      Fail("not the reply due", line, shown);
    }
    if (engine_.Board() != board_) Fail("the board is not the one expected", line, shown);
    if (engine_.Started() != started_) Fail("started or not, against the commands", line, shown);
    if (engine_.InBlock() != inBlock_) Fail("in a block or not, against the commands", line, shown);
    return true;
  }

 private:
  static void CheckText(std::string_view line, std::string_view reply) {
    if (reply.empty()) Fail("empty reply line", line, reply);
    if (reply.size() > LongestReply) Fail("reply too long", line, reply);
    for (const char c : reply)
      if (c < ' ' || c > '~') Fail("unprintable byte in reply", line, reply);
  }

  bool OnTheBoard(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_; }

  TSaid Overlong() {
    if (inBlock_) {
      blockBad_ = true;
      return TSaid::Nothing;
    }
    return TSaid::Error;
  }

  // The reply due to a line, and the changes it makes to the checker's own
  // game; for a move, the board it is to be made on.
  TSaid Expect(const std::string& line, const TWords& words, std::optional<BoardGrid>& moveOn) {
    const std::string& word = words.First;
    if (inBlock_) {
      if (word != "DONE") {
        Listed(line);
        return TSaid::Nothing;
      }
      inBlock_ = false;
      if (blockBad_ || !blockIsBoard_) return TSaid::Error;
      moveOn = listed_;
      return TSaid::Move;
    }
    const bool startNeeded = word == "RESTART" || word == "BEGIN" || word == "TURN" || word == "TAKEBACK";
    if (startNeeded && !started_) return TSaid::Error;
    if (word == "START") {
      const auto size = Numbers(words.Rest, 1);
      if (!size || (*size)[0] < 15 || (*size)[0] > 20) return TSaid::Error;
      size_ = (*size)[0];
      board_ = {};
      started_ = true;
      return TSaid::Ok;
    }
    if (word == "RESTART") {
      board_ = {};
      return TSaid::Ok;
    }
    if (word == "BEGIN") {
      moveOn = board_;
      return TSaid::Move;
    }
    if (word == "TURN" || word == "TAKEBACK") {
      const auto cell = Numbers(words.Rest, 2);
      if (!cell || !OnTheBoard((*cell)[0], (*cell)[1])) return TSaid::Error;
      auto& at = board_[(*cell)[0]][(*cell)[1]];
      if (word == "TAKEBACK") {
        if (at == CellEmpty) return TSaid::Error;
        at = CellEmpty;
        return TSaid::Ok;
      }
      if (at != CellEmpty) return TSaid::Error;
      moveOn = board_;
      (*moveOn)[(*cell)[0]][(*cell)[1]] = CellBlack;
      return TSaid::Move;
    }
    if (word == "BOARD" || IsOtherBlock(word)) {
      inBlock_ = true;
      blockIsBoard_ = word == "BOARD";
      blockBad_ = !started_;
      listed_ = {};
      return TSaid::Nothing;
    }
    if (word == "DONE") return TSaid::Error;
    if (word == "INFO") return Info(words.Rest);
    if (word == "ABOUT") return TSaid::About;
    return TSaid::Unknown;
  }

  static bool IsOtherBlock(const std::string& word) {
    return std::find(tavrin::protocol::OtherBlocks.begin(), tavrin::protocol::OtherBlocks.end(), word) !=
           tavrin::protocol::OtherBlocks.end();
  }

  // A stone line inside a block: "x,y,1" for the engine's own stone, 2 for
  // the opponent's; anything else spoils the block.
  void Listed(const std::string& line) {
    if (blockBad_ || !blockIsBoard_) return;
    const auto stone = Numbers(line, 3);
    if (!stone || !OnTheBoard((*stone)[0], (*stone)[1]) || ((*stone)[2] != 1 && (*stone)[2] != 2) ||
        listed_[(*stone)[0]][(*stone)[1]] != CellEmpty) {
      blockBad_ = true;
      return;
    }
    listed_[(*stone)[0]][(*stone)[1]] = (*stone)[2] == 1 ? CellWhite : CellBlack;
  }

  TSaid Info(const std::string& rest) {
    std::istringstream in(rest);
    std::string key;
    in >> key;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key != "rule") return TSaid::Nothing;
    std::string value;
    std::getline(in, value);
    const auto code = Numbers(value, 1);
    if (code && ((*code)[0] == 0 || (*code)[0] == 1 || (*code)[0] == 4)) {
      rule_ = (*code)[0];
      otherRule_ = false;
      return TSaid::Nothing;
    }
    otherRule_ = true;
    return TSaid::Error;
  }

  // The board in its true colours: the engine's stones are white on its
  // board, and under renju it is black when it has as many stones as the
  // opponent, for black began.
  bool EngineIsBlack(const BoardGrid& board) const {
    if (rule_ != 4) return false;
    int own = 0, other = 0;
    for (const auto& column : board)
      for (const auto cell : column) {
        own += cell == CellWhite;
        other += cell == CellBlack;
      }
    return own == other;
  }

  tavrin::TGameRules Rules() const {
    tavrin::TGameRules rules;
    rules.Rule = rule_ == 4 ? tavrin::TRule::Renju : rule_ == 1 ? tavrin::TRule::Standard : tavrin::TRule::Freestyle;
    rules.Size = size_;
    return rules;
  }

  bool HasEmpty(const BoardGrid& board) const {
    for (int x = 0; x < size_; ++x)
      for (int y = 0; y < size_; ++y)
        if (board[x][y] == CellEmpty) return true;
    return false;
  }

  // Whether the engine may refuse to move on `board`: it holds a winning
  // line under the rule played (not under a rule announced and refused), or
  // has no empty cell.
  bool NoMoveDue(const BoardGrid& board) const {
    const BoardGrid coloured = EngineIsBlack(board) ? Exchanged(board) : board;
    return (!otherRule_ && tavrin::FindWin(coloured, Rules()).has_value()) || !HasEmpty(board);
  }

  void CheckMove(const std::string& line, const std::string& shown, const BoardGrid& board, Point cell) {
    if (NoMoveDue(board)) Fail("a move on a board that is won or full", line, shown);
    if (!OnTheBoard(cell.X, cell.Y)) Fail("move off the board of the START size", line, shown);
    if (board[cell.X][cell.Y] != CellEmpty) Fail("move on a taken cell", line, shown);
    if (EngineIsBlack(board)) {
      // In true colours black is the engine.
      const BoardGrid coloured = Exchanged(board);
      if (tavrin::ForbiddenKind(coloured, size_, cell) != tavrin::TForbidden::None) {
        bool allowedLeft = false;
        for (int x = 0; x < size_; ++x)
          for (int y = 0; y < size_; ++y)
            allowedLeft = allowedLeft || (coloured[x][y] == CellEmpty &&
                                          tavrin::ForbiddenKind(coloured, size_, {x, y}) == tavrin::TForbidden::None);
        if (allowedLeft) Fail("black's move on a forbidden point under renju", line, shown);
      }
    }
    board_ = board;
    board_[cell.X][cell.Y] = CellWhite;
  }

  TFixedRandom random_;
  tavrin::TBrainEngine engine_{random_};
  // The checker's own game.
  bool started_ = false;
  int size_ = tavrin::BoardSize;
  int rule_ = 0;
  bool otherRule_ = false;
  BoardGrid board_{};
  bool inBlock_ = false;
  bool blockIsBoard_ = false;
  bool blockBad_ = false;
  BoardGrid listed_{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The reader gets the bytes in pieces of a size drawn from the input, so
  // that lines come across piece ends; it must give the lines cut here.
  const std::vector<TCutLine> expected = CutLines(bytes);
  const std::size_t piece = size == 0 ? 1 : 1 + data[0] % 64;
  tavrin::protocol::TLineReader reader(FuzzLineLength);
  TChecker checker;
  std::size_t next = 0;
  bool goOn = true;
  const auto take = [&](const std::optional<tavrin::protocol::TLine>& line) {
    if (!line || !goOn) return;
    if (next >= expected.size()) Fail("the reader made up a line", line->Text, "");
    const TCutLine& cut = expected[next++];
    if (line->TooLong != cut.TooLong || line->Text != (cut.TooLong ? cut.Text.substr(0, FuzzLineLength) : cut.Text))
      Fail("the reader cut a line wrongly", cut.Text, line->Text);
    goOn = checker.Line(cut);
  };
  for (std::size_t at = 0; at < size && goOn; at += piece) {
    std::string_view rest = bytes.substr(at, piece);
    while (!rest.empty() && goOn) {
      rest = reader.Take(rest);
      take(reader.Next());
    }
  }
  if (goOn) {
    reader.Finish();
    take(reader.Next());
    if (next != expected.size()) Fail("the reader lost a line", expected[next].Text, "");
  }
  return 0;
}
