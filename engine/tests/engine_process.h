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
  TEngineProcess();
  ~TEngineProcess();
  TEngineProcess(const TEngineProcess&) = delete;
  TEngineProcess& operator=(const TEngineProcess&) = delete;

  // Writes the bytes as they are.
  void Send(std::string_view bytes);
  // Writes one line with a CR LF end, the way managers send them.
  void SendLine(std::string_view line) { Send(std::string(line) + "\r\n"); }
  void SendLines(const std::vector<std::string>& lines);

  // The next output line without its '\n', or nothing when the output ends or
  // no full line arrives within a few seconds.
  std::optional<std::string> ReadLine();
  // Sends the line and reads one reply line ("<no reply>" when none comes).
  std::string Ask(std::string_view line);
  // Everything the engine writes until it closes its output.
  std::string ReadToEnd();

  // Closes the engine's stdin, as at the end of a manager's session.
  void CloseInput();
  // Waits for the engine to exit: its exit code, or -1 when it was killed
  // by a signal or did not end within a few seconds.
  int WaitExit();

 private:
  bool Fill();  // reads more output into buffer_; false on end or timeout

  pid_t pid_ = -1;
  int toEngine_ = -1;
  int fromEngine_ = -1;
  std::string buffer_;
};

}  // namespace tavrin::testing
