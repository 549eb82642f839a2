#pragma once

#include <memory>
#include <string>

struct MHD_Daemon;

namespace Backend {

class Server;

// Serves a server over HTTP, from threads of its own, until it is destroyed. It listens on the
// loopback address only, because the wire contract has no authentication.
class HttpListener {
 public:
  // Port 0 takes any free one. Throws when the port cannot be had.
  HttpListener(Server& server, int port);
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  // Such as "http://127.0.0.1:8080".
  const std::string& origin() const { return origin_; }
  int port() const { return port_; }

 private:
  class Exchange;

  Server& server_;
  std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
  int port_ = 0;
  std::string origin_;
};

}  // namespace Backend
