/*
 * Sends the game's queries to the social network's client, which is created on first use, and
 * unpacks the JSON replies. The profile, friends and request-list queries look at the login first,
 * while login and outgoing requests need only a client that is ready. The friends query takes
 * several round trips, each reply's cursor starting the next call.
 */
#include "services/social/facebook_mananger.h"

#include "services/social/orvel_facebook.h"

namespace Quindle {
namespace {

using enum SocialService::Method;

constexpr const char* kProfileFields = "id,name,picture.width(80).height(80)";
constexpr const char* kFriendsToAPage = "50";

}  // namespace

IFacebook& FacebookMananger::GetSocialPlatform() {
  if (!social) social = std::make_unique<OrvelFacebook>();
  return *social;
}

void FacebookMananger::Login(Action callback) {
  if (IsInitialized()) GetSocialPlatform().Login(std::move(callback));
}

void FacebookMananger::GetPlayerInfo(OnText callback) {
  if (!callback || !IsLogin()) return;
  GetSocialPlatform().API("me", kGet, {{"fields", kProfileFields}},
                          [callback = std::move(callback)](const std::string& text) {
                            // An empty reply counts as none, so the callback can rely on having
                            // text.
                            if (!text.empty()) callback(text);
                          });
}

void FacebookMananger::GetFriendsInGame(OnTexts callback, std::vector<std::string> users,
                                        const std::string& next) {
  if (!callback) return;
  // This also covers a logout between two pages: the caller then gets the friends gathered so far.
  if (!IsLogin()) return callback(users);

  SocialService::Parameters parameters = {{"fields", kProfileFields}, {"limit", kFriendsToAPage}};
  if (!next.empty()) parameters["after"] = next;
  // Mutable because each page's friends are added to the lambda's own copy of the list, which then
  // moves on to the next call.
  const auto on_page = [callback, users](const std::string& text) mutable {
    const std::optional<JsonValue> page = JsonValue::Parse(text);
    // A page that is not a JSON object ends the search without a callback, and what earlier pages
    // gathered is dropped.
    if (!page || !page->IsObject()) return;
    const JsonValue::Array& friends = (*page)["data"].Items();
    for (const JsonValue& user : friends) users.push_back(user.Serialize());
    const std::string after = (*page)["paging"]["cursors"]["after"].ToText().value_or("");
    // If each page carries a cursor, 120 friends arrive as 50, 50 and 20, and a fourth, empty page
    // ends the walk.
    if (friends.empty() || after.empty()) return callback(users);
    Get().GetFriendsInGame(callback, std::move(users), after);
  };
  GetSocialPlatform().API("me/friends", kGet, parameters, on_page);
}

void FacebookMananger::AppRequest(OnTexts callback, const SocialService::Request& request) {
  if (IsInitialized()) GetSocialPlatform().AppRequest(request, std::move(callback));
}

void FacebookMananger::AppInvite(OnTexts callback, std::string message, std::string data,
                                 std::string title) {
  AppRequest(std::move(callback), {.message = std::move(message),
                                   .filters = {"app_non_users"},
                                   .data = std::move(data),
                                   .title = std::move(title)});
}

void FacebookMananger::GetAppRequests(std::function<void(const JsonValue::Array&)> callback) {
  // Unlike GetPlayerInfo, this answers a logged-out caller, with an empty list.
  if (!IsLogin()) return Call(callback, JsonValue::Array());
  GetSocialPlatform().API("me/apprequests", kGet, {}, [callback](const std::string& text) {
    JsonValue::Array requests = JsonValue::Parse(text).value_or(JsonValue())["data"].Items();
    // Drops entries that are not objects, so the callback can look up fields in each one.
    std::erase_if(requests, [](const JsonValue& request) { return !request.IsObject(); });
    Call(callback, requests);
  });
}

void FacebookMananger::ClearAppRequest(const std::string& request_id, OnText callback) {
  GetSocialPlatform().API(request_id, kDelete, {}, std::move(callback));
}

}  // namespace Quindle
