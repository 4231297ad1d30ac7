// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// libFuzzer target: arbitrary bytes as what an engine writes, read by
// TEngineClient. The engine is `cat` of a file that holds the bytes, so the
// client runs as it does in the game: its process, its reader, its state.
// The client opens a game (START, the settings and ABOUT, then BEGIN) and,
// after each move it accepts, asks for the next one.
//
// In the input, a byte 0xFF followed by a count n stands for n times 16 KiB
// of the letter x with no line end, so that lines far past the line limit
// are within the fuzzer's reach; the run's mallocs are limited (see
// scripts/test.sh), so a reader that kept such a line would be caught.
//
// Beside the client a checker reads the same bytes with its own small
// reader and says how the start and the first move must end: a line past
// the limit is garbage; blank, MESSAGE and DEBUG lines pass; the first other
// line must be OK, else START was refused; the next one answers ABOUT; then
// a line naming the engine passes, ERROR or UNKNOWN is the engine's error,
// and "x,y" on an empty cell of the 20 lines is the move, off it an invalid
// move, and anything else garbage; output that ends first is a crash (or,
// before OK, a failure to start). Every run must end with a fault (the
// output ends at the latest), within a guard against a hang; a name, a
// fault's words and a move stay within their bounds.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/engine_client.h"

namespace {

using tavrin::BoardGrid;
using tavrin::CellBlack;
using tavrin::CellEmpty;
using tavrin::CellWhite;
using tavrin::EngineFault;
using tavrin::Point;

// The limit of a reply line, as the checker knows it.
constexpr std::size_t LineLimit = 64 * 1024;
constexpr std::size_t FillerBytes = 16 * 1024;
constexpr unsigned char FillerMark = 0xFF;
// Bounds of what the client hands on.
constexpr int LongestName = 60;
constexpr int LongestGarbageWords = 80;
// A guard against a hang: a run ends as soon as the output does.
constexpr int GuardMs = 20000;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "client_fuzz: %s\n", what);
  std::abort();
}

// Writes the bytes the input stands for to `path`, never holding a filler
// whole.
void WriteOutput(const QString& path, std::string_view input) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("cannot write the engine's output");
  const QByteArray filler(static_cast<qsizetype>(FillerBytes), 'x');
  std::size_t from = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (static_cast<unsigned char>(input[i]) != FillerMark || i + 1 == input.size()) continue;
    file.write(input.data() + from, static_cast<qint64>(i - from));
    for (int n = static_cast<unsigned char>(input[i + 1]); n > 0; --n) file.write(filler);
    from = i + 2;
    ++i;
  }
  file.write(input.data() + from, static_cast<qint64>(input.size() - from));
}

// The checker's own line cutting, over the input with its fillers: each
// line's length, and its text when it is short enough to matter.
struct TCut {
  std::string Text;
  bool TooLong = false;
};

std::vector<TCut> Cut(std::string_view input) {
  std::vector<TCut> lines;
  TCut line;
  std::size_t length = 0;
  bool open = false;
  const auto add = [&](char c) {
    ++length;
    open = true;
    if (line.Text.size() <= LineLimit) line.Text.push_back(c);
  };
  const auto close = [&] {
    if (length <= LineLimit + 1 && !line.Text.empty() && line.Text.back() == '\r') {
      line.Text.pop_back();
      --length;
    }
    line.TooLong = length > LineLimit;
    lines.push_back(line);
    line = {};
    length = 0;
    open = false;
  };
  for (std::size_t i = 0; i < input.size(); ++i) {
    const auto byte = static_cast<unsigned char>(input[i]);
    if (byte == FillerMark && i + 1 < input.size()) {
      const std::size_t n = static_cast<unsigned char>(input[++i]) * FillerBytes;
      for (std::size_t k = 0; k < n && line.Text.size() <= LineLimit; ++k) line.Text.push_back('x');
      length += n;
      open = open || n > 0;
    } else if (byte == '\n') {
      close();
    } else {
      add(input[i]);
    }
  }
  if (open) close();
  return lines;
}

bool Blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trimmed(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && Blank(text[first])) ++first;
  while (last > first && Blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string FirstWordUpper(const std::string& text) {
  std::string word;
  for (const char c : text) {
    if (Blank(c)) break;
    word.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return word;
}

// A name the client would show: name="…" after the start, a blank or a
// comma, any case, blanks around '='; not blank inside.
bool NamesTheEngine(const std::string& line) {
  std::string lower = line;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t at = lower.find("name"); at != std::string::npos; at = lower.find("name", at + 1)) {
    if (at > 0 && !Blank(lower[at - 1]) && lower[at - 1] != ',') continue;
    std::size_t i = at + 4;
    while (i < lower.size() && Blank(lower[i])) ++i;
    if (i == lower.size() || lower[i] != '=') continue;
    ++i;
    while (i < lower.size() && Blank(lower[i])) ++i;
    if (i == lower.size() || lower[i] != '"') continue;
    const std::size_t close = lower.find('"', i + 1);
    if (close == std::string::npos) continue;
    // The first well-formed field decides, blank or not.
    return !QString::fromUtf8(line.substr(i + 1, close - i - 1)).trimmed().isEmpty();
  }
  return false;
}

// A number as in a move: an optional minus and digits that fit an int.
std::optional<long> Coordinate(const std::string& text) {
  const std::string t = Trimmed(text);
  std::size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
  if (i == t.size()) return std::nullopt;
  long value = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    value = value * 10 + (t[i] - '0');
    if (value > 2147483648L) return std::nullopt;
  }
  if (t[0] == '-') value = -value;
  if (value > 2147483647L) return std::nullopt;
  return value;
}

// How the start and the first move end.
struct TOutcome {
  bool Moved = false;
  Point Cell;
  EngineFault Fault = EngineFault::Died;
  bool TooLong = false;  // garbage for a line past the limit
};

TOutcome Expected(const std::vector<TCut>& lines) {
  enum { Start, About, Move } phase = Start;
  for (const TCut& cut : lines) {
    if (cut.TooLong) return {false, {}, EngineFault::Garbage, true};
    const std::string line = Trimmed(cut.Text);
    const std::string word = FirstWordUpper(line);
    if (line.empty() || word == "MESSAGE" || word == "DEBUG") continue;
    if (phase == Start) {
      if (word != "OK") return {false, {}, EngineFault::StartRefused};
      phase = About;
      continue;
    }
    if (phase == About) {  // freestyle: any answer will do
      phase = Move;
      continue;
    }
    if (NamesTheEngine(line)) continue;
    if (word == "ERROR" || word == "UNKNOWN") return {false, {}, EngineFault::EngineError};
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos || line.find(',', comma + 1) != std::string::npos)
      return {false, {}, EngineFault::Garbage};
    const std::optional<long> x = Coordinate(line.substr(0, comma));
    const std::optional<long> y = Coordinate(line.substr(comma + 1));
    if (!x || !y) return {false, {}, EngineFault::Garbage};
    if (*x < 0 || *y < 0 || *x >= tavrin::BoardSize || *y >= tavrin::BoardSize)
      return {false, {}, EngineFault::InvalidMove};
    return {true, {static_cast<int>(*x), static_cast<int>(*y)}, EngineFault::Died};
  }
  return {false, {}, phase == Start ? EngineFault::CannotStart : EngineFault::Died};
}

std::string Told(const TOutcome& outcome) {
  if (outcome.Moved) return "the move " + std::to_string(outcome.Cell.X) + "," + std::to_string(outcome.Cell.Y);
  switch (outcome.Fault) {
    case EngineFault::CannotStart: return "CannotStart";
    case EngineFault::StartRefused: return "StartRefused";
    case EngineFault::EngineError: return "EngineError";
    case EngineFault::Garbage: return "Garbage";
    case EngineFault::InvalidMove: return "InvalidMove";
    case EngineFault::Timeout: return "Timeout";
    case EngineFault::Died: return "Died";
    case EngineFault::LostCommand: return "LostCommand";
  }
  return "?";
}

// The file the engine's output is written to, in a folder removed at exit;
// the application lives as long as the process.
const QString& OutputPath() {
  static int argc = 1;
  static char name[] = "client_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* const app = new QCoreApplication(argc, argv);
  static QTemporaryDir folder;
  static const QString path = folder.filePath(QStringLiteral("output"));
  if (!app || !folder.isValid()) Fail("no scratch folder");
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const QString& path = OutputPath();
  WriteOutput(path, input);
  const TOutcome expected = Expected(Cut(input));

  std::optional<TOutcome> first;  // the first decisive event
  bool ended = false;
  {
    tavrin::TEngineSettings settings;
    settings.Program = QStringLiteral("cat");
    settings.Arguments = {path};
    tavrin::TEngineClient client(settings);
    QEventLoop loop;
    BoardGrid asked{};  // the board the pending move is asked on
    QObject::connect(&client, &tavrin::TEngineClient::MoveReady, &loop, [&](Point cell) {
      const bool isFirst = !first;
      if (isFirst) first = TOutcome{true, cell};
      if (!tavrin::OnBoard(cell) || asked[cell.X][cell.Y] != CellEmpty ||
          client.Board()[cell.X][cell.Y] != CellWhite)
        Fail("the move is not on an empty cell of the board");
      // The opponent's stone on the first empty cell, and the next move.
      asked = client.Board();
      tavrin::ForEachCell([&](int x, int y) {
        if (asked[x][y] != CellEmpty) return false;
        asked[x][y] = CellBlack;
        return true;
      });
      client.RequestMove(asked, CellWhite);
    });
    QObject::connect(&client, &tavrin::TEngineClient::Failed, &loop,
                     [&](EngineFault kind, const QString& words) {
                       const bool isFirst = !first;
                       if (isFirst) first = TOutcome{false, {}, kind};
                       if (words.size() > static_cast<qsizetype>(LineLimit))
                         Fail("the words shown are longer than a line");
                       if (isFirst && expected.TooLong && words.size() > LongestGarbageWords)
                         Fail("more of a line past the limit shown than its start");
                       ended = true;
                       loop.quit();
                     });
    QTimer::singleShot(GuardMs, &loop, [] { Fail("the client hangs: no fault after the output ended"); });
    client.NewGame();
    if (!client.RequestMove(BoardGrid{}, CellWhite)) Fail("no first move could be asked for");
    loop.exec();
    if (client.EngineName().size() > LongestName) Fail("the engine's name is longer than its bound");
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!ended || !first) Fail("the run ended without a fault");
  if (first->Moved != expected.Moved || (expected.Moved && !(first->Cell == expected.Cell)) ||
      (!expected.Moved && first->Fault != expected.Fault)) {
    std::fprintf(stderr, "client_fuzz: expected %s, got %s\n", Told(expected).c_str(), Told(*first).c_str());
    Fail("the client read the engine's output otherwise than the checker");
  }
  return 0;
}
