#include <httplib.h>

#include <mutex>
#include <thread>

#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "platform/common/curl_transport.h"
#include "support/content_test.h"

namespace Lumbrix {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

// A real download server that refuses the first attempt, sends garbage to the second, cuts the
// third off half way, and only then sends the bundle.
class MoodyServer {
 public:
  explicit MoodyServer(std::string bundle) : bundle(std::move(bundle)) {
    server.Get("/download/Vantry-GooglePlay/hens.assetbundle",
               [this](const auto& request, auto& response) { Answer(request, response); });
    server.Get("/file", [this](const auto&, auto& response) { SendFile(response); });
    url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~MoodyServer() {
    server.stop();
    thread.join();
  }

  // What each attempt said about the one before.
  std::vector<std::string> Tags() {
    const std::lock_guard lock(mutex);
    return tags;
  }

  std::string url;

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    tags.push_back(StringExtension::FromBase64(request.get_header_value("___tag")));
    response.set_content(tags.size() == 1 ? "{}" : R"({"Url": ")" + url + R"(/file"})",
                         "text/plain");
  }

  void SendFile(httplib::Response& response) {
    const std::size_t attempt = Tags().size();
    if (attempt != 3) return response.set_content(attempt == 2 ? "garbage" : bundle, "text/plain");
    response.set_content_provider(bundle.size(), "text/plain", [this](auto, auto, auto& sink) {
      sink.write(bundle.data(), bundle.size() / 2);
      return false;
    });
  }

  const std::string bundle;
  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::vector<std::string> tags;
};

// Simulated time, but a real network.
class NetworkedHost final : public Platform::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  Platform::HttpClient& http() override { return client; }

 private:
  Platform::CurlTransport transport;
  Platform::HttpClient client{transport};
};

// Starts the app and loads the bundle. Gives the game time at which each attempt reached the
// server.
std::vector<double> StartAndLoad(NetworkedHost& host, MoodyServer& server) {
  constexpr double kFrame = 0.05;
  constexpr double kPatience = 120;
  FrameLoop loop(host);
  bool loaded = false;
  LoaderHelper::LoadBundles({"config.assetbundle", "hens.assetbundle"}, [&] { loaded = true; });

  const std::size_t earlier = server.Tags().size();
  std::vector<double> attempts;
  while (!loaded && Time::Now() < kPatience) {
    // Game time stands still during a transfer, so the machine's speed does not show in it.
    loop.Step(host.http().PendingCount() > 0 ? 0 : kFrame);
    attempts.resize(server.Tags().size() - earlier, Time::Now());
  }
  EXPECT_EQ(LoaderHelper::TryGetText("hens.txt"), "cluck");
  return attempts;
}

TEST(LoopbackDownload, SurvivesARefusalGarbageAndACutAndIsStoredForTheNextStart) {
  MoodyServer server(ZipBytes({{"assets/builds/hens.txt", "cluck"}}));
  NetworkedHost host({.server = server.url});

  EXPECT_THAT(StartAndLoad(host, server),
              ElementsAre(DoubleNear(0, 1), DoubleNear(15, 1), DoubleNear(15 + 21, 1),
                          DoubleNear(15 + 21 + 39, 1)));
  EXPECT_THAT(server.Tags(),
              ElementsAre("", "shield user", "decompress error", ::testing::HasSubstr("partial")));
  EXPECT_THAT(StartAndLoad(host, server), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Lumbrix
