/*
 * Runs the HTTP client over its curl transport against a local server. The fixture starts that
 * server on a thread of its own, and Fetch turns the callback of a request into a return value by
 * polling. The tests cover what is carried unchanged, the limit on a reply's length, and which
 * redirects are followed.
 */
#include "platform/common/curl_transport.h"

#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/http_client.h"

namespace Platform {
namespace {

// A real server on the loopback interface.
class CurlTransportTest : public testing::Test {
 protected:
  CurlTransportTest() {
    // Keeps a proxy set in the environment from catching the requests to the loopback address.
    setenv("no_proxy", "*", /*overwrite=*/1);
    server.Get("/headers", [](const httplib::Request& request, httplib::Response& response) {
      response.body = request.get_header_value("___did");
    });
    server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      response.body = request.get_param_value("args");
    });
    server.Get("/long", [](const httplib::Request& request, httplib::Response& response) {
      const std::string body(std::stoul(request.get_param_value("bytes")), 'x');
      if (request.has_param("chunked")) {
        // Sent in chunks, the reply has no Content-Length header, so its size shows only as it
        // arrives.
        response.set_chunked_content_provider("text/plain",
                                              [body](size_t, httplib::DataSink& sink) {
                                                sink.write(body.data(), body.size());
                                                sink.done();
                                                return true;
                                              });
      } else {
        response.body = body;
      }
    });
    server.Get("/redirect", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    // Binding comes before the thread starts, so the port that the system picked is already known
    // for the address.
    base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    // The constructor then waits until the server runs, so that no test sends a request too early.
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Stopping makes listen_after_bind return. Without it, the thread's destructor would wait for it
  // forever.
  ~CurlTransportTest() override { server.stop(); }

  HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> outcome;
    // The callback writes to a local variable, so Fetch must not return before it has run.
    client.Send(std::move(request), [&](const HttpResponse& response) { outcome = response; });
    for (; !outcome; std::this_thread::sleep_for(std::chrono::milliseconds(1))) client.Poll();
    return *outcome;
  }

  // Members are destroyed in reverse order: the client goes before the transport it refers to, and
  // the thread is joined before the server goes.
  httplib::Server server;
  std::jthread serving;
  std::string base;
  CurlTransport transport;
  HttpClient client{transport};
};

TEST_F(CurlTransportTest, CarriesHeadersFormsAndStatuses) {
  // The length is given because the text holds a zero byte. The plus and equals signs have a
  // meaning of their own in a form, and must arrive as plain bytes.
  const std::string bytes("a+b\0\xff=", 6);
  EXPECT_EQ(Fetch(HttpRequest::Get(base + "/headers", {{"___did", "7"}})).body, "7");
  EXPECT_EQ(Fetch(HttpRequest::PostForm(base + "/form", {{"args", bytes}})).body, bytes);
  const HttpResponse missing = Fetch(HttpRequest::Get(base + "/nothing"));
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.Ok());
  EXPECT_FALSE(Fetch(HttpRequest::Get("http://127.0.0.1:1/")).Ok());
}

// Whether its length is announced or not.
TEST_F(CurlTransportTest, AReplyLongerThanTheRequestAllowsFails) {
  for (const char* form : {"", "&chunked"}) {
    for (const size_t bytes : {100'000, 100'001}) {
      HttpRequest request = HttpRequest::Get(fmt::format("{}/long?bytes={}{}", base, bytes, form));
      request.longest_reply = 100'000;
      // A reply of just the allowed size arrives whole; one byte more leaves no body at all, not a
      // shortened one.
      EXPECT_EQ(Fetch(request).body.size(), bytes == 100'000 ? bytes : 0) << bytes << form;
    }
  }
}

// The message comes from curl itself, which shows that the ftp address was refused for its
// protocol and not for a failed connection.
TEST_F(CurlTransportTest, FollowsRedirectsButNotToOtherProtocols) {
  EXPECT_EQ(Fetch(HttpRequest::Get(base + "/redirect?to=/headers")).status, 200);
  EXPECT_THAT(Fetch(HttpRequest::Get(base + "/redirect?to=ftp://127.0.0.1:1/")).error,
              testing::HasSubstr("Unsupported protocol"));
}

}  // namespace
}  // namespace Platform
