#pragma once

namespace Backend {

// The whole of quindle-server. Gives the exit status.
int Main(int argc, char** argv);

}  // namespace Backend
