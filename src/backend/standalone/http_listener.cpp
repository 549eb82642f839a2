#include "backend/standalone/http_listener.h"

#include <mutex>

#include <fmt/format.h>
#include <httplib.h>

#include "backend/server.h"

namespace Backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMostBodyBytes = size_t{16} << 20;

// The library's default lets a second server share the port and take half of the requests.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The library's own reader refuses forms larger than a few kilobytes, which every save is. A body
// that is too large or cut short reads as empty.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
  std::string body;
  const bool whole =
      !request.is_multipart_form_data() && reader([&](const char* bytes, size_t count) {
        body.append(bytes, count);
        return body.size() <= kMostBodyBytes;
      });
  return whole ? body : "";
}

int Bind(httplib::Server& http, int port) {
  http.set_socket_options(AllowQuickRestart);
  const int bound = port == 0                            ? http.bind_to_any_port(kLoopback)
                    : http.bind_to_port(kLoopback, port) ? port
                                                         : -1;
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  return bound;
}

}  // namespace

void Listen(Server& server, int port) {
  httplib::Server http;
  const std::string origin = fmt::format("http://{}:{}", kLoopback, Bind(http, port));

  std::mutex one_at_a_time;
  const auto answer = [&](const httplib::Request& request, httplib::Response& response,
                          std::string body) {
    const std::scoped_lock lock(one_at_a_time);
    const Platform::HttpResponse reply = server.Handle(
        {.method = request.method, .url = origin + request.target, .body = std::move(body)});
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
  };
  http.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    answer(request, response, "");
  });
  http.Post(".*", [&](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) {
    answer(request, response, ReadBody(request, reader));
  });

  fmt::print("{}\n", origin);
  std::fflush(stdout);
  http.listen_after_bind();
}

}  // namespace Backend
