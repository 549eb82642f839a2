#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/server.h"
#include "framework/extensions/string_extension.h"
#include "services/social/my_social_helper.h"
#include "services/stand_ins/stand_in_social.h"
#include "support/scene_test.h"

namespace Quindle {

// For tests of the servers' clients: the real back end, behind a network that can misbehave.
class ClientTest : public SceneTest {
 protected:
  using Commands = std::vector<int>;

  ClientTest() {
    host.network().SetScript([this](const auto& request) -> std::optional<Platform::HttpResponse> {
      if (slow) return std::nullopt;
      if (down) return Platform::HttpResponse::Failure("Cannot connect");
      if (forged_reply) return Platform::HttpResponse{.status = 200, .body = *forged_reply};
      return server.Handle(request);
    });
    MySocialHelper::Initialize(nullptr);
    Step(2);
  }

  // Any text but an account's id cancels the attempt.
  void LogIn(const std::string& account) {
    PerWorld<StandInSocial>().scripted_answer = account;
    MySocialHelper::Login(SocialPlatform::kFacebook, nullptr);
    RunFor(kOpeningTime);
  }

  // The commands sent to a server, such as "player", since the last call.
  Commands Sent(const std::string& base) {
    Step(2);
    Commands commands;
    for (const auto& requests = host.network().requests(); seen < requests.size(); ++seen) {
      const auto path = StringExtension::Split(requests[seen].Path(), '/');
      if (path.at(1) == base) commands.push_back(std::stoi(path.at(2)));
    }
    return commands;
  }

  template <class Request>
  Request LastRequest() {
    Step(2);
    const auto form = Platform::DecodeForm(host.network().requests().back().body);
    Request request;
    EXPECT_TRUE(request.ParseFromString(StringExtension::FromBase64(form.at(1).second)));
    return request;
  }

  Backend::Server server{host.storage(), host.clock(), Platform::Durability::kCached};
  bool slow = false;
  bool down = false;
  std::optional<std::string> forged_reply;

 private:
  size_t seen = 0;
};

}  // namespace Quindle
