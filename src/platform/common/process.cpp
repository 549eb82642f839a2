/*
 * Runs other programs without a shell, either waiting for their output and result or leaving them
 * to run on. Both ways start the child through Spawn; RunProgram hands it a pipe, reads that to
 * its end and then waits, while StartProgram leaves the waiting to a detached thread.
 */
#include "platform/common/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <fmt/format.h>

namespace Platform {
namespace {

// No descriptor is negative, so this cannot be mistaken for one.
constexpr int kOwnOutput = -1;

// The command must hold at least the program's name. `child` is meaningful only when the result is
// a success.
Status Spawn(const CommandLine& command, int output, pid_t& child) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // The argument list ends at a null pointer, not at a count.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output != kOwnOutput) {
    // The duplicates stay open in the new program, while the pipe's own ends, opened with
    // O_CLOEXEC, close there.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
  }
  // The game blocks the signals that end it, to hear them on one thread; the child must not.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  // Without this flag the empty mask above would be ignored.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  // The error number is the return value; errno is not used.
  const int error =
      posix_spawnp(&child, arguments[0], &actions, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) return Status::Ok();
  return Status::Failure(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));
}

// The end comes when no process holds the writing end any more. An interrupted read is tried
// again; another error ends the text with what has arrived.
std::string ReadToEnd(int input) {
  std::string text;
  std::array<char, 4096> block;
  while (true) {
    const ssize_t count = read(input, block.data(), block.size());
    if (count > 0) text.append(block.data(), static_cast<size_t>(count));
    if (count == 0 || (count < 0 && errno != EINTR)) return text;
  }
}

// True only for an exit with status 0; a child ended by a signal counts as failed.
bool EndsWell(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

ProgramResult RunProgram(const CommandLine& command) {
  std::array<int, 2> ends;
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return {.output = std::strerror(errno)};
  const auto [reading, writing] = ends;
  pid_t child = 0;
  const Status started = Spawn(command, writing, child);
  // While the parent held this end open, ReadToEnd would never see the end of the output.
  close(writing);
  // Reading comes before waiting: a child that fills the pipe blocks until someone reads, and
  // would never exit.
  std::string output = started ? ReadToEnd(reading) : started.error();
  close(reading);
  return {started && EndsWell(child), std::move(output)};
}

Status StartProgram(const CommandLine& command) {
  pid_t child = 0;
  Status started = Spawn(command, kOwnOutput, child);
  // Someone has to wait for the child, or it lingers as a zombie.
  if (started) std::thread(EndsWell, child).detach();
  return started;
}

}  // namespace Platform
