// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// Measures what an engine's output costs the client in memory: starts the
// engine through TEngineClient, plays one stone, waits for the reply or a
// fault, then keeps the event loop running for two more seconds, past the
// moment a failed engine is killed, so that whatever the client still reads
// from it counts too. Prints the outcome and the peak resident set.
//
//   client_memory ENGINE [ARGUMENTS...]
//
// For a line of 200 MiB without a line end:
//   /usr/bin/time -v build/bench/client_memory build/client/tests/fake_engine flood:200
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "client/engine_client.h"

using namespace tavrin;

namespace {

// The peak resident set so far, from the kernel's VmHWM line, in KiB.
long PeakResidentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  if (arguments.isEmpty()) {
    std::fprintf(stderr, "usage: client_memory ENGINE [ARGUMENTS...]\n");
    return 2;
  }
  const QString program = arguments.takeFirst();
  std::printf("peak resident before the engine: %ld KiB\n", PeakResidentKiB());

  TEngineClient client({program, arguments, 1000});
  const auto finish = [&] { QTimer::singleShot(2000, &app, &QCoreApplication::quit); };
  QObject::connect(&client, &TEngineClient::MoveReady, [&](Point cell) {
    std::printf("move: %d,%d\n", cell.X, cell.Y);
    finish();
  });
  QObject::connect(&client, &TEngineClient::Failed, [&](EngineFault kind, const QString& words) {
    std::printf("fault: %s\n", qPrintable(FaultText(kind, words.left(40))));
    finish();
  });
  client.NewGame();
  tavrin::BoardGrid board{};
  board[9][9] = tavrin::CellBlack;
  client.RequestMove(board, tavrin::CellWhite);
  app.exec();
  std::printf("peak resident: %ld KiB\n", PeakResidentKiB());
  return 0;
}
