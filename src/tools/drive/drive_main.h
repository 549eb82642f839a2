#pragma once

namespace Drive {

// The whole of quindle-drive; gives its exit status.
int Main(int argc, char** argv);

}  // namespace Drive
