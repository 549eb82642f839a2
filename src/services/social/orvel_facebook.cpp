/*
 * Passes the game's calls on to SocialService and keeps no state of its own. Replies to queries
 * and requests go through OnSuccess, which lets only real results reach the caller. Login differs:
 * its callback runs at the end of the attempt and carries no result, so the caller has to ask
 * IsLogin.
 */
#include "services/social/orvel_facebook.h"

namespace Quindle {
namespace {

// A default token stands in for a missing one, so UserId and TokenString need no check of their
// own.
SocialService::AccessToken Token() {
  return SocialService::Get().CurrentToken().value_or(SocialService::AccessToken());
}

template <class Result>
SocialService::Outcome<Result> OnSuccess(std::function<void(const Result&)> callback) {
  return [callback = std::move(callback)](const std::optional<Result>& result) {
    if (result) Protect("a reply of the social network", [&] { Call(callback, *result); });
  };
}

}  // namespace

bool OrvelFacebook::IsInitialized() const { return SocialService::Get().IsInitialized(); }

bool OrvelFacebook::IsLogin() const {
  // The client is asked for a token only once it is ready.
  return IsInitialized() && SocialService::Get().CurrentToken().has_value();
}

std::string OrvelFacebook::UserId() const { return Token().user_id; }

std::string OrvelFacebook::TokenString() const { return Token().token_string; }

void OrvelFacebook::Init(Action callback) {
  const Action activate = [callback = std::move(callback)] {
    // Checked again because Start also runs this, and the caller must not be called back if the
    // client failed to start.
    if (!SocialService::Get().IsInitialized()) return;
    SocialService::Get().ActivateApp();
    Call(callback);
  };
  if (IsInitialized()) return activate();
  // Scale 0 halts scaled time while the game is covered, and 1 resumes it.
  SocialService::Get().Start(activate, [](bool shown) { Time::SetScale(shown ? 1 : 0); });
}

void OrvelFacebook::Logout() { SocialService::Get().LogOut(); }

void OrvelFacebook::Login(Action callback) {
  SocialService::Get().LogIn({"public_profile"},
                             [callback = std::move(callback)] { Call(callback); });
}

void OrvelFacebook::API(const std::string& query, SocialService::Method method,
                        const SocialService::Parameters& parameters, OnText callback) {
  SocialService::Get().Query(query, method, parameters, OnSuccess(std::move(callback)));
}

void OrvelFacebook::AppRequest(const SocialService::Request& request, OnTexts callback) {
  SocialService::Get().SendRequest(request, OnSuccess(std::move(callback)));
}

}  // namespace Quindle
