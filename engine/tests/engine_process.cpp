// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "engine/tests/engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <vector>

// Runs the pbrain-tavrin executable as a child process with its standard streams on pipes, in two
// ways. TEngineProcess keeps one child for a dialogue: Send writes to its stdin, Fill appends its
// output to buffer_, and ReadLine and ReadToEnd take text from that buffer, so bytes read beyond
// one line wait for the next call. RunEngineOnce hands over the whole input before the start, then
// collects stdout, stderr and the way the child ended. The pipes are close-on-exec, so the child
// keeps just the ends placed on its standard descriptors.
extern char** environ;

namespace tavrin::testing {

namespace {

// Guards against a hang, never a measure: a busy machine only makes the
// tests slower.
constexpr int ReplyTimeoutMs = 60000;
constexpr auto ExitTimeout = std::chrono::seconds(60);

// The -1 makes a second call harmless: the destructor may follow CloseInput.
void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// End of file comes once no process holds the writing end, so the caller must close its own copy
// first.
std::string ReadAll(int fd) {
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace

TEngineProcess::TEngineProcess(const std::vector<std::string>& arguments) {
  // A write to an engine that has already exited must fail, not kill the test.
  std::signal(SIGPIPE, SIG_IGN);

  int input[2];
  int output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe2 failed");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicate does not carry the close-on-exec flag, so it survives the exec while the
  // original ends close.
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  std::vector<std::string> words = {PBRAIN_TAVRIN_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of `words`, which must stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int spawned = posix_spawn(&pid_, words[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With output[1] still open here, the reads would never see the end of the engine's output.
  close(input[0]);
  close(output[1]);
  toEngine_ = input[1];
  fromEngine_ = output[0];
  if (spawned != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + std::string(PBRAIN_TAVRIN_PATH));
  }
}

TEngineProcess::~TEngineProcess() {
  CloseFd(toEngine_);
  CloseFd(fromEngine_);
  // WaitExit resets pid_ once the child is reaped, so no signal goes to an id that may since
  // belong to another process.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

// A pipe may take part of the bytes, hence the loop; after CloseInput this does nothing.
void TEngineProcess::Send(std::string_view bytes) {
  while (!bytes.empty() && toEngine_ >= 0) {
    const ssize_t n = write(toEngine_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the engine is gone; the reads will tell
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void TEngineProcess::SendLines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\r\n";
  Send(all);
}

bool TEngineProcess::Fill() {
  if (fromEngine_ < 0) return false;
  pollfd ready{fromEngine_, POLLIN, 0};
  int polled;
  do {
    polled = poll(&ready, 1, ReplyTimeoutMs);
  } while (polled < 0 && errno == EINTR);
  // A closed pipe also wakes poll; the read below then returns 0, which tells the end of output.
  if (polled <= 0) return false;
  char chunk[4096];
  const ssize_t n = read(fromEngine_, chunk, sizeof chunk);
  if (n <= 0) return false;
  buffer_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

// With "OK\n8,9\n" buffered, this returns "OK" and leaves "8,9\n" for the next call, which then
// needs no read. A tail without '\n' stays for ReadToEnd.
std::optional<std::string> TEngineProcess::ReadLine() {
  for (;;) {
    const std::size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    if (!Fill()) return std::nullopt;
  }
}

std::string TEngineProcess::Ask(std::string_view line) {
  SendLine(line);
  return ReadLine().value_or("<no reply>");
}

std::string TEngineProcess::ReadToEnd() {
  while (Fill()) {
  }
  std::string rest;
  rest.swap(buffer_);
  return rest;
}

void TEngineProcess::CloseInput() { CloseFd(toEngine_); }

// waitpid has no time limit, so this asks every 5 ms without blocking; 0 means the child still
// runs.
int TEngineProcess::WaitExit() {
  if (pid_ <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + ExitTimeout;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (done < 0 && errno != EINTR) return -1;
    if (std::chrono::steady_clock::now() > deadline) return -1;  // the destructor kills it
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TRunResult RunEngineOnce(const std::vector<std::string>& args, std::string_view input,
                         TOutput output, bool defaultSigpipe) {
  std::signal(SIGPIPE, SIG_IGN);
  int in[2];
  int out[2] = {-1, -1};
  int err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe2 failed");
  // The whole input fits in the pipe, so it is written before the engine
  // starts and nothing can block.
  if (input.size() > 32768) throw std::invalid_argument("input too long for one run");
  if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
    throw std::runtime_error("cannot write the input");
  // Closing the last writing end lets the engine meet the end of input after these bytes.
  CloseFd(in[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  switch (output) {
    case TOutput::Pipe:
    case TOutput::ReaderGone:
      posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
      break;
    case TOutput::FullDevice:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case TOutput::Closed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
  }
  // The engine's first write then finds no reader. CloseFd leaves -1 here, which skips the reading
  // of Out below.
  if (output == TOutput::ReaderGone) CloseFd(out[0]);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored signal stays ignored across exec, so the child would inherit SIG_IGN and see its
  // write fail; the reset lets SIGPIPE end it instead. The signal set takes effect through the
  // flag.
  if (defaultSigpipe) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  }

  std::vector<std::string> words = {PBRAIN_TAVRIN_PATH};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, PBRAIN_TAVRIN_PATH, &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  CloseFd(in[0]);
  CloseFd(out[1]);
  CloseFd(err[1]);
  if (spawned != 0) {
    CloseFd(out[0]);
    CloseFd(err[0]);
    throw std::runtime_error("cannot start " + std::string(PBRAIN_TAVRIN_PATH));
  }

  TRunResult result;
  // The streams are read in turn, so what the engine writes to stderr before its stdout ends must
  // fit in the pipe.
  if (out[0] >= 0) result.Out = ReadAll(out[0]);
  result.Err = ReadAll(err[0]);
  CloseFd(out[0]);
  CloseFd(err[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // An exit sets ExitCode and leaves Signal at 0; a fatal signal sets Signal and leaves ExitCode
  // at -1.
  if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.Signal = WTERMSIG(status);
  return result;
}

}  // namespace tavrin::testing
