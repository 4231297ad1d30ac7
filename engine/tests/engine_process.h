// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The real pbrain-tavrin executable, started with its stdin and stdout on
// pipes, for tests that talk to it the way a tournament manager does.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::testing {

class TEngineProcess {
 public:
  // Starts the engine with `arguments`: by default a fixed seed, so that a
  // reply no rule forces is still the same on every run.
  explicit TEngineProcess(const std::vector<std::string>& arguments = {"--seed", "1"});
  ~TEngineProcess();
  TEngineProcess(const TEngineProcess&) = delete;
  TEngineProcess& operator=(const TEngineProcess&) = delete;

  // Writes the bytes as they are.
  void Send(std::string_view bytes);
  // Writes one line with a CR LF end, the way managers send them.
  void SendLine(std::string_view line) { Send(std::string(line) + "\r\n"); }
  void SendLines(const std::vector<std::string>& lines);

  // The next output line without its '\n', or nothing when the output ends or
  // no full line arrives within a minute (a guard against a hang).
  std::optional<std::string> ReadLine();
  // Sends the line and reads one reply line ("<no reply>" when none comes).
  std::string Ask(std::string_view line);
  // Everything the engine writes until it closes its output.
  std::string ReadToEnd();

  // Closes the engine's stdin, as at the end of a manager's session.
  void CloseInput();
  // Waits for the engine to exit: its exit code, or -1 when it was killed
  // by a signal or did not end within a minute (a guard against a hang).
  int WaitExit();

 private:
  bool Fill();  // reads more output into buffer_; false on end or timeout

  pid_t pid_ = -1;
  int toEngine_ = -1;
  int fromEngine_ = -1;
  std::string buffer_;
};

// Where a one-shot run sends the engine's standard output.
enum class TOutput {
  Pipe,        // a pipe, read back into TRunResult::Out
  FullDevice,  // /dev/full: every write fails
  Closed,      // no standard output at all
  ReaderGone,  // a pipe whose reading end is closed before the engine runs
};

// How a one-shot run ended.
struct TRunResult {
  int ExitCode = -1;  // -1 when the engine was ended by a signal
  int Signal = 0;     // the signal that ended it, else 0
  std::string Out;
  std::string Err;
};

// Runs pbrain-tavrin once with the arguments, hands it all of `input` and
// closes its stdin, and waits for it to end. `defaultSigpipe` starts it with
// SIGPIPE's default action, as a manager that does not ignore the signal
// would; otherwise it inherits this process's ignored SIGPIPE.
TRunResult RunEngineOnce(const std::vector<std::string>& args, std::string_view input,
                         TOutput output = TOutput::Pipe, bool defaultSigpipe = true);

}  // namespace tavrin::testing
