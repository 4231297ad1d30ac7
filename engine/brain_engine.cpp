// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "engine/brain_engine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "tavrin_version.h"

namespace tavrin {

namespace {

std::string AboutText() {
  return std::string(R"(name="Tavrin", version=")") + Version + R"(", author="Tavrin developers")";
}

// The reasons given after ERROR.
constexpr std::string_view NotStarted = "game not started";
constexpr std::string_view MalformedStart = "malformed START, expected START and a size from 15 to 20";
constexpr std::string_view MalformedCell = "malformed coordinates, expected x,y";
constexpr std::string_view OffBoard = "coordinates off the board";
constexpr std::string_view Occupied = "cell is occupied";
constexpr std::string_view EmptyCell = "cell is empty";
constexpr std::string_view HoldsFive = "board holds five";
constexpr std::string_view BoardFull = "board is full";
constexpr std::string_view MalformedStoneLine = "malformed BOARD line, expected x,y,field";
constexpr std::string_view BadField = "BOARD field must be 1 or 2";
constexpr std::string_view RepeatedCell = "BOARD names a cell twice";
constexpr std::string_view DoneWithoutBoard = "DONE without BOARD";
constexpr std::string_view LineTooLong = "line too long";

// Commands of other managers and protocol extensions that open a block of
// stone lines closed by DONE. The engine plays none of them; each block is
// read to its end and refused once.
constexpr std::string_view RefusedBlocks[] = {"SWAP2BOARD", "SWAPBOARD", "SHOWFORBID", "BALANCE",
                                              "YXBOARD"};

// The longest piece of input repeated in a reply.
constexpr std::size_t EchoLength = 40;

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Splits a trimmed line into its command word (upper-cased) and the rest.
struct SplitLine {
  std::string Word;
  std::string_view Args;
};

SplitLine Split(std::string_view line) {
  const auto end = std::find_if(line.begin(), line.end(), IsSpace);
  const auto wordLength = static_cast<std::size_t>(end - line.begin());
  return {Upper(line.substr(0, wordLength)), Trim(line.substr(wordLength))};
}

// Reads exactly `count` comma-separated decimal integers, each with optional
// surrounding whitespace. Anything else, a number too large for int
// included, gives nothing.
std::optional<std::vector<int>> ParseNumbers(std::string_view text, std::size_t count) {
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

// A cell read from "x,y", or the reason it could not be read.
struct ParsedCell {
  Point Cell;
  std::string_view Error;  // empty when Cell is good
};

ParsedCell ParseCell(std::string_view text, int size) {
  const auto numbers = ParseNumbers(text, 2);
  if (!numbers) return {{}, MalformedCell};
  const Point cell{(*numbers)[0], (*numbers)[1]};
  if (!OnBoardOfSize(cell, size)) return {{}, OffBoard};
  return {cell, {}};
}

// Input repeated in a reply: at most EchoLength characters, cut with "...",
// and every byte outside printable ASCII shown as '?', so an echo can never
// break the one-line-per-reply framing or carry terminal controls.
std::string Echo(std::string_view text) {
  const bool cut = text.size() > EchoLength;
  std::string shown(text.substr(0, EchoLength));
  for (char& c : shown)
    if (c < ' ' || c > '~') c = '?';
  if (cut) shown += "...";
  return shown;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

TBrainReply Reply(std::string line) { return {{std::move(line)}, false}; }
TBrainReply NoReply() { return {}; }
TBrainReply Error(std::string_view reason) { return Reply("ERROR " + std::string(reason)); }
TBrainReply Ok() { return Reply("OK"); }

// The board with its two codes exchanged.
BoardGrid Exchanged(BoardGrid board) {
  ForEachCell([&](int x, int y) {
    CellCode& cell = board[x][y];
    if (cell != CellEmpty) cell = cell == CellBlack ? CellWhite : CellBlack;
  });
  return board;
}

// Whether a stone on the board stands in a line that wins under the rules,
// the board in its true colours.
bool HoldsWin(const BoardGrid& board, const TGameRules& rules) {
  if (rules.Rule == TRule::Freestyle) return FindFive(board).has_value();
  for (int x = 0; x < rules.Size; ++x)
    for (int y = 0; y < rules.Size; ++y) {
      const CellCode code = board[x][y];
      if (code == CellEmpty) continue;
      for (Direction d : AllDirections) {
        int run = 1;
        for (int sign : {-1, 1})
          for (Point p = Along({x, y}, d, sign); OnBoardOfSize(p, rules.Size) && board[p.X][p.Y] == code;
               p = Along(p, d, sign))
            ++run;
        if (RunWins(rules.Rule, code, run)) return true;
      }
    }
  return false;
}

}  // namespace

TBrainEngine::TBrainEngine() : ownRandom_(std::make_unique<TClockRandom>()), random_(*ownRandom_) { SetLevel(LowestLevel); }

TBrainEngine::TBrainEngine(std::uint32_t seed)
    : ownRandom_(std::make_unique<TSeededRandom>(seed)),
      random_(*ownRandom_),
      searchSeed_(seed) {
  SetLevel(LowestLevel);
}

TBrainEngine::TBrainEngine(TRandom& random) : random_(random) { SetLevel(LowestLevel); }

void TBrainEngine::SetLevel(int level) {
  // One seed for every game: the same position and budget give the same move.
  mover_ = std::make_unique<TLevelMover>(level, random_, searchSeed_);
}

std::int64_t TBrainEngine::MoveTimeMs() const {
  // Room for reading, writing and the manager's own clock.
  constexpr std::int64_t Margin = 60;
  std::int64_t ms = 0;
  if (turnMs_ > 0) ms = std::max<std::int64_t>(1, turnMs_ * 9 / 10 - Margin);
  // Of the match's time left, a share that lasts for the moves to come: a
  // game is planned at about 32 moves a side, and never fewer than 12 to
  // go, so that a long game slows down before it runs out.
  std::int64_t left = leftMs_;
  if (left < 0 && matchMs_ > 0) left = matchMs_;
  if (left >= 0 && left < 2147483647) {
    int stones = 0;
    ForEachCell([&](int x, int y) { stones += game_.Board[x][y] != CellEmpty ? 1 : 0; });
    const std::int64_t movesToGo = std::max(12, 32 - stones / 2);
    const std::int64_t share = std::max<std::int64_t>(1, left / movesToGo - Margin);
    ms = ms == 0 ? share : std::min(ms, share);
  }
  return ms;
}

TSearchLimits TBrainEngine::MoveLimits() const {
  // The level's node budget, and only the manager's clock: the level's own
  // time cap is the window's promise to a player. So a busy machine does not
  // change the engine's moves, as long as the manager's time allows. The
  // strongest level spends whatever time the manager gives instead. A node
  // limit from the manager takes the budget's place at every searching level.
  TSearchLimits limits = mover_->Limits();
  limits.TimeMs = MoveTimeMs();
  if (limits.TimeMs > 0 && LevelOf(mover_->Level()).SpendsTheClock) limits.Nodes = 0;
  if (maxNodes_ > 0 && mover_->Limits().Nodes > 0) limits.Nodes = maxNodes_;
  return limits;
}

const std::vector<TBrainEngine::Command>& TBrainEngine::Commands() {
  // BOARD checks the start itself: a BOARD block before START still runs to
  // its DONE, which answers the error. DONE here is one outside a block.
  static const std::vector<Command> commands = {
      {"START", false, &TBrainEngine::AnswerStart},
      {"RESTART", true, &TBrainEngine::AnswerRestart},
      {"BEGIN", true, &TBrainEngine::AnswerBegin},
      {"TURN", true, &TBrainEngine::AnswerTurn},
      {"BOARD", false, &TBrainEngine::AnswerBoard},
      {"DONE", false, &TBrainEngine::AnswerDone},
      {"TAKEBACK", true, &TBrainEngine::AnswerTakeback},
      {"INFO", false, &TBrainEngine::AnswerInfo},
      {"ABOUT", false, &TBrainEngine::AnswerAbout},
      {"END", false, &TBrainEngine::AnswerEnd},
  };
  return commands;
}

TBrainReply TBrainEngine::Handle(std::string_view rawLine) {
  const std::string_view line = Trim(rawLine);
  if (line.empty()) return NoReply();
  if (block_) return AnswerBlockLine(line);

  const SplitLine split = Split(line);
  for (const Command& command : Commands()) {
    if (command.Name != split.Word) continue;
    if (command.NeedsStart && !started_) return Error(NotStarted);
    return (this->*command.Handle)(split.Args);
  }
  for (const std::string_view refused : RefusedBlocks) {
    if (refused != split.Word) continue;
    block_ = Block{};
    block_->Error = std::string(refused) + " is not supported";
    return NoReply();
  }
  return Reply("UNKNOWN " + Echo(line));
}

TBrainReply TBrainEngine::HandleOverlongLine() {
  if (!block_) return Error(LineTooLong);
  if (!block_->Error) block_->Error = std::string(LineTooLong);
  return NoReply();
}

TBrainReply TBrainEngine::AnswerStart(std::string_view args) {
  const auto numbers = ParseNumbers(args, 1);
  if (!numbers) return Error(MalformedStart);
  if (!IsBoardSize((*numbers)[0]))
    return Error("unsupported board size " + std::to_string((*numbers)[0]) + ", only " +
                 std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize) + " are supported");
  rules_.Size = (*numbers)[0];
  game_.NewGame();
  mover_->NewGame();
  started_ = true;
  return Ok();
}

TBrainReply TBrainEngine::AnswerRestart(std::string_view) {
  game_.NewGame();
  mover_->NewGame();
  return Ok();
}

TBrainReply TBrainEngine::AnswerBegin(std::string_view) {
  const BoardGrid before = game_.Board;
  return MoveOrRestore(before);
}

TBrainReply TBrainEngine::AnswerTurn(std::string_view args) {
  const ParsedCell parsed = ParseCell(args, rules_.Size);
  if (!parsed.Error.empty()) return Error(parsed.Error);
  const Point p = parsed.Cell;
  if (game_.Board[p.X][p.Y] != CellEmpty) return Error(Occupied);
  const BoardGrid before = game_.Board;
  game_.Board[p.X][p.Y] = CellBlack;
  return MoveOrRestore(before);
}

TBrainReply TBrainEngine::AnswerBoard(std::string_view) {
  block_ = Block{};
  if (!started_) block_->Error = std::string(NotStarted);
  return NoReply();
}

TBrainReply TBrainEngine::AnswerDone(std::string_view) {
  if (!block_) return Error(DoneWithoutBoard);
  const Block block = std::move(*block_);
  block_.reset();
  if (block.Error) return Error(*block.Error);
  const BoardGrid before = game_.Board;
  game_.Board = block.Stones;
  return MoveOrRestore(before);
}

TBrainReply TBrainEngine::AnswerTakeback(std::string_view args) {
  const ParsedCell parsed = ParseCell(args, rules_.Size);
  if (!parsed.Error.empty()) return Error(parsed.Error);
  const Point p = parsed.Cell;
  if (game_.Board[p.X][p.Y] == CellEmpty) return Error(EmptyCell);
  game_.Board[p.X][p.Y] = CellEmpty;
  return Ok();
}

// Settings are taken without a reply. The searching levels keep each move
// within timeout_turn and a share of time_left (or timeout_match), and size
// their table to max_memory; level 1 answers at once and keeps next to
// nothing, so they change nothing there. The game type, the folder and the
// evaluate cell change nothing at any level. The rule does: the engine
// plays 0 (freestyle), 1 (exactly five wins) and 4 (renju) at every level,
// on any board from START 15 to START 20. The rule is a bit field in the
// protocol: 2 marks a continuous game, which goes on past a five with the
// winning stones marked on the board, and 8 caro; the engine plays neither,
// nor a mix, and says so at once, so that a manager can stop the match
// instead of losing games on fouls. It then keeps the rule it had.
TBrainReply TBrainEngine::AnswerInfo(std::string_view args) {
  const auto keyEnd = std::find_if(args.begin(), args.end(), IsSpace);
  const std::string_view key = args.substr(0, static_cast<std::size_t>(keyEnd - args.begin()));
  if (mover_->Limits().Nodes > 0) {
    // The searching levels keep within the manager's time and memory.
    const std::string_view text = Trim(args.substr(key.size()));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool number = !text.empty() && error == std::errc() && end == text.data() + text.size() && value >= 0;
    if (number && EqualsIgnoringCase(key, "timeout_turn")) turnMs_ = value;
    if (number && EqualsIgnoringCase(key, "timeout_match")) matchMs_ = value;
    if (number && EqualsIgnoringCase(key, "time_left")) leftMs_ = value;
    if (number && EqualsIgnoringCase(key, "max_node")) maxNodes_ = static_cast<std::uint64_t>(value);
    if (number && EqualsIgnoringCase(key, "max_memory")) {
      // The table takes what is left beside the program's own few MiB;
      // 0 means no limit.
      constexpr std::int64_t Reserve = std::int64_t{16} << 20;
      const std::int64_t table = value == 0 ? static_cast<std::int64_t>(LevelTableBytes)
                                            : std::clamp<std::int64_t>(value - Reserve, std::int64_t{1} << 20,
                                                                       std::int64_t{256} << 20);
      mover_->Resize(static_cast<std::size_t>(table));
    }
  }
  if (!EqualsIgnoringCase(key, "rule")) return NoReply();
  const std::string_view value = Trim(args.substr(key.size()));
  const auto code = ParseNumbers(value, 1);
  if (const std::optional<TRule> rule = code ? RuleOfCode((*code)[0]) : std::nullopt) {
    rules_.Rule = *rule;
    otherRule_ = false;
    return NoReply();
  }
  otherRule_ = true;
  const std::string shown = code ? std::to_string((*code)[0]) : value.empty() ? "(none)" : Echo(value);
  return Error("rule " + shown + " is not supported, only 0 (freestyle), 1 (standard), 4 (renju)");
}

TBrainReply TBrainEngine::AnswerAbout(std::string_view) { return Reply(AboutText()); }

TBrainReply TBrainEngine::AnswerEnd(std::string_view) { return {{}, true}; }

TBrainReply TBrainEngine::AnswerBlockLine(std::string_view line) {
  const SplitLine split = Split(line);
  if (split.Word == "DONE") return AnswerDone(split.Args);
  if (split.Word == "END") return AnswerEnd(split.Args);
  if (block_->Error) return NoReply();  // only the first fault is reported

  const auto numbers = ParseNumbers(line, 3);
  const auto fail = [&](std::string_view reason) {
    block_->Error = std::string(reason);
    return NoReply();
  };
  if (!numbers) return fail(MalformedStoneLine);
  const int x = (*numbers)[0];
  const int y = (*numbers)[1];
  const int field = (*numbers)[2];
  if (!OnBoardOfSize({x, y}, rules_.Size)) return fail(OffBoard);
  if (field != 1 && field != 2) return fail(BadField);
  if (block_->Stones[x][y] != CellEmpty) return fail(RepeatedCell);
  // Field 1 is the engine's own stone, field 2 the opponent's.
  block_->Stones[x][y] = field == 1 ? CellWhite : CellBlack;
  return NoReply();
}

TBrainReply TBrainEngine::MoveOrRestore(const BoardGrid& restore) {
  // The engine's stones are white on its board. Under renju the colours
  // count: the side that began is black, so the engine is black when it has
  // as many stones as the opponent (it is to move).
  CellCode side = CellWhite;
  BoardGrid board = game_.Board;
  if (rules_.Rule == TRule::Renju) {
    int own = 0, other = 0;
    ForEachCell([&](int x, int y) {
      own += board[x][y] == CellWhite;
      other += board[x][y] == CellBlack;
    });
    if (own == other) {
      side = CellBlack;
      board = Exchanged(board);
    }
  }
  if (!otherRule_ && HoldsWin(board, rules_)) {
    game_.Board = restore;
    return Error(HoldsFive);
  }
  mover_->SetRules(rules_);
  const std::optional<Point> placed = mover_->Choose(board, side, MoveLimits()).Move;
  if (placed) game_.Board[placed->X][placed->Y] = CellWhite;
  if (!placed) {
    game_.Board = restore;
    return Error(BoardFull);
  }
  return Reply(std::to_string(placed->X) + "," + std::to_string(placed->Y));
}

}  // namespace tavrin
