#include "backend/standalone/http_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <list>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "backend/server.h"
#include "backend/standalone/http_request_reader.h"

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;

// One thread waits on every connection at once, so a client that stalls or trickles holds nothing
// but its own place. These bound how long and how many places it can hold. Every request of the
// game arrives whole in far less than the deadline, and it keeps a handful of connections at most.
constexpr auto kReadDeadline = std::chrono::seconds(10);
constexpr auto kWriteDeadline = std::chrono::seconds(10);
constexpr size_t kMostConnections = 64;
constexpr std::ptrdiff_t kMostPerClient = 32;
constexpr int kBacklog = 64;
constexpr size_t kReadChunk = size_t{64} << 10;
constexpr int kInternalError = 500;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// A socket that is closed with its owner.
class Socket {
 public:
  explicit Socket(int descriptor) : descriptor_(descriptor) {}
  Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Socket& operator=(Socket&&) = delete;
  ~Socket() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

std::system_error LastError(const std::string& what) {
  return {errno, std::generic_category(), what};
}

// What one client has sent and is being sent.
struct Connection {
  bool Writing() const { return sent < reply.size(); }

  Socket socket;
  in_addr_t peer;
  Clock::time_point opened;
  Clock::time_point deadline;  // by which the request must be whole, or the reply sent
  HttpRequestReader request;
  std::string reply;
  size_t sent = 0;
  bool closed = false;
};

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 413:
      return "Content Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case kInternalError:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    default:
      return status < 400 ? "OK" : "Error";
  }
}

std::string Reply(int status, std::string_view body) {
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/octet-stream\r\nContent-Length: {}\r\n"
      "Connection: close\r\n\r\n{}",
      status, Reason(status), body.size(), body);
}

// A socket on the loopback address that takes connections without waiting for them.
Socket OpenListeningSocket(int port) {
  Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (socket.descriptor() < 0) throw LastError("cannot open a socket");
  // Lets the server start again at once on the port that it just left.
  const int yes = 1;
  setsockopt(socket.descriptor(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(socket.descriptor(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(socket.descriptor(), kBacklog) != 0) {
    throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  }
  return socket;
}

int PortOf(const Socket& socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket.descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// Serves every connection from one thread, a request at a time, as each one arrives whole.
class Listener {
 public:
  Listener(Server& server, int port)
      : server_(server),
        socket_(OpenListeningSocket(port)),
        origin_(fmt::format("http://127.0.0.1:{}", PortOf(socket_))) {}

  const std::string& origin() const { return origin_; }

  [[noreturn]] void Serve() {
    for (;;) {
      Wait();
      auto event = polled_.begin() + 1;
      for (Connection& connection : connections_) Serve(connection, (event++)->revents);
      std::erase_if(connections_, [now = Clock::now()](const Connection& connection) {
        return connection.closed || connection.deadline <= now;
      });
      if (polled_.front().revents & POLLIN) AcceptAll();
    }
  }

 private:
  // Until a connection can go on, a new one comes, or the earliest deadline passes.
  void Wait() {
    polled_.assign(1, {.fd = socket_.descriptor(), .events = POLLIN});
    Clock::time_point earliest = Clock::time_point::max();
    for (const Connection& connection : connections_) {
      const short wanted = connection.Writing() ? POLLOUT : POLLIN;
      polled_.push_back({.fd = connection.socket.descriptor(), .events = wanted});
      earliest = std::min(earliest, connection.deadline);
    }
    using std::chrono::milliseconds;
    const auto left = std::chrono::ceil<milliseconds>(earliest - Clock::now());
    const int timeout = connections_.empty() ? -1 : static_cast<int>(std::max(left.count(), 0L));
    if (poll(polled_.data(), polled_.size(), timeout) < 0 && errno != EINTR) {
      throw LastError("cannot wait for connections");
    }
  }

  void Serve(Connection& connection, short events) {
    if (!events) return;
    if (connection.Writing()) {
      Send(connection);
    } else {
      Receive(connection);
    }
  }

  void Receive(Connection& connection) {
    char bytes[kReadChunk];
    const ssize_t count = recv(connection.socket.descriptor(), bytes, sizeof bytes, MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    // A client that leaves before its request is whole gets nothing.
    if (count <= 0) {
      connection.closed = true;
      return;
    }
    HttpRequestReader& request = connection.request;
    const bool waited = request.ExpectsContinue();
    using enum HttpRequestReader::State;
    switch (request.Add(std::string_view(bytes, count))) {
      case kReading:
        if (!waited && request.ExpectsContinue()) StartReply(connection, std::string(kContinue));
        return;
      case kComplete:
        return StartReply(connection, Answer(request));
      case kRefused:
        return StartReply(connection, Reply(request.refusal(), ""));
    }
  }

  // A request that fails inside fails alone: the others are still answered.
  std::string Answer(const HttpRequestReader& request) {
    try {
      const Platform::HttpResponse reply = server_.Handle(
          {.method = request.method(), .url = origin_ + request.target(), .body = request.body()});
      return Reply(reply.status, reply.body);
    } catch (const std::exception&) {
      return Reply(kInternalError, "");
    }
  }

  void StartReply(Connection& connection, std::string reply) {
    connection.reply = std::move(reply);
    connection.sent = 0;
    connection.deadline = Clock::now() + kWriteDeadline;
    Send(connection);
  }

  void Send(Connection& connection) {
    const std::string_view rest = std::string_view(connection.reply).substr(connection.sent);
    const ssize_t count =
        send(connection.socket.descriptor(), rest.data(), rest.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count < 0) {
      connection.closed = true;
      return;
    }
    connection.sent += count;
    if (connection.Writing()) return;
    // After the word to go on, the request's body follows; after a reply, the connection is done.
    if (connection.request.state() == HttpRequestReader::State::kReading) {
      connection.deadline = connection.opened + kReadDeadline;
    } else {
      connection.closed = true;
    }
  }

  void AcceptAll() {
    for (;;) {
      sockaddr_in address{};
      socklen_t size = sizeof address;
      Socket socket(accept4(socket_.descriptor(), reinterpret_cast<sockaddr*>(&address), &size,
                            SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (socket.descriptor() < 0) return;
      if (!MakeRoomFor(address.sin_addr.s_addr)) continue;
      const Clock::time_point now = Clock::now();
      connections_.push_back({.socket = std::move(socket),
                              .peer = address.sin_addr.s_addr,
                              .opened = now,
                              .deadline = now + kReadDeadline});
    }
  }

  // When a client, or all of them, hold as many connections as they may, the one that has waited
  // longest for the rest of its request goes: a request that comes whole is answered at once, so
  // only a stalled one can be that old. False when every one is being answered.
  bool MakeRoomFor(in_addr_t peer) {
    const auto from_peer = [peer](const Connection& connection) { return connection.peer == peer; };
    const bool client_full = std::ranges::count_if(connections_, from_peer) >= kMostPerClient;
    if (!client_full && connections_.size() < kMostConnections) return true;
    Connection* oldest = nullptr;
    for (Connection& connection : connections_) {
      if (connection.closed || connection.Writing() || (client_full && !from_peer(connection))) {
        continue;
      }
      if (!oldest || connection.opened < oldest->opened) oldest = &connection;
    }
    if (!oldest) return false;
    connections_.remove_if(
        [oldest](const Connection& connection) { return &connection == oldest; });
    return true;
  }

  Server& server_;
  Socket socket_;
  std::string origin_;
  std::list<Connection> connections_;
  std::vector<pollfd> polled_;
};

}  // namespace

void Listen(Server& server, int port) {
  Listener listener(server, port);
  fmt::print("{}\n", listener.origin());
  std::fflush(stdout);
  listener.Serve();
}

}  // namespace Backend
