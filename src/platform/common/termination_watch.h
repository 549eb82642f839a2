#pragma once

#include <chrono>

namespace Platform {

// Lets a request to end the process (TERM, INT or HUP) end it promptly, even while the frame loop
// is busy with one long piece of work. The request first asks the game to quit, as closing its
// window does, so that it saves on its way out; a process still running a grace time later is
// ended at once, which its data survives as it survives a kill. Without this, the window's own
// handler only queued the request, and a busy frame left it unheard for as long as it lasted.
//
// Start it first thing in main: the threads made before it would keep taking these signals.
void WatchForTermination(std::chrono::milliseconds grace);

// Whether such a request has come. The frame loop asks once a frame.
bool TerminationAsked();

}  // namespace Platform
