// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Whole automatic games between two engine processes through the match, as
// the window plays them, without a window: every game to its end, no fault.
// TAVRIN_AUTO_GAMES sets how many games each engine plays (3 unless set);
// TAVRIN_AUTO_ENGINE names one more engine to play them, at TAVRIN_AUTO_TURN
// milliseconds a move (1000 unless set), for trying an outside engine.
// Beside them, the rules an engine player is told reaching its engine.
#include <QtTest>

#include <vector>

#include "client/engine_client.h"
#include "client/engine_player.h"
#include "match/match.h"

using namespace tavrin;

namespace {

class TEndListener final : public TMatchListener {
 public:
  bool Ended = false;
  bool Decided = false;
  QString Fault;
  void DrawBoard() override {}
  void StopBlinkTimer() override {}
  void ShowMessage(const TMessage&) override {}
  void GameEnded(bool decided) override {
    Ended = true;
    Decided = decided;
  }
  // The message's id and the player's words, if any.
  void PlayerFault(const TMessage& why) override {
    Fault = QStringLiteral("message %1: %2").arg(static_cast<int>(why.Id)).arg(QString::fromStdString(why.Arg));
  }
};

// The answers a player gives, in order.
class TAnswers final : public TPlayerListener {
 public:
  std::vector<std::pair<int, Point>> Moves;
  QStringList Faults;
  void MoveChosen(int requestId, Point cell) override { Moves.emplace_back(requestId, cell); }
  void PlayerFailed(int, const std::string& text) override { Faults << QString::fromStdString(text); }
};

int Games() {
  const int wanted = qEnvironmentVariableIntValue("TAVRIN_AUTO_GAMES");
  return wanted > 0 ? wanted : 3;
}

}  // namespace

class TestEngineMatch : public QObject {
  Q_OBJECT

 private slots:
  // pbrain-tavrin answers within a millisecond. The fake loses the first word
  // of every command that follows its reply, as a strong engine still busy
  // for a moment after its move does when the other side answers at once:
  // each such command goes out once more.
  void automaticGamesRunToTheirEnd_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("pbrain-tavrin") << QStringLiteral(PBRAIN_TAVRIN_PATH)
                                   << QStringList{QStringLiteral("--seed"), QStringLiteral("5")};
    QTest::newRow("hasty fake") << QStringLiteral(FAKE_ENGINE_PATH)
                                << QStringList{QStringLiteral("hasty:0")};
    if (qEnvironmentVariableIsSet("TAVRIN_AUTO_ENGINE"))
      QTest::newRow("outside") << qEnvironmentVariable("TAVRIN_AUTO_ENGINE") << QStringList{};
  }
  void automaticGamesRunToTheirEnd() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const int turn = qEnvironmentVariableIntValue("TAVRIN_AUTO_TURN");
    TPlayers players = MakeEnginePlayers({program, arguments, turn > 0 ? turn : 1000});
    TEndListener view;
    TSeededRandom random(7);
    TMatch match(view, random, *players.White, *players.Black);
    match.Begin();
    for (int game = 0; game < Games(); ++game) {
      view = TEndListener();
      match.NewGame(TGameKind::Automatic);
      QTRY_VERIFY_WITH_TIMEOUT(view.Ended || !view.Fault.isEmpty(), 60000);
      QVERIFY2(view.Fault.isEmpty(), qPrintable(QStringLiteral("game %1: %2").arg(game).arg(view.Fault)));
      QVERIFY(match.Game().GameOver);
      QCOMPARE(view.Decided, FindFive(match.Game().Board).has_value());
      const auto& moves = match.History().Moves();
      for (std::size_t i = 0; i < moves.size(); ++i)
        QCOMPARE(moves[i].Code, i % 2 == 0 ? CellBlack : CellWhite);
    }
  }

  // Automatic games of pbrain-tavrin against itself on 15 lines through the
  // match, which tells both engines the rule: every stone on the 15 lines,
  // no fault, no forbidden move of black, and a game decided exactly when
  // its last stone wins under the rule.
  void automaticGamesUnderTheTournamentRules_data() {
    QTest::addColumn<int>("rule");
    QTest::newRow("standard") << RuleCode(TRule::Standard);
    QTest::newRow("renju") << RuleCode(TRule::Renju);
  }
  void automaticGamesUnderTheTournamentRules() {
    QFETCH(int, rule);
    const TGameRules rules{*RuleOfCode(rule), 15};
    TPlayers players = MakeEnginePlayers({PBRAIN_TAVRIN_PATH, {QStringLiteral("--seed"), QStringLiteral("5")}, 1000});
    TEndListener view;
    TSeededRandom random(7);
    TMatch match(view, random, *players.White, *players.Black);
    match.SetRules(rules);
    match.Begin();
    for (int game = 0; game < Games(); ++game) {
      view = TEndListener();
      match.NewGame(TGameKind::Automatic);
      QTRY_VERIFY_WITH_TIMEOUT(view.Ended || !view.Fault.isEmpty(), 60000);
      QVERIFY2(view.Fault.isEmpty(), qPrintable(QStringLiteral("game %1: %2").arg(game).arg(view.Fault)));
      QCOMPARE(match.Rules(), rules);
      QCOMPARE(match.LostByForbidden(), TForbidden::None);
      const auto& moves = match.History().Moves();
      QVERIFY(!moves.empty());
      for (std::size_t i = 0; i < moves.size(); ++i) {
        QVERIFY(OnBoardOfSize(moves[i].Cell, 15));
        QCOMPARE(moves[i].Code, i % 2 == 0 ? CellBlack : CellWhite);
      }
      const TMove& last = moves.back();
      QCOMPARE(view.Decided,
               JudgeMove(match.Game().Board, 15, rules.Rule, last.Cell, last.Code).Result == TMoveResult::Win);
    }
  }

  // The rules a player is told reach its engine with the next game: its
  // process, running under freestyle on 20 lines since Prepare, is replaced
  // by one started on 15 lines under renju, whose replies are checked
  // against 15 lines.
  void playerTellsItsEngineTheRules() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath("received.log");
    TEnginePlayer player({FAKE_ENGINE_PATH, {QStringLiteral("offboard:15,3"), log}, 1000});
    TAnswers answers;
    player.SetListener(&answers);
    player.Prepare();
    const qint64 first = player.Client().ProcessId();
    const auto received = [&log] {
      QFile file(log);
      if (!file.open(QIODevice::ReadOnly)) return QStringList{};
      QStringList lines = QString::fromUtf8(file.readAll()).remove('\r').split('\n', Qt::SkipEmptyParts);
      lines.removeIf([](const QString& line) {
        return !line.startsWith("START") && !line.startsWith("INFO rule") && line != "BEGIN" && line != "ABOUT";
      });
      return lines;
    };
    // Its settings taken.
    QTRY_VERIFY_WITH_TIMEOUT(received().contains("ABOUT"), 30000);

    player.SetRules({TRule::Renju, 15});
    player.StartGame();
    QVERIFY(player.Client().ProcessId() != first);
    player.RequestMove(1, BoardGrid{}, CellBlack);
    QTRY_VERIFY_WITH_TIMEOUT(!answers.Faults.isEmpty(), 30000);
    QCOMPARE(answers.Faults, QStringList{QStringLiteral("引擎下了无效的一步：15,3（棋盘外）")});
    QVERIFY(answers.Moves.empty());
    QCOMPARE(received(),
             (QStringList{"START 20", "INFO rule 0", "ABOUT", "START 15", "INFO rule 4", "ABOUT", "BEGIN"}));
  }
};

QTEST_GUILESS_MAIN(TestEngineMatch)
#include "tst_engine_match.moc"
