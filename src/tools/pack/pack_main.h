#pragma once

namespace Pack {

// The whole of quindle-pack; gives its exit status.
int Main(int argc, char** argv);

}  // namespace Pack
