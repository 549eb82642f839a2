/*
 * Answers questions about the login by asking FacebookMananger anew each time, and announces
 * changes through one event. Initialize sets the client's start against a timer, so the caller
 * goes on even if the client never answers. Login and Logout act for kFacebook alone and return
 * silently for other platforms.
 */
#include "services/social/my_social_helper.h"

#include <algorithm>

#include "platform/http_message.h"
#include "services/social/facebook_mananger.h"

namespace Quindle {
namespace {

constexpr float kPatienceSeconds = 3;

struct SocialEvents {
  Event<> login_changed;
};

}  // namespace

Event<>& MySocialHelper::LoginChanged() { return PerWorld<SocialEvents>().login_changed; }

bool MySocialHelper::IsOffered(SocialPlatform platform) {
  return std::ranges::count(GetSocialPlatforms(), platform) > 0;
}

void MySocialHelper::Initialize(Action callback) {
  // The timer owns the callback, which is why it runs once. A client ready after 1 second
  // completes the timer early; one ready after 5 finds it finished and can only raise the event.
  // Unscaled, because OrvelFacebook sets the time scale to 0 while the client's screens are up.
  const Tween patience = After(kPatienceSeconds, std::move(callback)).SetUnscaled();
  FacebookMananger::Get().Initialize([patience] {
    if (patience.IsActive()) return patience.Complete();
    // The game has gone on with a guest, who turns out to be somebody.
    if (IsLogin()) LoginChanged().Invoke();
  });
}

bool MySocialHelper::IsLogin() { return FacebookMananger::Get().IsLogin(); }

bool MySocialHelper::IsLogin(SocialPlatform platform) {
  return platform == SocialPlatform::kFacebook && IsLogin();
}

void MySocialHelper::Login(SocialPlatform platform, Action callback) {
  if (platform != SocialPlatform::kFacebook) return;
  FacebookMananger::Get().Login([callback = std::move(callback)] {
    // Listeners hear of the attempt before the caller does, so a popup that closes in its callback
    // does so after they have run.
    LoginChanged().Invoke();
    Call(callback);
  });
}

void MySocialHelper::Logout(SocialPlatform platform) {
  if (platform != SocialPlatform::kFacebook) return;
  // The client logs out before the event is raised, since listeners that call IsLogin get the
  // client's answer.
  FacebookMananger::Get().Logout();
  LoginChanged().Invoke();
}

SocialPlatform MySocialHelper::GetSocialPlatform() {
  return IsLogin() ? SocialPlatform::kFacebook : SocialPlatform::kGuest;
}

std::string MySocialHelper::GetSocailId() {
  return IsLogin() ? FacebookMananger::Get().UserId() : "";
}

void MySocialHelper::DonwloadPlayerInfo(
    std::function<void(const std::string&, const std::string&)> callback) {
  FacebookMananger::Get().GetPlayerInfo([callback = std::move(callback)](const std::string& text) {
    const JsonValue profile = JsonValue::Parse(text).value_or(JsonValue());
    const std::optional<std::string> id = profile["id"].ToText();
    const std::optional<std::string> name = profile["name"].ToText();
    // Text that does not parse leaves both values unset, so it ends here as well.
    if (id && name) Call(callback, *id, *name);
  });
}

std::string MySocialHelper::PictureUrl(SocialPlatform platform, std::string_view social_id) {
  if (platform != SocialPlatform::kFacebook) return "";
  return SocialService::Get().PictureServer() + "/" + Platform::UrlEncode(social_id) +
         "/picture?width=200&height=200";
}

}  // namespace Quindle
