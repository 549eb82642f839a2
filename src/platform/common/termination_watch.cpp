#include "platform/common/termination_watch.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace Platform {
namespace {

// The shell's convention for a process ended by a signal.
constexpr int kSignalledStatus = 128;

std::atomic<bool> asked = false;

sigset_t TerminationSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
  return signals;
}

}  // namespace

void WatchForTermination(std::chrono::milliseconds grace) {
  const sigset_t signals = TerminationSignals();
  // Every thread started from here on inherits the block, so only the watch hears them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([signals, grace] {
    int signal = 0;
    while (sigwait(&signals, &signal) != 0) {
    }
    asked = true;
    std::this_thread::sleep_for(grace);
    _exit(kSignalledStatus + signal);
  }).detach();
}

bool TerminationAsked() { return asked; }

}  // namespace Platform
