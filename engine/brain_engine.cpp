// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "engine/brain_engine.h"

#include <algorithm>

#include "protocol/protocol.h"
#include "tavrin_version.h"

namespace tavrin {

namespace {

using protocol::TCommandKind;
using protocol::TReplyKind;

std::string AboutText() {
  return protocol::AboutLine({{"name", "Tavrin"}, {"version", Version}, {"author", "Tavrin developers"}});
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

// The longest piece of input repeated in a reply.
constexpr std::size_t EchoLength = 40;

// A cell read from "x,y", or the reason it could not be read.
struct ParsedCell {
  Point Cell;
  std::string_view Error;  // empty when Cell is good
};

ParsedCell ParseCell(std::string_view text, int size) {
  const std::optional<Point> cell = protocol::ReadCell(text);
  if (!cell) return {{}, MalformedCell};
  if (!OnBoardOfSize(*cell, size)) return {{}, OffBoard};
  return {*cell, {}};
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

TBrainReply Reply(std::string line) { return {{std::move(line)}, false}; }
TBrainReply NoReply() { return {}; }
TBrainReply Error(std::string_view reason) { return Reply(protocol::ReplyLine(TReplyKind::Error, reason)); }
TBrainReply Ok() { return Reply(protocol::ReplyLine(TReplyKind::Ok)); }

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
    ForEachCell([&](int x, int y) { stones += board_[x][y] != CellEmpty ? 1 : 0; });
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

TBrainReply TBrainEngine::Handle(std::string_view rawLine) {
  const std::string_view line = protocol::Trimmed(rawLine);
  if (line.empty()) return NoReply();
  if (block_) return AnswerBlockLine(line);

  const protocol::TCommand command = protocol::ReadCommand(line);
  // BOARD checks the start itself: a BOARD block before START still runs to
  // its DONE, which answers the error. DONE here is one outside a block.
  switch (command.Kind) {
    case TCommandKind::Restart:
    case TCommandKind::Begin:
    case TCommandKind::Turn:
    case TCommandKind::Takeback:
      if (!started_) return Error(NotStarted);
      break;
    default: break;
  }
  switch (command.Kind) {
    case TCommandKind::Start: return AnswerStart(command.Args);
    case TCommandKind::Restart: return AnswerRestart(command.Args);
    case TCommandKind::Begin: return AnswerBegin(command.Args);
    case TCommandKind::Turn: return AnswerTurn(command.Args);
    case TCommandKind::Board: return AnswerBoard(command.Args);
    case TCommandKind::Done: return AnswerDone(command.Args);
    case TCommandKind::Takeback: return AnswerTakeback(command.Args);
    case TCommandKind::Info: return AnswerInfo(command.Args);
    case TCommandKind::About: return AnswerAbout(command.Args);
    case TCommandKind::End: return AnswerEnd(command.Args);
    case TCommandKind::OtherBlock:
      // Read to its end and refused once.
      block_ = Block{};
      block_->Error = command.Word + " is not supported";
      return NoReply();
    case TCommandKind::RectStart:  // only square boards are played
    case TCommandKind::Unknown: break;
  }
  return Reply(protocol::ReplyLine(TReplyKind::Unknown, Echo(line)));
}

TBrainReply TBrainEngine::HandleOverlongLine() {
  if (!block_) return Error(LineTooLong);
  if (!block_->Error) block_->Error = std::string(LineTooLong);
  return NoReply();
}

TBrainReply TBrainEngine::AnswerStart(std::string_view args) {
  const auto numbers = protocol::ReadNumbers(args, 1);
  if (!numbers) return Error(MalformedStart);
  if (!IsBoardSize((*numbers)[0]))
    return Error("unsupported board size " + std::to_string((*numbers)[0]) + ", only " +
                 std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize) + " are supported");
  rules_.Size = (*numbers)[0];
  board_ = {};
  mover_->NewGame();
  started_ = true;
  return Ok();
}

TBrainReply TBrainEngine::AnswerRestart(std::string_view) {
  board_ = {};
  mover_->NewGame();
  return Ok();
}

TBrainReply TBrainEngine::AnswerBegin(std::string_view) {
  const BoardGrid before = board_;
  return MoveOrRestore(before);
}

TBrainReply TBrainEngine::AnswerTurn(std::string_view args) {
  const ParsedCell parsed = ParseCell(args, rules_.Size);
  if (!parsed.Error.empty()) return Error(parsed.Error);
  const Point p = parsed.Cell;
  if (board_[p.X][p.Y] != CellEmpty) return Error(Occupied);
  const BoardGrid before = board_;
  board_[p.X][p.Y] = CellBlack;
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
  const BoardGrid before = board_;
  board_ = block.Stones;
  return MoveOrRestore(before);
}

TBrainReply TBrainEngine::AnswerTakeback(std::string_view args) {
  const ParsedCell parsed = ParseCell(args, rules_.Size);
  if (!parsed.Error.empty()) return Error(parsed.Error);
  const Point p = parsed.Cell;
  if (board_[p.X][p.Y] == CellEmpty) return Error(EmptyCell);
  board_[p.X][p.Y] = CellEmpty;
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
  namespace info = protocol::info;
  const protocol::TInfo setting = protocol::ReadInfo(args);
  if (mover_->Limits().Nodes > 0) {
    // The searching levels keep within the manager's time and memory.
    const std::optional<std::int64_t> read = protocol::ReadInteger(setting.Value);
    const bool number = read && *read >= 0;
    const std::int64_t value = read.value_or(0);
    if (number && setting.Is(info::TimeoutTurn)) turnMs_ = value;
    if (number && setting.Is(info::TimeoutMatch)) matchMs_ = value;
    if (number && setting.Is(info::TimeLeft)) leftMs_ = value;
    if (number && setting.Is(info::MaxNode)) maxNodes_ = static_cast<std::uint64_t>(value);
    if (number && setting.Is(info::MaxMemory)) {
      // The table takes what is left beside the program's own few MiB;
      // 0 means no limit.
      constexpr std::int64_t Reserve = std::int64_t{16} << 20;
      const std::int64_t table = value == 0 ? static_cast<std::int64_t>(LevelTableBytes)
                                            : std::clamp<std::int64_t>(value - Reserve, std::int64_t{1} << 20,
                                                                       std::int64_t{256} << 20);
      mover_->Resize(static_cast<std::size_t>(table));
    }
  }
  if (!setting.Is(info::Rule)) return NoReply();
  const std::string_view value = setting.Value;
  const auto code = protocol::ReadNumbers(value, 1);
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
  const protocol::TCommand command = protocol::ReadCommand(line);
  if (command.Kind == TCommandKind::Done) return AnswerDone(command.Args);
  if (command.Kind == TCommandKind::End) return AnswerEnd(command.Args);
  if (block_->Error) return NoReply();  // only the first fault is reported

  const std::optional<protocol::TStone> stone = protocol::ReadStone(line);
  const auto fail = [&](std::string_view reason) {
    block_->Error = std::string(reason);
    return NoReply();
  };
  if (!stone) return fail(MalformedStoneLine);
  const auto [x, y] = stone->Cell;
  if (!OnBoardOfSize(stone->Cell, rules_.Size)) return fail(OffBoard);
  if (stone->Field != protocol::OwnStone && stone->Field != protocol::OpponentStone) return fail(BadField);
  if (block_->Stones[x][y] != CellEmpty) return fail(RepeatedCell);
  block_->Stones[x][y] = stone->Field == protocol::OwnStone ? CellWhite : CellBlack;
  return NoReply();
}

TBrainReply TBrainEngine::MoveOrRestore(const BoardGrid& restore) {
  // The engine's stones are white on its board. Under renju the colours
  // count: the side that began is black, so the engine is black when it has
  // as many stones as the opponent (it is to move).
  CellCode side = CellWhite;
  BoardGrid board = board_;
  if (rules_.Rule == TRule::Renju) {
    int own = 0, other = 0;
    ForEachCell([&](int x, int y) {
      own += board[x][y] == CellWhite;
      other += board[x][y] == CellBlack;
    });
    if (own == other) {
      side = CellBlack;
      board = Swapped(board);
    }
  }
  if (!otherRule_ && FindWin(board, rules_)) {
    board_ = restore;
    return Error(HoldsFive);
  }
  mover_->SetRules(rules_);
  const std::optional<Point> placed = mover_->Choose(board, side, MoveLimits()).Move;
  if (placed) board_[placed->X][placed->Y] = CellWhite;
  if (!placed) {
    board_ = restore;
    return Error(BoardFull);
  }
  return Reply(protocol::CellText(*placed));
}

}  // namespace tavrin
