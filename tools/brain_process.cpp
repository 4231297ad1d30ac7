// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "tools/brain_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "protocol/protocol.h"

extern char** environ;

namespace tavrin {

namespace {

// Of a line too long to keep, the bytes shown.
constexpr std::size_t TooLongShown = 80;

}  // namespace

TBrainProcess::TBrainProcess(const std::string& commandLine) {
  // A write to an engine that has died must fail, not end the runner.
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> words;
  std::istringstream split(commandLine);
  for (std::string word; split >> word;) words.push_back(word);
  if (words.empty()) return;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // Close-on-exec: the engines of other games running at the same time must
  // not hold these pipes open.
  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0) return;
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  // The engine gets SIGPIPE's default action back, as from any manager.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const int spawned = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  close(output[1]);
  toEngine_ = input[1];
  fromEngine_ = output[0];
  if (spawned != 0) pid_ = -1;  // its reads find the output closed
}

TBrainProcess::~TBrainProcess() {
  Send({protocol::CommandLine(protocol::TCommandKind::End)});
  if (toEngine_ >= 0) close(toEngine_);
  // The output closes when the engine exits; whatever it still says is
  // read and dropped.
  const TClock::time_point deadline = TClock::now() + std::chrono::milliseconds(ExitGraceMs);
  std::string line;
  while (ReadLine(line, deadline) == TRead::Line) {
  }
  if (fromEngine_ >= 0) close(fromEngine_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void TBrainProcess::Send(const std::vector<std::string>& lines) {
  const std::string text = protocol::Joined(lines);
  std::string_view rest = text;
  while (!rest.empty() && toEngine_ >= 0) {
    const ssize_t n = write(toEngine_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
}

TBrainProcess::TRead TBrainProcess::ReadLine(std::string& line, TClock::time_point deadline) {
  for (;;) {
    const std::string_view rest = reader_.Take(unread_);
    unread_.erase(0, unread_.size() - rest.size());
    if (std::optional<protocol::TLine> read = reader_.Next()) {
      line = std::move(read->Text);
      if (read->TooLong) line = line.substr(0, TooLongShown) + "...";
      return TRead::Line;
    }
    if (fromEngine_ < 0 || pid_ < 0) return TRead::Closed;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now()).count();
    if (left <= 0) return TRead::Late;
    pollfd ready{fromEngine_, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left));
    if (polled < 0 && errno != EINTR) return TRead::Closed;
    if (polled <= 0) continue;  // the deadline is checked above
    char chunk[4096];
    const ssize_t n = read(fromEngine_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return TRead::Closed;
    unread_.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace tavrin
