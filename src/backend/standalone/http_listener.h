#pragma once

namespace Backend {

class Server;

// Serves over HTTP until the process is ended, and prints the address once it is listening. Port 0
// takes any free one. It listens on the loopback address only, because the wire contract has no
// authentication. Throws when the port cannot be had.
void Listen(Server& server, int port);

}  // namespace Backend
