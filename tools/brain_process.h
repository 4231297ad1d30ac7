// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// An outside engine as the match runner drives it: a child process with its
// stdin and stdout on pipes, one command a line. Every wait has a deadline,
// so an engine that hangs can only lose its game, never stop the runner.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "protocol/line_reader.h"

namespace tavrin {

using TClock = std::chrono::steady_clock;

class TBrainProcess {
 public:
  // Starts the command line: a program (looked up on PATH) and its
  // arguments, split on spaces, no shell. Its stderr is the runner's.
  explicit TBrainProcess(const std::string& commandLine);
  // Asks the engine to end, grants it `ExitGraceMs`, then kills it.
  ~TBrainProcess();
  TBrainProcess(const TBrainProcess&) = delete;
  TBrainProcess& operator=(const TBrainProcess&) = delete;

  static constexpr int ExitGraceMs = 1000;

  // Sends the lines, each ended with CR LF, in one write. A write to an
  // engine that is gone is dropped: the next read tells.
  void Send(const std::vector<std::string>& lines);

  enum class TRead { Line, Closed, Late };
  // The next line (without its line end) within the deadline; Closed when
  // the engine has closed its output (exited or crashed) or never started.
  // A line longer than the protocol's limit comes as its first bytes and
  // "...", and is never kept whole.
  TRead ReadLine(std::string& line, TClock::time_point deadline);

 private:
  pid_t pid_ = -1;
  int toEngine_ = -1;
  int fromEngine_ = -1;
  protocol::TLineReader reader_;
  std::string unread_;  // read from the engine, not yet through reader_
};

}  // namespace tavrin
