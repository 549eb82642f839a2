#include "platform/common/termination_watch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kGrace = 200ms;
constexpr auto kPatience = 10s;

// What the window does with the signals: it only queues a request, which a busy frame never reads.
void QueueQuit(int) {}

// A child as the game is, with the window's handler and the watch, that signals through the pipe
// once it is ready and then either works without end or quits when asked. Returns its exit status,
// or -1 when it outlasted our patience.
int StatusAfterTerm(bool busy) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGTERM, QueueQuit);
    WatchForTermination(kGrace);
    (void)write(ready[1], "r", 1);
    while (busy || !TerminationAsked()) std::this_thread::sleep_for(1ms);
    _exit(0);
  }
  char byte = 0;
  (void)read(ready[0], &byte, 1);
  kill(child, SIGTERM);
  int status = 0;
  for (auto waited = 0ms; waited < kPatience; waited += 10ms) {
    if (waitpid(child, &status, WNOHANG) == child) return WEXITSTATUS(status);
    std::this_thread::sleep_for(10ms);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

TEST(TerminationWatchTest, AGameThatQuitsWhenAskedEndsAsItWould) {
  EXPECT_EQ(StatusAfterTerm(false), 0);
}

TEST(TerminationWatchTest, ABusyGameIsEndedOnceTheGraceTimeIsOver) {
  EXPECT_EQ(StatusAfterTerm(true), 128 + SIGTERM);
}

}  // namespace
}  // namespace Platform
