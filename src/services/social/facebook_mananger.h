#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/helpers/singleton_behaviour.h"
#include "framework/json/json_value.h"
#include "services/social/i_facebook.h"

namespace Quindle {

// Owns the social network's client, keeps calls from it while it is not ready, and knows its
// queries. A query that fails does not call back. The rest of the game uses MySocialHelper.
class FacebookMananger final : public SingletonBehaviour<FacebookMananger> {
 public:
  using OnText = IFacebook::OnText;
  using OnTexts = IFacebook::OnTexts;

  IFacebook& GetSocialPlatform();

  void Initialize(Action callback) { GetSocialPlatform().Init(std::move(callback)); }
  bool IsInitialized() { return GetSocialPlatform().IsInitialized(); }
  // Does nothing, and does not call back, before the client is ready.
  void Login(Action callback);
  void Logout() { GetSocialPlatform().Logout(); }
  bool IsLogin() { return GetSocialPlatform().IsLogin(); }
  std::string UserId() { return GetSocialPlatform().UserId(); }
  std::string TokenString() { return GetSocialPlatform().TokenString(); }

  // The logged-in user's profile, as JSON text.
  void GetPlayerInfo(OnText callback);
  // The JSON text of each friend who plays, gathered page by page.
  void GetFriendsInGame(OnTexts callback, std::vector<std::string> users = {},
                        const std::string& next = {});

  void AppRequest(OnTexts callback, const SocialService::Request& request);
  // To friends who do not play yet.
  void AppInvite(OnTexts callback, std::string message, std::string data, std::string title);
  void GetAppRequests(std::function<void(const JsonValue::Array&)> callback);
  void ClearAppRequest(const std::string& request_id, OnText callback);

 private:
  std::unique_ptr<IFacebook> social;
};

}  // namespace Quindle
