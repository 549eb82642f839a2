// Both ends of the wire: replies that reach the game, and requests that reach the back end. The
// seeds are recorded from a real conversation between the two.

#include "backend/handler.h"
#include "framework/extensions/string_extension.h"
#include "fuzz/game_run.h"
#include "fuzz/wire.h"
#include "proto/base.pb.h"
#include "server/synchronize_helper.h"

namespace Fuzz {
namespace {

using namespace Quindle;
using Platform::HttpRequest;
using Platform::HttpResponse;

void GoOnline(GameRun& game) {
  game.Start(QuietSave());
  game.ReachHub();
  game.SpinSlots();  // the first visit claims the last tournament's prize
  game.SpinSlots();
  game.AnswerMessage();
  game.driver.Execute("login robin");
  game.driver.RunFor(1);
  game.ReachHub();
}

struct Conversation {
  Conversation() {
    GameRun game;
    // Another farm of the same account, for the login and the message to find.
    game.Start(QuietSave());
    game.ReachHub();
    game.driver.Execute(R"(set /_dataId "old-farm")");
    game.driver.Execute("login robin");
    game.ReachHub();
    SynchronizeHelper::Get().Upload(true);
    game.driver.RunFor(1);
    game.driver.Execute("logout");
    game.driver.Execute("save");
    game.Post(R"({"title": "Found", "description": "Your farm.", "synchronizeId": "old-farm"})");

    game.intercept = [this](const HttpRequest& request, HttpResponse& response) {
      const std::string args = Platform::DecodeForm(request.body).at(1).second;
      requests.entries.push_back({request.Path(), StringExtension::FromBase64(args)});
      replies.entries.push_back({request.Path(), response.body});
    };
    GoOnline(game);
  }

  Traffic requests;
  Traffic replies;
};

Inputs ReplySeeds() { return {Conversation().replies.Serialize()}; }

// Each reply answers the next request for its path. When none is left the real server does.
void RunReplies(const std::string& input) {
  std::vector<Traffic::Entry> replies = Traffic::Parse(input).entries;
  if (replies.empty()) return;
  GameRun game;
  game.intercept = [&replies](const HttpRequest& request, HttpResponse& response) {
    const auto reply = std::ranges::find(replies, request.Path(), &Traffic::Entry::path);
    if (reply == replies.end()) return;
    response.body = reply->body;
    replies.erase(reply);
  };
  GoOnline(game);
}
FUZZ_TARGET("reply", ReplySeeds, RunReplies);

// The recorded requests, then every command with a text in each field, and a download.
Inputs RequestSeeds() {
  constexpr std::uint64_t kFirstTag = 101;
  constexpr std::uint64_t kLastTag = 110;
  std::vector<WireField> texts;
  for (auto tag = kFirstTag; tag <= kLastTag; ++tag) texts.push_back({.tag = tag, .bytes = "1"});
  Traffic commands;
  for (const auto& [path, command] : Backend::Registry::Get().commands) {
    commands.entries.push_back({path, WriteWire(texts)});
  }
  const Traffic pages{{{"/download/resources.assetbundle"}, {"/files/resources.assetbundle"}}};
  return {Conversation().requests.Serialize(), commands.Serialize(), pages.Serialize()};
}

void RunRequests(const std::string& input) {
  Platform::HeadlessHost host;
  Backend::Server server(host.storage(), host.clock(), Platform::Durability::kCached);
  for (const auto& [path, body] : Traffic::Parse(input).entries) {
    const std::string url = "http://quindle.invalid" + path;
    server.Handle(HttpRequest::Get(url));
    const HttpRequest sound =
        HttpRequest::PostForm(url, {{"args", StringExtension::TOBase64(body)}});
    for (const HttpRequest& request : {sound, {.method = "POST", .url = url, .body = body}}) {
      ProtoData::BaseResponse reply;
      if (!reply.ParseFromString(server.Handle(request).body) ||
          reply.error_code() == static_cast<int>(Backend::ErrorCode::kInternalError)) {
        throw std::runtime_error(path + " failed inside the server: " + reply.extra_state());
      }
    }
  }
}
FUZZ_TARGET("request", RequestSeeds, RunRequests);

}  // namespace
}  // namespace Fuzz
