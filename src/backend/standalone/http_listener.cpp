#include "backend/standalone/http_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <microhttpd.h>

#include "backend/server.h"

namespace Backend {
namespace {

// The library waits on every connection from a few threads and cuts off one that makes no
// progress either way, so a client that stalls or never reads holds only a place and a file. The
// places are many, because every client on loopback comes from the same address: no fair share
// can be had per client, and a place held costs a few kilobytes. A request runs on the thread that
// read it, and the database's work of each takes its turn, so that a request that is slow to
// arrive or to leave holds up no other.
constexpr unsigned kThreads = 4;
constexpr rlim_t kMostConnections = 10'000;
constexpr rlim_t kFewestConnections = 64;
// A connection holds a descriptor, and one more while it is sent a file; the rest are the
// server's own: its database, its listening socket and the library's.
constexpr rlim_t kDescriptorsPerConnection = 2;
constexpr rlim_t kOwnDescriptors = 64;
constexpr unsigned kIdleSeconds = 10;
constexpr size_t kHeadBytes = size_t{16} << 10;  // far above the few short headers of the game
constexpr unsigned kBacklog = 128;
// Above the largest request that a command takes: a save of 4 MB, in Base64 and a form.
constexpr std::uint64_t kMostBodyBytes = std::uint64_t{8} << 20;

constexpr std::string_view kContentLength = MHD_HTTP_HEADER_CONTENT_LENGTH;
constexpr std::string_view kOctets = "application/octet-stream";

// What the library tolerates but an HTTP/1.1 server must refuse: two lengths, which could make a
// body be read two ways, and a header's name with a space in it, whose value would be lost.
struct HeadCheck {
  static MHD_Result Visit(void* self, MHD_ValueKind, const char* key, const char*) {
    auto& check = *static_cast<HeadCheck*>(self);
    const std::string_view name(key);
    check.lengths += strcasecmp(key, kContentLength.data()) == 0;
    check.spaced = check.spaced || name.find_first_of(" \t") != name.npos;
    return MHD_YES;
  }

  bool Sound() const { return lengths <= 1 && !spaced; }

  int lengths = 0;
  bool spaced = false;
};

MHD_Result Queue(MHD_Connection* connection, unsigned status, MHD_Response* response) {
  if (!response) return MHD_NO;
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, kOctets.data());
  const MHD_Result queued = MHD_queue_response(connection, status, response);
  MHD_destroy_response(response);
  return queued;
}

MHD_Result QueueBytes(MHD_Connection* connection, unsigned status, const std::string& body) {
  return Queue(connection, status,
               MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()),
                                               MHD_RESPMEM_MUST_COPY));
}

// The file goes from the disk as the client reads it, by the library, which closes it.
MHD_Result QueueFile(MHD_Connection* connection, const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0 || fstat(descriptor, &status) != 0) {
    if (descriptor >= 0) close(descriptor);
    return QueueBytes(connection, MHD_HTTP_NOT_FOUND, "");
  }
  MHD_Response* response = MHD_create_response_from_fd64(status.st_size, descriptor);
  if (!response) close(descriptor);
  return Queue(connection, MHD_HTTP_OK, response);
}

// Takes as many descriptors as the system lets the process have, and gives the connections that
// they make room for.
unsigned RoomForConnections() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur =
      std::min(limit.rlim_max, kMostConnections * kDescriptorsPerConnection + kOwnDescriptors);
  setrlimit(RLIMIT_NOFILE, &limit);
  getrlimit(RLIMIT_NOFILE, &limit);
  const rlim_t room = limit.rlim_cur > kOwnDescriptors
                          ? (limit.rlim_cur - kOwnDescriptors) / kDescriptorsPerConnection
                          : 0;
  return static_cast<unsigned>(std::clamp(room, kFewestConnections, kMostConnections));
}

// Leaves the target as it came: the server decodes what it takes from it.
size_t KeepEscapes(void*, MHD_Connection*, char* text) { return std::strlen(text); }

// Nothing, or the status with which to refuse a request whose head has just come.
unsigned RefusalOfHead(MHD_Connection* connection, std::string_view method) {
  if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_POST) {
    return MHD_HTTP_METHOD_NOT_ALLOWED;
  }
  HeadCheck check;
  MHD_get_connection_values(connection, MHD_HEADER_KIND, &HeadCheck::Visit, &check);
  if (!check.Sound()) return MHD_HTTP_BAD_REQUEST;
  // A body of no stated length could go on for ever; the game's client always states it.
  if (MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING)) {
    return MHD_HTTP_LENGTH_REQUIRED;
  }
  const char* length =
      MHD_lookup_connection_value(connection, MHD_HEADER_KIND, kContentLength.data());
  if (length && std::strtoull(length, nullptr, 10) > kMostBodyBytes) {
    return MHD_HTTP_CONTENT_TOO_LARGE;
  }
  return 0;
}

}  // namespace

// One request, from its head to its reply.
class HttpListener::Exchange {
 public:
  // Called by the library for each request: first with its head, then with each piece of its
  // body, then once it is whole.
  static MHD_Result Step(void* listener, MHD_Connection* connection, const char* url,
                         const char* method, const char*, const char* upload, size_t* upload_size,
                         void** state) {
    if (!*state) {
      if (const unsigned status = RefusalOfHead(connection, method)) {
        return QueueBytes(connection, status, "");
      }
      *state = new Exchange();
      return MHD_YES;
    }
    auto& exchange = *static_cast<Exchange*>(*state);
    if (*upload_size) {
      exchange.body_.append(upload, *upload_size);
      *upload_size = 0;
      return MHD_YES;
    }
    return exchange.Answer(*static_cast<HttpListener*>(listener), connection, url, method);
  }

  static void End(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(*state);
    *state = nullptr;
  }

 private:
  // A request that fails inside fails alone: the others are still answered.
  MHD_Result Answer(HttpListener& listener, MHD_Connection* connection, const char* url,
                    const char* method) {
    try {
      auto reply = listener.server_.Serve(
          {.method = method, .url = listener.origin_ + url, .body = std::move(body_)});
      if (const auto* file = std::get_if<std::filesystem::path>(&reply)) {
        return QueueFile(connection, *file);
      }
      const auto& response = std::get<Platform::HttpResponse>(reply);
      return QueueBytes(connection, response.status, response.body);
    } catch (const std::exception&) {
      return QueueBytes(connection, MHD_HTTP_INTERNAL_SERVER_ERROR, "");
    }
  }

  std::string body_;
};

HttpListener::HttpListener(Server& server, int port)
    : server_(server), daemon_(nullptr, MHD_stop_daemon) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  daemon_.reset(MHD_start_daemon(
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_AUTO, 0, nullptr, nullptr, &Exchange::Step, this,
      MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_THREAD_POOL_SIZE, kThreads,
      MHD_OPTION_CONNECTION_LIMIT, RoomForConnections(), MHD_OPTION_CONNECTION_TIMEOUT,
      kIdleSeconds, MHD_OPTION_CONNECTION_MEMORY_LIMIT, kHeadBytes, MHD_OPTION_LISTEN_BACKLOG_SIZE,
      kBacklog, MHD_OPTION_STRICT_FOR_CLIENT, 1, MHD_OPTION_UNESCAPE_CALLBACK, &KeepEscapes,
      nullptr, MHD_OPTION_NOTIFY_COMPLETED, &Exchange::End, nullptr, MHD_OPTION_END));
  if (!daemon_) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  port_ = MHD_get_daemon_info(daemon_.get(), MHD_DAEMON_INFO_BIND_PORT)->port;
  origin_ = fmt::format("http://127.0.0.1:{}", port_);
}

HttpListener::~HttpListener() = default;

}  // namespace Backend
