/*
 * Sends requests through an HttpClient on a scripted network and compares, in order, what their
 * callbacks recorded. A routed host is answered by its handler and other hosts by the network's
 * script. Outcomes arrive while the client is polled, so the tests send first, then poll, then
 * compare.
 */
#include "platform/http_client.h"

#include <gmock/gmock.h>

#include "platform/headless/scripted_network.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpClientTest : public testing::Test {
 protected:
  HttpClient::OnDone Record() {
    return [this](const HttpResponse& response) {
      outcomes.push_back(response.Ok() ? response.body : "failed");
    };
  }

  ScriptedNetwork network;
  // Declared after the network it is built on, since members are constructed in order of
  // declaration.
  HttpClient client{network};
  std::vector<std::string> outcomes;
};

TEST_F(HttpClientTest, ARoutedHostIsAnsweredInProcessAtTheNextPollUnlessOffline) {
  client.Route("farm.invalid", [](const HttpRequest& request) {
    if (request.Path() != "/echo") return HttpResponse{.status = 404};
    // Takes the second field, args. With fewer than two fields in the body, at(1) throws.
    return HttpResponse{.status = 200, .body = DecodeForm(request.body).at(1).second};
  });
  const HttpFields form = {{"requestId", "1"}, {"args", "a+b/c= &%"}};
  // Capitals, a port and a query must not keep the address from its route or its path.
  client.PostForm("https://Farm.invalid:8080/echo?x=1", form, Record());
  client.PostForm("https://farm.invalid/other", form, Record());
  client.Get("https://farm.invalid/echo", {}, Record());  // makes the handler throw
  EXPECT_THAT(outcomes, IsEmpty());
  client.Poll();

  client.SetOffline(true);
  client.PostForm("https://farm.invalid/echo", form, Record());
  client.Poll();
  // In order: the echoed field, the 404, the handler that threw, and the request made offline,
  // which fails although its host is routed.
  EXPECT_THAT(outcomes, ElementsAre("a+b/c= &%", "failed", "failed", "failed"));
  EXPECT_THAT(network.requests(), IsEmpty());
}

TEST_F(HttpClientTest, AReplyLongerThanTheRequestAllowsFails) {
  client.Route("farm.invalid",
               [](const HttpRequest&) { return HttpResponse{.status = 200, .body = "12345"}; });
  network.SetScript(
      [](const HttpRequest&) { return HttpResponse{.status = 200, .body = "12345"}; });
  for (const char* host : {"https://farm.invalid/", "https://example.org/"}) {
    // The limit is inclusive: a body of five bytes passes at 5 and fails at 4, from a route and
    // from the network alike.
    for (const size_t longest : {5, 4}) {
      HttpRequest request = HttpRequest::Get(host);
      request.longest_reply = longest;
      client.Send(request, Record());
    }
  }
  for (int i = 0; i < 3; ++i) client.Poll();
  EXPECT_THAT(outcomes, ElementsAre("12345", "failed", "12345", "failed"));
}

TEST_F(HttpClientTest, UnsafeRequestsNeverReachTheNetwork) {
  client.Get("file:///etc/passwd", {}, Record());
  client.Get("a.example/no-scheme", {}, Record());
  client.Get("http://a.example/", {{"tag", "x\r\nHost: b.example"}}, Record());
  client.Poll();
  EXPECT_THAT(outcomes, ElementsAre("failed", "failed", "failed"));
  EXPECT_THAT(network.requests(), IsEmpty());
}

TEST_F(HttpClientTest, CallbacksMayCancelAndSend) {
  network.SetScript([](const HttpRequest& request) -> std::optional<HttpResponse> {
    // No answer keeps the request pending, so that its progress callback has something to report.
    if (request.Path() == "/slow") return std::nullopt;
    return HttpResponse{.status = 200, .body = request.Path()};
  });
  network.SetProgress(0.5f);
  // Captured by reference: both ids are assigned after the callback is made, but before Poll runs
  // it.
  HttpClient::Id slow = 0, cancelled = 0;
  slow = client.Get("http://a.example/slow", {}, Record(), [&](float) {
    client.Cancel(slow);
    client.Cancel(cancelled);
    client.Get("http://a.example/later", {}, Record());
  });
  cancelled = client.Get("http://a.example/cancelled", {}, Record());
  client.Poll();
  // The first poll calls the progress callback, which drops both requests and sends /later; that
  // reply comes with the second poll.
  EXPECT_THAT(outcomes, IsEmpty());
  client.Poll();
  EXPECT_THAT(outcomes, ElementsAre("/later"));
  EXPECT_EQ(client.PendingCount(), 0u);
}

}  // namespace
}  // namespace Platform
