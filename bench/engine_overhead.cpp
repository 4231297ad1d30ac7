// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Measures what talking to an engine costs per move: plays games against
// pbrain-tavrin through TEngineClient and times a TURN to MoveReady,
// next to the same rules run in this process on the same positions.
//
//   engine_overhead [MOVES] [ENGINE]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "computer/computer_move.h"
#include "client/engine_client.h"
#include "game/rules.h"
#include "game/random.h"

using namespace tavrin;

namespace {

double Percentile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int wanted = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
  const QString engine = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(PBRAIN_TAVRIN_PATH);

  TEngineClient client({engine, {}, 1000});
  bool failed = false;
  QObject::connect(&client, &TEngineClient::Failed, [&](EngineFault kind, const QString& words) {
    std::fprintf(stderr, "engine fault: %s\n", qPrintable(FaultText(kind, words)));
    failed = true;
  });

  std::mt19937 pick(12345);
  TClockRandom random;
  std::vector<double> protocolMs;
  std::vector<double> inProcessMs;
  bool warm = false;

  while (static_cast<int>(protocolMs.size()) < wanted && !failed) {
    client.NewGame();
    for (int turn = 0; turn < 40 && static_cast<int>(protocolMs.size()) < wanted; ++turn) {
      // A human stone on a random empty cell near the middle.
      std::vector<Point> empty;
      ForEachCell([&](int x, int y) {
        if (client.Board()[x][y] == CellEmpty && x >= 4 && x < 16 && y >= 4 && y < 16)
          empty.push_back({x, y});
      });
      if (empty.empty()) break;
      const Point human = empty[std::uniform_int_distribution<std::size_t>(0, empty.size() - 1)(pick)];
      BoardGrid afterHuman = client.Board();
      afterHuman[human.X][human.Y] = CellBlack;
      if (FindFive(afterHuman)) break;

      QEventLoop wait;
      bool answered = false;
      const auto done = QObject::connect(&client, &TEngineClient::MoveReady, [&] {
        answered = true;
        wait.quit();
      });
      const auto fault = QObject::connect(&client, &TEngineClient::Failed, &wait, &QEventLoop::quit);
      QElapsedTimer clock;
      clock.start();
      if (!client.RequestMove(afterHuman, CellWhite)) break;  // TURN
      if (!answered) wait.exec();
      const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      QObject::disconnect(done);
      QObject::disconnect(fault);
      if (!answered) break;
      // The first reply waits for the engine's start as well: not timed.
      if (!warm) {
        warm = true;
        continue;
      }
      protocolMs.push_back(elapsed);

      // The same rules on the same position, in this process.
      clock.restart();
      ComputerMove(afterHuman, CellWhite, random);
      inProcessMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);

      if (FindFive(client.Board())) break;
    }
  }
  client.Stop();
  if (protocolMs.empty()) return 1;
  std::printf("moves timed: %zu\n", protocolMs.size());
  std::printf("TURN to MoveReady: median %.3f ms, p90 %.3f ms, max %.3f ms\n",
              Percentile(protocolMs, 0.5), Percentile(protocolMs, 0.9),
              Percentile(protocolMs, 1.0));
  std::printf("the rules in process:    median %.3f ms, p90 %.3f ms\n",
              Percentile(inProcessMs, 0.5), Percentile(inProcessMs, 0.9));
  return failed ? 1 : 0;
}
