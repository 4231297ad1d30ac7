// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "client/engine_client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <algorithm>
#include <optional>
#include <csignal>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/prctl.h>

#include "game/rules.h"
#include "game/cell_name.h"
#include "protocol/protocol.h"

namespace tavrin {

// MESSAGE and DEBUG lines from the engine; shown on stderr with
// QT_LOGGING_RULES="tavrin.engine.debug=true".
Q_LOGGING_CATEGORY(lcEngine, "tavrin.engine", QtWarningMsg)

namespace {

using protocol::TCommandKind;
using protocol::TReplyKind;

constexpr int EndGraceMs = 1000;       // from END to the kill
constexpr qint64 ReadChunkBytes = 16 * 1024;  // taken from the engine's output at a time
// A reply line longer than the protocol's limit is garbage; this much of
// its start is shown as its words.
constexpr std::size_t GarbageWordsBytes = 80;
constexpr qint64 MatchTimeMs = 1000000000;  // no limit on the whole match, in effect
constexpr int MaxWordsChars = 200;     // of the engine's words shown to the user
constexpr int MaxNameChars = 60;       // of the engine's name

// The translation context of the faults' texts, which the user reads.
class EngineFaultText {
  Q_DECLARE_TR_FUNCTIONS(EngineFaultText)
};

// Command lines as one text to write, each with its line end.
QByteArray Lines(const std::vector<std::string>& lines) { return QByteArray::fromStdString(protocol::Joined(lines)); }
QByteArray Line(const std::string& line) { return Lines({line}); }

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}
QString Text(std::string_view bytes) { return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())); }

// What the engine said: the text after ERROR or UNKNOWN, else the whole line.
QString WordsOf(const QByteArray& line) {
  const protocol::TReply reply = protocol::ReadReply(View(line));
  const bool refusal = reply.Kind == TReplyKind::Error || reply.Kind == TReplyKind::Unknown;
  return refusal && !reply.Words.empty() ? Text(reply.Words) : QString::fromUtf8(line);
}

// The engine's name from its answer to ABOUT (name="Rapfi", version=...),
// or nothing when the answer has none.
QString NameIn(const QByteArray& about) {
  const std::optional<std::string_view> name = protocol::AboutField(View(about), "name");
  return name ? Text(*name).trimmed().left(MaxNameChars) : QString();
}

// The name of a cell of a board of `size` lines, as the board shows it.
QString CellName(Point cell, int size) { return QString::fromStdString(NameOfCell(cell, size)); }

// The board's stones, column by column, those of `side` the engine's own.
QByteArray BoardBlock(const BoardGrid& board, CellCode side) {
  std::vector<protocol::TStone> stones;
  ForEachCell([&](int x, int y) {
    const CellCode code = board[x][y];
    if (code != CellEmpty)
      stones.push_back({{x, y}, code == side ? protocol::OwnStone : protocol::OpponentStone});
  });
  return Lines(protocol::BoardBlock(stones));
}

}  // namespace

QString FaultText(EngineFault kind, const QString& engineWords) {
  QString text;
  switch (kind) {
    case EngineFault::CannotStart: text = EngineFaultText::tr("引擎无法启动"); break;
    case EngineFault::StartRefused: text = EngineFaultText::tr("引擎拒绝开始对局"); break;
    case EngineFault::EngineError: text = EngineFaultText::tr("引擎报告了错误"); break;
    case EngineFault::Garbage: text = EngineFaultText::tr("引擎的回答无法识别"); break;
    case EngineFault::InvalidMove: text = EngineFaultText::tr("引擎下了无效的一步"); break;
    case EngineFault::Timeout: text = EngineFaultText::tr("引擎没有按时回答"); break;
    case EngineFault::Died: text = EngineFaultText::tr("引擎意外退出"); break;
    case EngineFault::LostCommand: text = EngineFaultText::tr("引擎没有接收发给它的命令"); break;
  }
  QString words = engineWords.trimmed();
  if (words.isEmpty()) return text;
  if (words.size() > MaxWordsChars) words = words.left(MaxWordsChars) + QStringLiteral("…");
  return EngineFaultText::tr("%1：%2").arg(text, words);
}

TEngineClient::TEngineClient(TEngineSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
  qRegisterMetaType<tavrin::Point>();
  qRegisterMetaType<tavrin::EngineFault>();
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5% early
  connect(&timer_, &QTimer::timeout, this, &TEngineClient::OnTimeout);
}

TEngineClient::~TEngineClient() {
  Retire();
  // Every engine was sent END (or is still starting); give them one shared
  // second, then kill the rest. waitForFinished also reaps the child.
  const QDeadlineTimer deadline(EndGraceMs);
  for (const QPointer<QProcess>& p : retired_) {
    if (!p || p->state() == QProcess::NotRunning) continue;
    const int left = static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1));
    if (!p->waitForFinished(left)) {
      p->kill();
      p->waitForFinished(3000);
    }
  }
}

void TEngineClient::NewGame() {
  board_ = {};
  engineSide_ = CellWhite;
  gameRules_ = settings_.Rules;
  if (!process_) {
    queue_.clear();
    Launch();
  } else if (AwaitingMove()) {
    // The engine is thinking about the old game: a fresh process is the one
    // sure way to never hear that move.
    queue_.clear();
    Relaunch();
  } else if (launched_ != gameRules_) {
    // Other rules: a fresh process. The protocol gives the board's size with
    // START alone, the first command of an engine's life; a second START to
    // a running engine is nowhere promised to be taken. INFO rule may come at
    // any time, but engines that build their tables for the rule at START or
    // read it only then would go on with the old one. Rules change seldom,
    // between games, so the cost of a start is paid rarely.
    queue_.clear();
    Relaunch();
  } else {
    // Drop the old game's moves not sent yet; a START still waiting stays.
    std::erase_if(queue_, [](const Command& c) { return c.Reply == Await::Move; });
    if (state_ == State::Playing && awaiting_ == Await::Nothing)
      Queue({Line(protocol::CommandLine(TCommandKind::Restart)), Await::RestartOk});
  }
  SendNext();
}

std::optional<Point> TEngineClient::OpponentStone(const BoardGrid& board, CellCode side) const {
  const CellCode opponent = side == CellBlack ? CellWhite : CellBlack;
  std::optional<Point> added;
  const bool other = ForEachCell([&](int x, int y) {
    if (board[x][y] == board_[x][y]) return false;
    if (added || board_[x][y] != CellEmpty || board[x][y] != opponent) return true;
    added = Point{x, y};
    return false;
  });
  if (other) return std::nullopt;
  return added;
}

bool TEngineClient::RequestMove(const BoardGrid& board, CellCode side) {
  if (state_ == State::Off || Pending() || (side != CellBlack && side != CellWhite)) return false;
  const int size = gameRules_.Size;
  const bool invalid = ForEachCell([&](int x, int y) {
    return board[x][y] > CellWhite || (board[x][y] != CellEmpty && !OnBoardOfSize({x, y}, size));
  });
  if (invalid || !HasEmptyCellOfSize(board, size)) return false;

  const std::optional<Point> turn = OpponentStone(board, side);
  // A move was asked for since NewGame: none is pending, so the last one
  // went out, which a new game's RESTART or fresh process undoes.
  const bool told = state_ == State::Playing;
  QByteArray text;
  if (!told && board == BoardGrid{}) {
    text = Line(protocol::CommandLine(TCommandKind::Begin));
  } else if (turn && (!told || engineSide_ == side)) {
    text = Line(protocol::CommandLine(TCommandKind::Turn, *turn));
  } else {
    text = BoardBlock(board, side);
  }
  board_ = board;
  engineSide_ = side;
  Queue({text, Await::Move, side});
  SendNext();
  return true;
}

void TEngineClient::Stop() { Retire(); }

bool TEngineClient::Pending() const {
  return AwaitingMove() ||
         std::any_of(queue_.begin(), queue_.end(),
                     [](const Command& c) { return c.Reply == Await::Move; });
}

bool TEngineClient::Running() const { return process_ != nullptr; }

qint64 TEngineClient::ProcessId() const { return process_ ? process_->processId() : 0; }

void TEngineClient::Launch() {
  ++generation_;
  const quint64 generation = generation_;
  state_ = State::Launched;
  awaiting_ = Await::Nothing;
  launched_ = settings_.Rules;
  queue_.push_front({Line(protocol::CommandLine(TCommandKind::Start, launched_.Size)), Await::StartOk});

  process_ = new QProcess(this);
  process_->setProgram(settings_.Program);
  process_->setArguments(settings_.Arguments);
  // The engine's own diagnostics go where ours go.
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Replies are read from stdout only, drained at every notice; QProcess
  // then holds no more than one pipe's worth of them.
  process_->setReadChannel(QProcess::StandardOutput);
  // The engine dies with the program, also when the program is killed
  // before it can send END.
  process_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  const auto current = [this, generation] { return process_ && generation_ == generation; };
  connect(process_, &QProcess::started, this, [this, current] {
    if (!current()) return;
    state_ = State::Starting;
    SendNext();
  });
  connect(process_, &QProcess::readyReadStandardOutput, this, [this, current] {
    if (current()) ReadReplies();
  });
  connect(process_, &QProcess::finished, this, [this, current] {
    if (current()) OnFinished();
  });
  // Queued, so that a failure inside start() still reaches the caller
  // through the event loop, never from inside NewGame or Start.
  connect(
      process_, &QProcess::errorOccurred, this,
      [this, current](QProcess::ProcessError error) {
        if (current() && error == QProcess::FailedToStart) Fail(EngineFault::CannotStart, {});
      },
      Qt::QueuedConnection);
  process_->start(QIODevice::ReadWrite);
}

void TEngineClient::Queue(Command command) { queue_.push_back(std::move(command)); }

void TEngineClient::SendNext() {
  if (!process_ || state_ == State::Launched) return;
  while (awaiting_ == Await::Nothing && !queue_.empty()) {
    // Only START may go out before the engine has accepted it.
    if (state_ == State::Starting && queue_.front().Reply != Await::StartOk) return;
    Command command = std::move(queue_.front());
    queue_.pop_front();
    qCDebug(lcEngine, "sent: %s", command.Text.trimmed().replace("\r\n", " | ").constData());
    process_->write(command.Text);
    awaiting_ = command.Reply;
    if (command.Reply == Await::Move) moveCommand_ = command.Text;
    switch (command.Reply) {
      case Await::Nothing: break;
      case Await::StartOk: timer_.start(settings_.StartTimeoutMs); break;
      case Await::About: break;  // sent with the settings, never queued
      case Await::RestartOk:
        state_ = State::Ready;
        timer_.start(MoveTimeoutMs());
        break;
      case Await::Move:
        state_ = State::Playing;
        movingSide_ = command.Side;
        timer_.start(MoveTimeoutMs());
        break;
      case Await::MoveAgain: break;  // sent again at once, never queued
    }
  }
}

void TEngineClient::ReadReplies() {
  const quint64 generation = generation_;
  const auto current = [&] { return process_ && generation_ == generation; };
  char chunk[ReadChunkBytes];
  qint64 got = 0;
  while (current() && (got = process_->read(chunk, ReadChunkBytes)) > 0) {
    std::string_view rest(chunk, static_cast<std::size_t>(got));
    while (current() && !rest.empty()) {
      rest = reader_.Take(rest);
      const std::optional<protocol::TLine> line = reader_.Next();
      if (line && line->TooLong)
        return Fail(EngineFault::Garbage, Text(std::string_view(line->Text).substr(0, GarbageWordsBytes)));
      if (line) HandleLine(QByteArray::fromStdString(line->Text).trimmed());
    }
  }
}

void TEngineClient::HandleLine(const QByteArray& line) {
  if (line.isEmpty()) return;
  const TReplyKind kind = protocol::ReadReply(View(line)).Kind;
  if (kind == TReplyKind::Message || kind == TReplyKind::Debug) {
    qCDebug(lcEngine, "%s", line.constData());
    return;
  }
  // An answer to ABOUT that comes after its time, while a move is awaited,
  // is no move: a move never names anything.
  if (awaiting_ != Await::About && awaiting_ != Await::StartOk) {
    if (const QString name = NameIn(line); !name.isEmpty()) {
      name_ = name;
      return;
    }
  }
  switch (awaiting_) {
    case Await::Nothing:
      qCDebug(lcEngine, "unasked: %s", line.constData());
      return;
    case Await::StartOk:
      if (kind != TReplyKind::Ok) return Fail(EngineFault::StartRefused, WordsOf(line));
      state_ = State::Ready;
      // The settings, then ABOUT: its answer tells that the engine has taken
      // them all (a large max_memory may take it a while to allocate), so
      // that its first move is timed from then on, and it names the engine.
      process_->write(Lines({protocol::InfoLine(protocol::info::Rule, RuleCode(launched_.Rule)),
                             protocol::InfoLine(protocol::info::TimeoutTurn, settings_.TurnTimeMs),
                             protocol::InfoLine(protocol::info::TimeoutMatch, MatchTimeMs),
                             protocol::InfoLine(protocol::info::MaxMemory, settings_.MaxMemoryBytes),
                             protocol::InfoLine(protocol::info::GameType, 1),
                             protocol::CommandLine(TCommandKind::About)}));
      awaiting_ = Await::About;
      timer_.start(settings_.StartTimeoutMs);
      return;
    case Await::About:
      // An engine that cannot play the rule it was told says so in reply to
      // INFO rule, before its answer to ABOUT; it would go on under a rule
      // of its own, so it has refused the game. Under freestyle, which every
      // engine plays, such a line passes as any answer does.
      if (kind == TReplyKind::Error && launched_.Rule != TRule::Freestyle && line.toLower().contains("rule"))
        return Fail(EngineFault::StartRefused, WordsOf(line));
      // Any answer will do; an engine without ABOUT says UNKNOWN or ERROR.
      name_ = NameIn(line);
      timer_.stop();
      awaiting_ = Await::Nothing;
      return SendNext();
    case Await::RestartOk:
      if (kind != TReplyKind::Ok) return Relaunch();  // e.g. UNKNOWN: the engine has no RESTART
      timer_.stop();
      awaiting_ = Await::Nothing;
      return SendNext();
    case Await::Move:
    case Await::MoveAgain:
      if (kind == TReplyKind::Error || kind == TReplyKind::Unknown) return HandleMoveError(line);
      return HandleMove(line);
  }
}

void TEngineClient::HandleMoveError(const QByteArray& line) {
  // Some engines, still busy for a moment after a reply, lose the first word
  // of a command that comes at once: they then take each word that follows
  // for a command of its own and refuse it, naming it. The words of the move
  // command after its first are echoed that way; the last one ends the echo
  // and the command is sent once more.
  const QList<QByteArray> words = moveCommand_.simplified().split(' ');
  const QList<QByteArray> said = line.simplified().split(' ');
  const QByteArray& named = said.back();
  const bool echo = said.size() > 1 && words.size() > 1 && !said.contains(words.front()) &&
                    words.indexOf(named, 1) > 0;
  if (!echo) return Fail(EngineFault::EngineError, WordsOf(line));
  if (named != words.back()) return;  // more of the echo to come
  if (awaiting_ == Await::MoveAgain) {
    return Fail(EngineFault::LostCommand, QString::fromUtf8(moveCommand_.simplified()));
  }
  qCDebug(lcEngine, "lost: %s; sent again", moveCommand_.simplified().constData());
  awaiting_ = Await::MoveAgain;
  process_->write(moveCommand_);
  timer_.start(MoveTimeoutMs());
}

void TEngineClient::HandleMove(const QByteArray& line) {
  const QString text = QString::fromUtf8(line);
  const protocol::TReply reply = protocol::ReadReply(View(line));
  if (reply.Kind != TReplyKind::Move) return Fail(EngineFault::Garbage, text);
  const Point cell = reply.Cell;
  // The move as the board names it; a cell off the board has no such name
  // and is shown as the engine wrote it.
  if (!OnBoardOfSize(cell, gameRules_.Size))
    return Fail(EngineFault::InvalidMove, EngineFaultText::tr("%1（棋盘外）").arg(text));
  if (board_[cell.X][cell.Y] != CellEmpty)
    return Fail(EngineFault::InvalidMove, CellName(cell, gameRules_.Size));
  timer_.stop();
  awaiting_ = Await::Nothing;
  board_[cell.X][cell.Y] = movingSide_;
  SendNext();
  emit MoveReady(cell);
}

void TEngineClient::OnFinished() {
  const quint64 generation = generation_;
  const auto current = [&] { return process_ && generation_ == generation; };
  // Everything it wrote before it went, its last line also when no line end
  // followed: an OK to START in there, however late it is read, means it had
  // started, and an engine that started and ended has died.
  ReadReplies();
  if (current()) {
    reader_.Finish();
    // Never too long: a line is found too long as soon as it is.
    if (const std::optional<protocol::TLine> line = reader_.Next())
      HandleLine(QByteArray::fromStdString(line->Text).trimmed());
  }
  if (current()) Fail(state_ >= State::Ready ? EngineFault::Died : EngineFault::CannotStart, {});
}

void TEngineClient::OnTimeout() {
  if (awaiting_ == Await::RestartOk) return Relaunch();  // an engine silent on RESTART
  if (awaiting_ == Await::About) {  // an engine that ignores ABOUT may still play
    awaiting_ = Await::Nothing;
    return SendNext();
  }
  Fail(EngineFault::Timeout, {});
}

void TEngineClient::Fail(EngineFault kind, const QString& words) {
  Retire();
  emit Failed(kind, words);
}

void TEngineClient::Retire() {
  ++generation_;
  reader_ = protocol::TLineReader();
  timer_.stop();
  awaiting_ = Await::Nothing;
  queue_.clear();
  state_ = State::Off;
  if (!process_) return;
  QProcess* p = process_;
  process_ = nullptr;
  disconnect(p, nullptr, this, nullptr);
  // Whatever it still writes is read and dropped at once, so that an engine
  // flooding its output costs no memory in its last second.
  p->closeReadChannel(QProcess::StandardOutput);
  p->skip(p->bytesAvailable());
  if (p->state() == QProcess::NotRunning) {
    p->deleteLater();
    return;
  }
  const auto end = [p] {
    p->write(Line(protocol::CommandLine(TCommandKind::End)));
    p->closeWriteChannel();
  };
  if (p->state() == QProcess::Running) {
    end();
  } else {
    connect(p, &QProcess::started, p, end);
  }
  connect(p, &QProcess::finished, p, &QObject::deleteLater);
  connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) p->deleteLater();
  });
  QTimer::singleShot(EndGraceMs, Qt::PreciseTimer, p, [p] { p->kill(); });
  retired_.push_back(p);
  // Forget the ones already gone.
  std::erase_if(retired_, [](const QPointer<QProcess>& q) { return q.isNull(); });
}

void TEngineClient::Relaunch() {
  std::deque<Command> keep = std::move(queue_);
  Retire();
  queue_ = std::move(keep);
  Launch();
}

}  // namespace tavrin
