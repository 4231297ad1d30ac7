// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "tools/tournament_games.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "protocol/protocol.h"
#include "tools/brain_process.h"

namespace tavrin {

namespace {

// The time an engine has to start and answer START.
constexpr std::int64_t StartMs = 5000;
// time_left when no match time is set.
constexpr std::int64_t NoTimeLeft = 2147483647;

using protocol::CellText;
using protocol::TCommandKind;
using protocol::TReplyKind;

TReplyKind KindOf(const std::string& line) { return protocol::ReadReply(line).Kind; }

// Reads until a line that `accept` takes, or the engine closes its output,
// or the deadline passes. The lines passed over (MESSAGE, DEBUG, ERROR …)
// leave the last of them in `skipped`, to tell what went wrong.
template <typename Accept>
TBrainProcess::TRead Await(TBrainProcess& engine, TClock::time_point deadline, Accept accept, std::string& line,
                           std::string& skipped) {
  // The deadline is a fixed point in time, so an engine that keeps sending other lines does not
  // win itself more of it. On Closed or Late the result goes back without `accept` seeing `line`,
  // so callers must look at the result before they use the line.
  for (;;) {
    const TBrainProcess::TRead read = engine.ReadLine(line, deadline);
    if (read != TBrainProcess::TRead::Line || accept(line)) return read;
    if (!line.empty()) skipped = line;
  }
}

}  // namespace

const char* NameOf(TEnd end) {
  switch (end) {
    case TEnd::Five: return "five";
    case TEnd::Full: return "full board";
    case TEnd::MaxMoves: return "move limit";
    case TEnd::Time: return "time";
    case TEnd::Illegal: return "illegal move";
    case TEnd::Crash: return "crash";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler can warn
  // when a new ending is left out above.
  return "?";
}

// Starts both engines and then loops over single moves until something ends the game. Every way
// out goes through `finish`, with `e` the engine being dealt with, so a fault gives the win to 1 -
// e.
TGameRecord PlayGame(const TTournamentSettings& settings, const std::vector<Point>& opening, bool firstIsBlack) {
  TGameRecord record;
  record.FirstIsBlack = firstIsBlack;
  record.OpeningStones = static_cast<int>(opening.size());
  TReferee referee(settings.BoardSize);
  for (const Point cell : opening) referee.Place(cell);  // the openings file's reader has judged them

  // Works on `record` by reference, so the move times gathered up to the end of the game are kept
  // whichever way it ends.
  const auto finish = [&](int winner, TEnd end, std::string detail = {}) {
    record.Winner = winner;
    record.End = end;
    record.Detail = std::move(detail);
    record.Moves = referee.Moves();
    return record;
  };
  const auto withSkipped = [](std::string text, const std::string& skipped) {
    return skipped.empty() ? text : text + " (last said: " + skipped + ")";
  };

  TBrainProcess first(settings.Engines[0].Command), second(settings.Engines[1].Command);
  const std::array<TBrainProcess*, 2> engines = {&first, &second};
  for (int e = 0; e < 2; ++e) {
    TBrainProcess& engine = *engines[e];
    engine.Send({protocol::CommandLine(TCommandKind::Start, settings.BoardSize)});
    std::string line, skipped;
    // An ERROR counts as an answer too, so a refused START ends the game at once instead of
    // running into the deadline.
    const auto answered = [](const std::string& text) {
      return KindOf(text) == TReplyKind::Ok || KindOf(text) == TReplyKind::Error;
    };
    // Taken anew for each engine, so a slow first engine does not eat into the second one's time.
    // With the default tolerance this is 5000 + 1000 = 6000 ms.
    const auto deadline = TClock::now() + std::chrono::milliseconds(StartMs + settings.ToleranceMs);
    switch (Await(engine, deadline, answered, line, skipped)) {
      case TBrainProcess::TRead::Closed: return finish(1 - e, TEnd::Crash, "exited before its OK to START");
      case TBrainProcess::TRead::Late: return finish(1 - e, TEnd::Time, withSkipped("no OK to START", skipped));
      case TBrainProcess::TRead::Line:
        if (KindOf(line) != TReplyKind::Ok) return finish(1 - e, TEnd::Crash, "START answered: " + line);
    }
    namespace info = protocol::info;
    std::vector<std::string> settingLines = {protocol::InfoLine(info::Rule, 0)};
    if (settings.TurnMs > 0) settingLines.push_back(protocol::InfoLine(info::TimeoutTurn, settings.TurnMs));
    // Sent even when it is 0, unlike the limits around it, which are left out then.
    settingLines.push_back(protocol::InfoLine(info::TimeoutMatch, settings.MatchMs));
    if (settings.MemoryBytes > 0) settingLines.push_back(protocol::InfoLine(info::MaxMemory, settings.MemoryBytes));
    if (settings.Engines[e].Nodes > 0)
      settingLines.push_back(protocol::InfoLine(info::MaxNode, settings.Engines[e].Nodes));
    engine.Send(settingLines);
  }

  // Whether each engine has had its BOARD block. It gets one on its first turn, and from then on
  // the only stone new to it is the opponent's last, so TURN is enough.
  std::array<bool, 2> knowsBoard = {false, false};
  std::array<std::int64_t, 2> usedUs = {0, 0};
  for (;;) {
    const CellCode side = referee.SideToMove();
    // Engine 0 moves when its colour is the side to move. With firstIsBlack false and white to
    // move, both comparisons are false, hence equal, and e is 0.
    const int e = (side == CellBlack) == firstIsBlack ? 0 : 1;
    TBrainProcess& engine = *engines[e];

    // time_left goes before every move, as other managers send it: without
    // a match time the largest value, which engines read as no limit. An
    // engine that drops a command arriving just after its reply (Rapfi
    // does) then loses this line rather than the move.
    std::int64_t limitMs = settings.TurnMs > 0 ? settings.TurnMs : NoLimitMs;
    std::int64_t leftMs = NoTimeLeft;
    if (settings.MatchMs > 0) {
      // A reply inside the tolerance may use more than was left, so the rest is held at 0. For
      // example, with MatchMs 60000 and 59,400,900 us used, 600 ms are left, and a turn limit of
      // 1000 ms drops to 600.
      leftMs = std::max<std::int64_t>(settings.MatchMs - usedUs[e] / 1000, 0);
      limitMs = std::min(limitMs, leftMs);
    }
    std::vector<std::string> command = {protocol::InfoLine(protocol::info::TimeLeft, leftMs)};
    const std::vector<Point>& moves = referee.Moves();
    if (knowsBoard[e]) {
      command.push_back(protocol::CommandLine(TCommandKind::Turn, moves.back()));
    } else {
      // Every stone in the order played, black's first.
      std::vector<protocol::TStone> stones;
      // Colours follow from the order, black on the even indices. After a three-stone opening
      // white is to move, so stone 1 is its own and stones 0 and 2 the opponent's.
      for (std::size_t i = 0; i < moves.size(); ++i)
        stones.push_back({moves[i], (i % 2 == 0) == (side == CellBlack) ? protocol::OwnStone : protocol::OpponentStone});
      const std::vector<std::string> block = protocol::BoardBlock(stones);
      command.insert(command.end(), block.begin(), block.end());
      knowsBoard[e] = true;
    }

    // The clock starts before the command is written, so the engine's time covers the sending as
    // well.
    const TClock::time_point start = TClock::now();
    engine.Send(command);
    std::string line, skipped;
    const auto allowed = std::chrono::milliseconds(limitMs + settings.ToleranceMs);
    const auto isMove = [](const std::string& text) { return KindOf(text) == TReplyKind::Move; };
    const TBrainProcess::TRead read = Await(engine, start + allowed, isMove, line, skipped);
    const auto elapsed = TClock::now() - start;
    if (read == TBrainProcess::TRead::Closed)
      return finish(1 - e, TEnd::Crash, withSkipped("exited without a move", skipped));
    // The elapsed time is checked as well, so a move that was read but came in over the allowance
    // still loses.
    if (read == TBrainProcess::TRead::Late || elapsed > allowed)
      return finish(1 - e, TEnd::Time,
                    withSkipped("no move within " + std::to_string(limitMs) + " ms and the tolerance", skipped));

    const std::int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
    // Charged before the move is judged, so an illegal move counts in the times too, while a late
    // one has already returned.
    usedUs[e] += us;
    TMoveTimes& times = record.Times[e];
    ++times.Moves;
    times.TotalUs += us;
    times.MaxUs = std::max(times.MaxUs, us);

    const Point cell = protocol::ReadReply(line).Cell;
    switch (referee.Place(cell)) {
      case TVerdict::Illegal: return finish(1 - e, TEnd::Illegal, "played " + CellText(cell));
      case TVerdict::Five: return finish(e, TEnd::Five);
      case TVerdict::Full: return finish(-1, TEnd::Full);
      case TVerdict::Play: break;
    }
    // Comes after the verdict, so a five made with the last allowed stone wins rather than draws.
    if (static_cast<int>(referee.Moves().size()) >= settings.MaxMoves) return finish(-1, TEnd::MaxMoves);
  }
}

std::vector<TGameRecord> PlayTournament(const TTournamentSettings& settings, const std::vector<TOpening>& openings,
                                        int games, int jobs,
                                        const std::function<void(const TGameRecord&)>& finished) {
  std::vector<TGameRecord> records(static_cast<std::size_t>(games));
  std::mutex lock;
  std::atomic<int> next{0};
  const auto worker = [&] {
    // The atomic counter hands each game number to one worker, and a free worker takes the next
    // one.
    for (int game = next++; game < games; game = next++) {
      // Games go in pairs with the colours swapped. With three openings, games 0 and 1 play
      // opening 0, games 4 and 5 opening 2, and game 6 is back at opening 0.
      const int opening = (game / 2) % static_cast<int>(openings.size());
      TGameRecord record = PlayGame(settings, openings[static_cast<std::size_t>(opening)].Stones, game % 2 == 0);
      record.Game = game;
      record.Opening = opening;
      // Taken only after the game is over, so games run side by side and just the reporting waits.
      // `finished` must see the record before the move below empties it.
      const std::lock_guard<std::mutex> guard(lock);
      finished(record);
      records[static_cast<std::size_t>(game)] = std::move(record);
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < std::min(jobs, games); ++j) threads.emplace_back(worker);
  // The workers hold references to this function's locals, so all must have ended before it
  // returns.
  for (std::thread& thread : threads) thread.join();
  return records;
}

std::string SgfOf(const TGameRecord& record, const TTournamentSettings& settings) {
  // A bare ] would end the property's value early, and a backslash is the escape itself, so both
  // get a backslash in front.
  const auto text = [](std::string value) {
    std::string escaped;
    for (const char c : value) {
      if (c == ']' || c == '\\') escaped += '\\';
      escaped += c;
    }
    return escaped;
  };
  const int black = record.FirstIsBlack ? 0 : 1;
  std::string result = "0";
  if (record.Winner >= 0) {
    // Winner is an engine's index, not a colour. If engine 0 won as white, `black` is 1 and the
    // result starts with W+.
    result = record.Winner == black ? "B+" : "W+";
    if (record.End == TEnd::Time) result += "T";
    if (record.End == TEnd::Illegal || record.End == TEnd::Crash) result += "F";
  }
  std::string sgf = "(;GM[4]FF[4]SZ[" + std::to_string(settings.BoardSize) + "]PB[" +
                    text(settings.Engines[black].Command) + "]PW[" + text(settings.Engines[1 - black].Command) +
                    "]RE[" + result + "]C[" + text("game " + std::to_string(record.Game + 1) + ", opening " +
                                                   std::to_string(record.Opening + 1) + ": " + NameOf(record.End) +
                                                   (record.Detail.empty() ? "" : ", " + record.Detail)) +
                    "]\n";
  for (std::size_t i = 0; i < record.Moves.size(); ++i) {
    const Point cell = record.Moves[i];
    sgf += i % 2 == 0 ? ";B[" : ";W[";
    // Coordinates count from a, so X 0 and Y 2 give "ac".
    sgf += static_cast<char>('a' + cell.X);
    sgf += static_cast<char>('a' + cell.Y);
    sgf += "]";
  }
  return sgf + ")\n";
}

}  // namespace tavrin
