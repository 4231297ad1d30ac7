// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// TEngineClient against the scripted fake engine and against pbrain-tavrin.
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <memory>

#include "client/engine_client.h"

namespace tavrin {
char* toString(const Point& p) {
  return qstrdup(QByteArray::number(p.X).append(',').append(QByteArray::number(p.Y)).constData());
}
}  // namespace tavrin

using tavrin::BoardGrid;
using tavrin::CellWhite;
using tavrin::CellEmpty;
using tavrin::CellBlack;
using tavrin::EngineFault;
using tavrin::Point;
using tavrin::TEngineClient;
using tavrin::TEngineSettings;

namespace {

// How long a test waits for an event at most: a guard against a hang, never
// a limit the event has to meet.
constexpr int Guard = 30000;

// Neither running nor a zombie waiting to be reaped.
bool Gone(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH; }

// The human's black stone on the position the engine knows, white to reply:
// what the window asks after a press. Sent as TURN.
bool Turn(TEngineClient& client, Point cell) {
  BoardGrid board = client.Board();
  board[cell.X][cell.Y] = CellBlack;
  return client.RequestMove(board, CellWhite);
}

// A new game that the engine opens (BEGIN).
bool Open(TEngineClient& client) {
  client.NewGame();
  return client.RequestMove(BoardGrid{}, CellWhite);
}

Point MoveAt(const QSignalSpy& spy, int i) { return spy.at(i).at(0).value<Point>(); }

}  // namespace

class TestEngineClient : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString log_;

  TEngineSettings Fake(const QString& mode, int turnTimeMs = 1000) {
    return {FAKE_ENGINE_PATH, {mode, log_}, turnTimeMs};
  }
  // Lets a fake engine in mode "hold" answer.
  void LetGo() const { QVERIFY(QFile(log_ + ".go").open(QIODevice::WriteOnly)); }
  // Every line the fake engine has read, each with the CR it came with.
  QStringList Received() const {
    QFile file(log_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }
  // The lines from the last one equal to `from` on, without their CR.
  QStringList ReceivedFrom(const QString& from) const {
    QStringList lines = Received();
    const qsizetype start = lines.lastIndexOf(from + '\r');
    if (start < 0) return {};
    lines = lines.mid(start);
    for (QString& line : lines) line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
  }

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    log_ = dir_.filePath("received.log");
    for (const char* suffix : {"", ".go", ".ended"}) QFile::remove(log_ + suffix);
  }

  void protocolFromStartToEnd() {
    TEngineClient client(Fake("good"));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    QVERIFY(!Turn(client, {9, 9}));  // no game yet
    client.NewGame();
    const qint64 pid = client.ProcessId();
    QVERIFY(pid > 0);

    QVERIFY(Turn(client, {9, 9}));
    QVERIFY(client.Pending());
    QVERIFY(!Turn(client, {5, 5}));  // one move at a time
    QVERIFY(moves.wait(Guard));
    QCOMPARE(MoveAt(moves, 0), (Point{0, 0}));
    QVERIFY(!client.Pending());
    QCOMPARE(client.Board()[9][9], CellBlack);
    QCOMPARE(client.Board()[0][0], CellWhite);

    QVERIFY(Turn(client, {5, 5}));
    QVERIFY(moves.wait(Guard));
    QCOMPARE(MoveAt(moves, 1), (Point{0, 1}));

    client.Stop();
    QVERIFY(!client.Running());
    QTRY_VERIFY_WITH_TIMEOUT(Gone(pid), Guard);
    QCOMPARE(faults.count(), 0);
    // Every line ends in CR LF; MESSAGE and DEBUG lines in between were ignored.
    QCOMPARE(Received(), (QStringList{"START 20\r", "INFO rule 0\r", "INFO timeout_turn 1000\r",
                                      "INFO timeout_match 1000000000\r",
                                      "INFO max_memory 268435456\r", "INFO game_type 1\r",
                                      "ABOUT\r", "TURN 9,9\r", "TURN 5,5\r", "END\r"}));
    QCOMPARE(client.EngineName(), QStringLiteral("Fake Engine"));
  }

  // The first move is timed from the engine's answer to ABOUT, which comes
  // once it has taken the settings: an engine that takes longer over them
  // than a move may take still plays. One that never answers ABOUT plays
  // once the start timeout has passed, and one that answers after it plays
  // too: its late answer is no move.
  void firstMoveIsTimedFromTheSettingsTaken_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("turnMs");
    QTest::addColumn<int>("startTimeoutMs");
    QTest::addColumn<QString>("name");
    // Set up for longer than a move may take: 1500 ms against 2 * 50 + 1000.
    QTest::newRow("slow to set up") << "slowabout:1500" << 50 << Guard << "Fake Engine";
    QTest::newRow("no ABOUT") << "noabout" << Guard << 1500 << "";
    QTest::newRow("ABOUT after its time") << "slowabout:1500" << Guard << 500 << "Fake Engine";
  }
  void firstMoveIsTimedFromTheSettingsTaken() {
    QFETCH(QString, mode);
    QFETCH(int, turnMs);
    QFETCH(int, startTimeoutMs);
    QFETCH(QString, name);
    TEngineSettings settings = Fake(mode, turnMs);
    settings.StartTimeoutMs = startTimeoutMs;
    TEngineClient client(settings);
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    QVERIFY(Turn(client, {9, 9}));
    QTRY_VERIFY_WITH_TIMEOUT(moves.count() + faults.count() > 0, Guard);
    QCOMPARE(faults.count(), 0);
    QCOMPARE(MoveAt(moves, 0), (Point{0, 0}));
    QCOMPARE(client.EngineName(), name);
  }

  // An engine still busy for a moment after its reply loses the first word of
  // the next command and refuses the words after it as commands; the client
  // sends the command once more, TURN and BOARD alike. An engine that loses
  // it again has failed, and the fault names the command.
  void lostCommandIsSentOnceMore() {
    TEngineClient client(Fake("hasty:0"));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    QVERIFY(Turn(client, {9, 9}));
    QVERIFY(moves.wait(Guard));
    QVERIFY(Turn(client, {5, 5}));
    QVERIFY(moves.wait(Guard));
    BoardGrid board = client.Board();
    board[5][5] = CellEmpty;  // an undo: the whole position
    board[6][6] = CellBlack;
    QVERIFY(client.RequestMove(board, CellWhite));
    QVERIFY(moves.wait(Guard));
    QCOMPARE(faults.count(), 0);
    QCOMPARE(MoveAt(moves, 2), (Point{0, 2}));
    QCOMPARE(Received().count("TURN 5,5\r"), 2);
    QCOMPARE(Received().count("6,6,2\r"), 2);

    TEngineClient careless(Fake("careless"));
    QSignalSpy lost(&careless, &TEngineClient::Failed);
    careless.NewGame();
    QVERIFY(Turn(careless, {9, 9}));
    QVERIFY(lost.wait(Guard));
    QCOMPARE(lost.at(0).at(0).value<EngineFault>(), EngineFault::LostCommand);
    QCOMPARE(lost.at(0).at(1).toString(), QStringLiteral("TURN 9,9"));
  }

  void engineOpensAndRestartsWhenIdle() {
    TEngineClient client(Fake("good"));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    // Two new games before the engine has even started: one START, no RESTART.
    client.NewGame();
    QVERIFY(Turn(client, {9, 9}));
    QVERIFY(Open(client));
    const qint64 pid = client.ProcessId();
    QVERIFY(client.Pending());
    QVERIFY(moves.wait(Guard));
    QCOMPARE(MoveAt(moves, 0), (Point{0, 0}));

    QVERIFY(Open(client));  // idle engine: RESTART, same process
    QCOMPARE(client.Board()[0][0], CellEmpty);
    QVERIFY(moves.wait(Guard));
    QCOMPARE(MoveAt(moves, 1), (Point{0, 0}));
    QCOMPARE(client.ProcessId(), pid);
    QCOMPARE(ReceivedFrom("START 20").mid(5),
             (QStringList{"INFO game_type 1", "ABOUT", "BEGIN", "RESTART", "BEGIN"}));
  }

  void wholePositionFromEitherSide() {
    TEngineClient client(Fake("good"));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    client.NewGame();
    BoardGrid board{};
    board[0][0] = CellBlack;
    board[1][1] = CellBlack;
    board[0][1] = CellWhite;

    // Black to move: black's stones are the engine's own (field 1).
    QVERIFY(client.RequestMove(board, CellBlack));
    QVERIFY(moves.wait(Guard));
    QCOMPARE(MoveAt(moves, 0), (Point{0, 2}));
    QCOMPARE(client.Board()[0][2], CellBlack);
    QCOMPARE(ReceivedFrom("BOARD"), (QStringList{"BOARD", "0,0,1", "0,1,2", "1,1,1", "DONE"}));

    // A human stone after the engine played black goes as a whole position
    // from white's side, not as TURN.
    QVERIFY(Turn(client, {5, 5}));
    QVERIFY(moves.wait(Guard));
    QCOMPARE(MoveAt(moves, 1), (Point{0, 3}));
    QCOMPARE(client.Board()[0][3], CellWhite);
    QCOMPARE(ReceivedFrom("BOARD"),
             (QStringList{"BOARD", "0,0,2", "0,1,1", "0,2,2", "1,1,2", "5,5,2", "DONE"}));
  }

  // The position goes out as a manager sends it: BEGIN, TURN with the
  // opponent's one new stone, a whole BOARD when more has changed.
  void tellsEachPositionTheShortestWay() {
    TEngineClient client(Fake("good"));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    const auto ask = [&](const BoardGrid& board, tavrin::CellCode side) {
      const qsizetype before = Received().size();
      if (!client.RequestMove(board, side) || !moves.wait(Guard)) return QStringList{};
      QStringList sent = Received().mid(before);
      for (QString& line : sent) line.chop(1);
      return sent;
    };
    // White joins a game that black opened: TURN, as to a second player.
    client.NewGame();
    BoardGrid board{};
    board[9][9] = CellBlack;
    QCOMPARE(ask(board, CellWhite).last(), QStringLiteral("TURN 9,9"));  // after START
    // The reply (0,0) and one more black stone: TURN again.
    board = client.Board();
    board[5][5] = CellBlack;
    QCOMPARE(ask(board, CellWhite), QStringList{"TURN 5,5"});
    // A move taken back: the whole position.
    board = client.Board();
    board[5][5] = CellEmpty;
    board[0][1] = CellEmpty;
    QCOMPARE(ask(board, CellWhite), (QStringList{"BOARD", "0,0,1", "9,9,2", "DONE"}));
    // The engine as black: a whole position, then white's stones by TURN.
    client.NewGame();
    board = {};
    board[9][9] = CellBlack;
    board[10][10] = CellWhite;
    QCOMPARE(ask(board, CellBlack), (QStringList{"RESTART", "BOARD", "9,9,1", "10,10,2", "DONE"}));
    board = client.Board();
    board[11][11] = CellWhite;
    QCOMPARE(ask(board, CellBlack), QStringList{"TURN 11,11"});
    // The other side to move on the same engine: a whole position.
    board = client.Board();
    board[12][12] = CellBlack;
    QCOMPARE(ask(board, CellWhite).first(), QStringLiteral("BOARD"));
    // An empty board at the start of a game: BEGIN.
    client.NewGame();
    QCOMPARE(ask(BoardGrid{}, CellWhite), (QStringList{"RESTART", "BEGIN"}));
  }

  // The engine is told the rule and the size of each game at its START.
  // Other rules for the next game need a fresh process: the old one is
  // ended and the new one gets START and INFO rule of its own; the same
  // rules again keep the process (RESTART).
  void rulesAndSizeReachTheEngine() {
    TEngineSettings settings = Fake("good");
    settings.Rules = {tavrin::TRule::Renju, 15};
    TEngineClient client(settings);
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    qint64 pid = client.ProcessId();
    QVERIFY(Turn(client, {7, 7}));
    QVERIFY(moves.wait(Guard));
    QCOMPARE(Received().mid(0, 3), (QStringList{"START 15\r", "INFO rule 4\r", "INFO timeout_turn 1000\r"}));

    struct Step {
      tavrin::TGameRules Rules;
      bool Fresh;
      QStringList Sent;  // from the game's first line on, the settings after INFO rule left out
    };
    const QList<Step> steps = {
        {{tavrin::TRule::Standard, 15}, true, {"START 15", "INFO rule 1", "BEGIN"}},
        {{tavrin::TRule::Standard, 15}, false, {"RESTART", "BEGIN"}},
        {{tavrin::TRule::Standard, 20}, true, {"START 20", "INFO rule 1", "BEGIN"}},
        {{tavrin::TRule::Freestyle, 20}, true, {"START 20", "INFO rule 0", "BEGIN"}},
    };
    for (const Step& step : steps) {
      const qsizetype before = Received().size();
      client.SetRules(step.Rules);
      QVERIFY(Open(client));
      QVERIFY(moves.wait(Guard));
      QCOMPARE(client.ProcessId() != pid, step.Fresh);
      if (step.Fresh) QTRY_VERIFY_WITH_TIMEOUT(Gone(pid), Guard);
      pid = client.ProcessId();
      QStringList sent = Received().mid(before);
      for (QString& line : sent) line.chop(1);
      // The old engine's END may land among the new one's lines.
      sent.removeAll("END");
      sent.removeIf([](const QString& line) {
        return (line.startsWith("INFO") && !line.startsWith("INFO rule")) || line == "ABOUT";
      });
      QCOMPARE(sent, step.Sent);
    }
    QCOMPARE(faults.count(), 0);
  }

  // An engine that refuses the rule in reply to INFO rule has refused the
  // game, and says why; under freestyle the same engine plays.
  void ruleRefusedIsAStartRefused_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("words");  // of the fault; empty for a move
    QTest::newRow("renju") << 4 << "rule 4 is not supported";
    QTest::newRow("standard") << 1 << "rule 1 is not supported";
    QTest::newRow("freestyle") << 0 << "";
  }
  void ruleRefusedIsAStartRefused() {
    QFETCH(int, rule);
    QFETCH(QString, words);
    TEngineSettings settings = Fake("freestyle");
    settings.Rules = {*tavrin::RuleOfCode(rule), 15};
    TEngineClient client(settings);
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    QVERIFY(Turn(client, {7, 7}));
    QTRY_VERIFY_WITH_TIMEOUT(moves.count() + faults.count() > 0, Guard);
    if (words.isEmpty()) {
      QCOMPARE(faults.count(), 0);
      QCOMPARE(MoveAt(moves, 0), (Point{0, 0}));
      return;
    }
    QCOMPARE(moves.count(), 0);
    QCOMPARE(faults.at(0).at(0).value<EngineFault>(), EngineFault::StartRefused);
    QCOMPARE(faults.at(0).at(1).toString(), words);
    QVERIFY(!client.Running());
  }

  // A reply is checked against the game's own size: on 15 lines the 16th
  // column and row are off the board, and a taken cell is named with its
  // row counted from the bottom of 15 lines (A15 is the top left cell).
  void repliesAreCheckedAgainstTheBoardsSize_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("words");  // of the fault; empty for a move taken
    QTest::newRow("15,3") << "offboard:15,3" << "15,3（棋盘外）";
    QTest::newRow("3,15") << "offboard:3,15" << "3,15（棋盘外）";
    QTest::newRow("14,14, the last cell") << "offboard:14,14" << "";
    QTest::newRow("taken") << "occupied" << "A15";
  }
  void repliesAreCheckedAgainstTheBoardsSize() {
    QFETCH(QString, mode);
    QFETCH(QString, words);
    TEngineSettings settings = Fake(mode);
    settings.Rules = {tavrin::TRule::Standard, 15};
    TEngineClient client(settings);
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    QVERIFY(Turn(client, {0, 0}));
    QTRY_VERIFY_WITH_TIMEOUT(moves.count() + faults.count() > 0, Guard);
    if (words.isEmpty()) {
      QCOMPARE(faults.count(), 0);
      QCOMPARE(MoveAt(moves, 0), (Point{14, 14}));
      return;
    }
    QCOMPARE(moves.count(), 0);
    QCOMPARE(faults.at(0).at(0).value<EngineFault>(), EngineFault::InvalidMove);
    QCOMPARE(faults.at(0).at(1).toString(), words);
    QVERIFY(!client.Running());
  }

  // On 15 lines a stone past the size makes no position, and a board whose
  // 225 cells are full has no move left, whatever the rest of the grid holds.
  void requestsPastTheSizeAreRefused() {
    TEngineSettings settings = Fake("good");
    settings.Rules = {tavrin::TRule::Renju, 15};
    TEngineClient client(settings);
    client.NewGame();
    BoardGrid board{};
    board[15][0] = CellBlack;
    QVERIFY(!client.RequestMove(board, CellWhite));
    board = {};
    board[3][15] = CellBlack;
    QVERIFY(!client.RequestMove(board, CellWhite));
    BoardGrid full{};
    for (int x = 0; x < 15; ++x)
      for (int y = 0; y < 15; ++y) full[x][y] = (x + y) % 2 == 0 ? CellBlack : CellWhite;
    QVERIFY(!client.RequestMove(full, CellWhite));
    QVERIFY(!client.Pending());
    full[14][14] = CellEmpty;  // one cell left: asked
    QVERIFY(client.RequestMove(full, CellWhite));
    QVERIFY(client.Pending());
  }

  void requestsTheClientRefuses() {
    TEngineClient client(Fake("good"));
    BoardGrid board{};
    QVERIFY(!client.RequestMove(board, CellWhite));  // no game yet
    client.NewGame();
    QVERIFY(!client.RequestMove(board, CellEmpty));
    QVERIFY(!client.RequestMove(board, 3));
    board[4][4] = 7;
    QVERIFY(!client.RequestMove(board, CellWhite));
    BoardGrid full{};
    for (auto& column : full) column.fill(CellBlack);
    QVERIFY(!client.RequestMove(full, CellWhite));
    QVERIFY(!client.Pending());
  }

  void faults_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("turnTimeMs");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("words");
    const QString fake = FAKE_ENGINE_PATH;
    const auto kind = [](EngineFault k) { return static_cast<int>(k); };
    QTest::newRow("missing") << "/nonexistent/pbrain-x" << "" << 1000
                             << kind(EngineFault::CannotStart) << "";
    // The test's own source file: there, but not executable.
    QTest::newRow("not executable") << QString(__FILE__) << "" << 1000
                                    << kind(EngineFault::CannotStart) << "";
    QTest::newRow("crashes at once") << fake << "crash" << 1000 << kind(EngineFault::CannotStart)
                                     << "";
    QTest::newRow("refuses START") << fake << "refuse" << 1000 << kind(EngineFault::StartRefused)
                                   << "board size not supported";
    QTest::newRow("ERROR") << fake << "error" << 1000 << kind(EngineFault::EngineError)
                           << "cannot think today";
    QTest::newRow("garbage") << fake << "garbage" << 1000 << kind(EngineFault::Garbage)
                             << "I think I will play in the middle";
    // Reply lines are cut off after 64 KiB, line end not counted: one byte
    // more is garbage, and so is a flood without a line end, found long
    // before its end. The words are the line's first 80 bytes.
    QTest::newRow("line of 64 KiB and a byte")
        << fake << "long:65537" << 1000 << kind(EngineFault::Garbage)
        << "MESSAGE " + QString(72, 'x');
    QTest::newRow("line of 64 KiB and a byte, LF")
        << fake << "longlf:65537" << 1000 << kind(EngineFault::Garbage)
        << "MESSAGE " + QString(72, 'x');
    QString alphabets;
    while (alphabets.size() < 80) alphabets += "abcdefghijklmnopqrstuvwxyz";
    QTest::newRow("64 MiB without a line end") << fake << "flood:64" << 1000
                                               << kind(EngineFault::Garbage) << alphabets.left(80);
    // An invalid move goes by its name on the board (9,9 is J11); a cell off
    // the board has none and keeps the engine's text.
    QTest::newRow("off the board") << fake << "offboard" << 1000
                                   << kind(EngineFault::InvalidMove) << "20,5（棋盘外）";
    QTest::newRow("off the board, negative")
        << fake << "offboard:-1,5" << 1000 << kind(EngineFault::InvalidMove) << "-1,5（棋盘外）";
    QTest::newRow("occupied") << fake << "occupied" << 1000 << kind(EngineFault::InvalidMove)
                              << "J11";
    QTest::newRow("never answers") << fake << "silent" << 100 << kind(EngineFault::Timeout) << "";
    QTest::newRow("never answers START") << fake << "mute" << 100 << kind(EngineFault::Timeout)
                                         << "";
    QTest::newRow("dies") << fake << "die" << 1000 << kind(EngineFault::Died) << "";
  }

  void faults() {
    QFETCH(QString, program);
    QFETCH(QString, mode);
    QFETCH(int, turnTimeMs);
    QFETCH(int, kind);
    QFETCH(QString, words);
    TEngineSettings settings{program, {}, turnTimeMs};
    settings.StartTimeoutMs = 1500;
    if (!mode.isEmpty()) settings.Arguments = {mode, log_};
    TEngineClient client(settings);
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);

    client.NewGame();
    const qint64 pid = client.ProcessId();
    QCOMPARE(faults.count(), 0);  // never from inside the call
    QVERIFY(Turn(client, {9, 9}));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(faults.wait(Guard));
    QCOMPARE(faults.at(0).at(0).value<EngineFault>(), static_cast<EngineFault>(kind));
    QCOMPARE(faults.at(0).at(1).toString(), words);
    if (kind == static_cast<int>(EngineFault::Timeout))
      QVERIFY(clock.elapsed() >= (mode == "mute" ? 1500 : client.MoveTimeoutMs()) - 50);
    QVERIFY(!client.Pending());
    QVERIFY(!client.Running());
    QVERIFY(!Turn(client, {5, 5}));  // the game is over until NewGame
    if (pid > 0) QTRY_VERIFY_WITH_TIMEOUT(Gone(pid), Guard);
    QTest::qWait(100);
    QCOMPARE(faults.count(), 1);
    QCOMPARE(moves.count(), 0);
  }

  void quitAfterStartIsDeath_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("OK and its line end") << "quit";
    QTest::newRow("OK without a line end") << "quitnoend";
  }

  // An engine that answers START and exits at once has started: it died,
  // whether its exit shows before, with or after its OK. Several rounds, as
  // the order in which the two arrive varies.
  void quitAfterStartIsDeath() {
    QFETCH(QString, mode);
    for (int round = 0; round < 20; ++round) {
      TEngineClient client(Fake(mode));
      QSignalSpy faults(&client, &TEngineClient::Failed);
      client.NewGame();
      QVERIFY(Turn(client, {9, 9}));
      QVERIFY(faults.wait(Guard));
      QCOMPARE(faults.at(0).at(0).value<EngineFault>(), EngineFault::Died);
      QVERIFY(!client.Running());
      QVERIFY(!client.Pending());
    }
  }

  void lineOf64KiBIsTaken_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("CR LF") << "long:65536";
    QTest::newRow("LF") << "longlf:65536";
  }

  // The longest line taken, 64 KiB before its line end, passes as any other.
  void lineOf64KiBIsTaken() {
    QFETCH(QString, mode);
    TEngineClient client(Fake(mode));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    for (const Point cell : {Point{9, 9}, Point{5, 5}}) {
      QVERIFY(Turn(client, cell));
      QVERIFY(moves.wait(Guard));
    }
    QCOMPARE(MoveAt(moves, 1), (Point{0, 1}));
    QCOMPARE(faults.count(), 0);
  }

  void newGameAfterAFaultStartsAFreshEngine() {
    TEngineClient client(Fake("die"));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    QVERIFY(Turn(client, {9, 9}));
    QVERIFY(faults.wait(Guard));
    const qint64 first = client.ProcessId();
    QCOMPARE(first, 0);
    QVERIFY(Open(client));
    QVERIFY(client.Running());
    QVERIFY(client.ProcessId() > 0);
    // The same dying engine: it dies again at BEGIN, and says so once.
    QVERIFY(faults.wait(Guard));
    QCOMPARE(faults.count(), 2);
    QCOMPARE(Received().count("START 20\r"), 2);
    QCOMPARE(moves.count(), 0);
  }

  // A new game while the engine thinks: a fresh engine plays it, and the old
  // one's answer, given once it is let go, is never delivered.
  void newGameDropsThePendingMove() {
    TEngineClient client(Fake("hold"));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    const qint64 oldPid = client.ProcessId();
    QVERIFY(Turn(client, {0, 0}));  // the old engine would answer 0,1
    QTRY_VERIFY_WITH_TIMEOUT(Received().contains("TURN 0,0\r"), Guard);
    client.NewGame();  // while it thinks
    QVERIFY(!client.Pending());
    QVERIFY(Turn(client, {5, 5}));  // a fresh engine answers 0,0
    LetGo();
    QVERIFY(moves.wait(Guard));
    QTRY_VERIFY_WITH_TIMEOUT(Gone(oldPid), Guard);
    QCoreApplication::processEvents();
    QCOMPARE(moves.count(), 1);
    QCOMPARE(MoveAt(moves, 0), (Point{0, 0}));
    QVERIFY(client.ProcessId() != oldPid);
    QCOMPARE(faults.count(), 0);
  }

  void stopDropsThePendingMove() {
    TEngineClient client(Fake("hold"));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    const qint64 pid = client.ProcessId();
    QVERIFY(Turn(client, {0, 0}));
    QTRY_VERIFY_WITH_TIMEOUT(Received().contains("TURN 0,0\r"), Guard);
    client.Stop();
    QVERIFY(!client.Pending());
    LetGo();
    QTRY_VERIFY_WITH_TIMEOUT(Gone(pid), Guard);
    QCoreApplication::processEvents();
    QCOMPARE(moves.count(), 0);
    QCOMPARE(faults.count(), 0);
  }

  void engineWithoutRestartIsReplaced() {
    TEngineClient client(Fake("norestart"));
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    const qint64 first = client.ProcessId();
    QVERIFY(Turn(client, {9, 9}));
    QVERIFY(moves.wait(Guard));
    QVERIFY(Open(client));
    QVERIFY(moves.wait(Guard));
    QCOMPARE(MoveAt(moves, 1), (Point{0, 0}));
    QVERIFY(client.ProcessId() != first);
    QTRY_VERIFY_WITH_TIMEOUT(Gone(first), Guard);
    QCOMPARE(faults.count(), 0);
    // The first engine heard RESTART and END; the second one starts afresh.
    // Both write to one log, so the old END may land among the new lines.
    const QStringList all = Received();
    QVERIFY(all.indexOf("RESTART\r") < all.indexOf("END\r"));
    QCOMPARE(all.count("END\r"), 1);
    QCOMPARE(all.count("START 20\r"), 2);
    QStringList fresh = ReceivedFrom("START 20");
    fresh.removeAll("END");
    QCOMPARE(fresh,
             (QStringList{"START 20", "INFO rule 0", "INFO timeout_turn 1000",
                          "INFO timeout_match 1000000000", "INFO max_memory 268435456",
                          "INFO game_type 1", "ABOUT", "BEGIN"}));
  }

  void destructorEndsEveryEngine_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("obeysEnd");
    QTest::newRow("exits on END") << "good" << true;
    QTest::newRow("ignores END") << "silent" << false;
  }

  void destructorEndsEveryEngine() {
    QFETCH(QString, mode);
    QFETCH(bool, obeysEnd);
    auto client = std::make_unique<TEngineClient>(Fake(mode));
    client->NewGame();
    const qint64 pid = client->ProcessId();
    QVERIFY(Turn(*client, {9, 9}));
    QTRY_VERIFY_WITH_TIMEOUT(Received().contains("TURN 9,9\r"), Guard);
    QElapsedTimer clock;
    clock.start();
    client.reset();
    // Gone at once, with no event loop run: neither running nor a zombie.
    QVERIFY(Gone(pid));
    QVERIFY(Received().contains("END\r"));
    // One that obeys ended by itself; the other was killed after its second.
    QCOMPARE(QFile::exists(log_ + ".ended"), obeysEnd);
    if (!obeysEnd) QVERIFY(clock.elapsed() >= 950);
  }

  void faultTexts() {
    const QList<EngineFault> kinds = {EngineFault::CannotStart, EngineFault::StartRefused,
                                      EngineFault::EngineError, EngineFault::Garbage,
                                      EngineFault::InvalidMove, EngineFault::Timeout,
                                      EngineFault::Died, EngineFault::LostCommand};
    QSet<QString> texts;
    for (EngineFault kind : kinds) texts.insert(tavrin::FaultText(kind, {}));
    QCOMPARE(texts.size(), kinds.size());  // each kind says something of its own
    QCOMPARE(tavrin::FaultText(EngineFault::CannotStart, {}), QString("引擎无法启动"));
    QCOMPARE(tavrin::FaultText(EngineFault::InvalidMove, "J11"), QString("引擎下了无效的一步：J11"));
    QCOMPARE(tavrin::FaultText(EngineFault::InvalidMove, "20,3（棋盘外）"),
             QString("引擎下了无效的一步：20,3（棋盘外）"));
    QCOMPARE(tavrin::FaultText(EngineFault::Died, "  "), QString("引擎意外退出"));
    const QString longText = tavrin::FaultText(EngineFault::Garbage, QString(1000, 'a'));
    QVERIFY(longText.size() < 300);
    QVERIFY(longText.endsWith(QString("…")));
  }

  // pbrain-tavrin as a real engine: a few moves, then positions it must
  // finish from either side.
  void playsAgainstPbrainTavrin() {
    TEngineClient client({PBRAIN_TAVRIN_PATH, {"--seed", "3"}, 1000});
    QSignalSpy moves(&client, &TEngineClient::MoveReady);
    QSignalSpy faults(&client, &TEngineClient::Failed);
    client.NewGame();
    const qint64 pid = client.ProcessId();
    const QList<Point> wanted = {{9, 9}, {10, 10}, {8, 8}, {11, 11}, {9, 10}, {12, 3}};
    int played = 0;
    for (const Point cell : wanted) {
      if (client.Board()[cell.X][cell.Y] != CellEmpty) continue;
      const BoardGrid before = client.Board();
      QVERIFY(Turn(client, cell));
      QVERIFY(moves.wait(Guard));
      const Point reply = MoveAt(moves, moves.count() - 1);
      QVERIFY(tavrin::OnBoard(reply));
      QCOMPARE(before[reply.X][reply.Y], CellEmpty);
      QVERIFY(!(reply == cell));
      QCOMPARE(client.Board()[reply.X][reply.Y], CellWhite);
      ++played;
    }
    QVERIFY(played >= 4);

    QVERIFY(Open(client));  // RESTART, then BEGIN
    QVERIFY(moves.wait(Guard));
    QCOMPARE(client.ProcessId(), pid);

    BoardGrid board{};
    for (int x = 5; x <= 8; ++x) {
      board[x][5] = CellWhite;  // an open four of white
      board[x - 1][7] = CellBlack;
    }
    board[15][15] = CellBlack;
    QVERIFY(client.RequestMove(board, CellWhite));
    QVERIFY(moves.wait(Guard));
    Point win = MoveAt(moves, moves.count() - 1);
    QVERIFY2(win == (Point{4, 5}) || win == (Point{9, 5}), QTest::toString(win));

    // The same position with black to move: black's four on row 7 is the
    // engine's own now.
    QVERIFY(client.RequestMove(board, CellBlack));
    QVERIFY(moves.wait(Guard));
    win = MoveAt(moves, moves.count() - 1);
    QVERIFY2(win == (Point{3, 7}) || win == (Point{8, 7}), QTest::toString(win));
    QCOMPARE(faults.count(), 0);

    client.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(Gone(pid), Guard);
  }
};

QTEST_GUILESS_MAIN(TestEngineClient)
#include "tst_engine_client.moc"
