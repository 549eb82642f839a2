#include "backend/standalone/http_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "backend/server.h"
#include "platform/common/files.h"
#include "platform/common/temporary_folder.h"
#include "platform/headless/headless_host.h"

namespace Backend {
namespace {

constexpr const char* kBundle = "Vantry-GooglePlay/local.assetbundle";

// A connection that sends exactly these bytes, and reads what comes back with a deadline.
class Connection {
 public:
  explicit Connection(int port, int receive_buffer = 0)
      : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (receive_buffer) {
      setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    }
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
  }
  Connection(Connection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  ~Connection() {
    if (socket_ >= 0) close(socket_);
  }

  Connection& Send(std::string_view bytes) {
    EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
    return *this;
  }

  // The first line of the reply, or nothing when none came within the time: well before the ten
  // seconds after which the server gives up on a silent connection, and well after any answer
  // on a busy machine.
  std::string StatusLine(std::chrono::milliseconds within = std::chrono::milliseconds(3000)) {
    const timeval timeout{.tv_sec = within.count() / 1000, .tv_usec = within.count() % 1000 * 1000};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string reply;
    char byte;
    while (recv(socket_, &byte, 1, 0) == 1 && byte != '\r' && byte != '\n') reply += byte;
    return reply;
  }

 private:
  int socket_;
};

class HttpListenerTest : public ::testing::Test {
 protected:
  HttpListenerTest() {
    // Large enough that no socket buffer holds it, so that a client that does not read stalls.
    EXPECT_TRUE(Platform::ReplaceFile(folder.path() / "shipped" / kBundle,
                                      std::string(size_t{4} << 20, 'b')));
  }

  std::string Ask(std::string_view request) {
    return Connection(listener.port()).Send(request).StatusLine();
  }

  const Platform::TemporaryFolder folder;
  Platform::HeadlessHost host{{}, folder.path() / "shipped"};
  Server server{host.storage(), host.clock(), Platform::Durability::kCached};
  HttpListener listener{server, 0};
};

TEST_F(HttpListenerTest, RefusesAtOnceWhatCouldBeReadTwoWays) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"POST /player/105 HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\nContent-Length: 50\r\n\r\n"
       "hello",
       "HTTP/1.1 400"},
      {"POST /player/105 HTTP/1.1\r\nHost: a\r\nContent-Length : 5\r\n\r\nhello", "HTTP/1.1 400"},
      {"POST /player/105 HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       "HTTP/1.1 411"},
      {"POST /player/105 HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999\r\n\r\n", "HTTP/1.1 413"},
      {"PUT /player/105 HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 405"},
      // Lines that end in a bare line feed are answered at once rather than waited on.
      {"GET /download/nothing HTTP/1.1\nHost: a\n\n", "HTTP/1.1 404"},
      {"GET /files/Vantry-GooglePlay/../../secret HTTP/1.1\r\nHost: a\r\n\r\n", "HTTP/1.1 404"},
  };
  for (const auto& [request, status] : cases) {
    EXPECT_TRUE(Ask(request).starts_with(status)) << request;
  }
  const std::string file_request =
      std::string("GET /files/") + kBundle + " HTTP/1.1\r\nHost: a\r\n\r\n";
  EXPECT_EQ(Ask(file_request), "HTTP/1.1 200 OK");
}

TEST_F(HttpListenerTest, ClientsThatNeverReadOrNeverAskLockNobodyOut) {
  const std::string file_request =
      std::string("GET /files/") + kBundle + " HTTP/1.1\r\nHost: a\r\n\r\n";
  constexpr int kReceiveBuffer = 4096;
  std::vector<Connection> stalled;
  for (int i = 0; i < 32; ++i) {
    stalled.emplace_back(listener.port(), kReceiveBuffer).Send(file_request);
  }
  for (int i = 0; i < 1000; ++i) stalled.emplace_back(listener.port());
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Ask("GET /download/nothing HTTP/1.1\r\nHost: a\r\n\r\n"), "HTTP/1.1 404 Not Found");
  }
}

}  // namespace
}  // namespace Backend
