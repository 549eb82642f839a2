/*
 * The stored account id is the whole login state: logging in writes it, the current token is
 * worked out from it at each call, and logging out overwrites it. Results go through a delayed
 * call, except that an answer on the login sheet is passed on directly. Pictures are served by a
 * route that Start registers for the made-up host.
 */
#include "services/stand_ins/stand_in_social.h"

#include <algorithm>
#include <array>

#include "framework/helpers/loader_helper.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/input/hand_system_helper.h"
#include "framework/json/json_value.h"
#include "framework/localization/localization_helper.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "services/stand_ins/system_sheet.h"

namespace Quindle {
namespace {

constexpr std::array<std::string_view, 3> kAccounts = {"robin", "wren", "finch"};
constexpr const char* kAccountKey = "stand_in_social_account";
constexpr const char* kPictureHost = "social.quindle.invalid";

bool IsAccount(std::string_view id) { return std::ranges::count(kAccounts, id) > 0; }

// Unscaled, so that answers still come while the game's time is stopped.
void Later(Action action) { After(0, std::move(action)).SetUnscaled(); }

void SetAccount(const std::string& id) {
  GetHost().preferences().SetString(kAccountKey, id);
  PlayerPrefsHelper::Flush();
}

// Answers "/<id>/picture". Whoever has no picture gets the first account's.
Platform::HttpResponse ServePicture(const Platform::HttpRequest& request) {
  // The leading slash makes the first part empty: "/wren/picture" splits into "", "wren" and
  // "picture", so the id is part 1.
  const std::string id = StringExtension::Split(request.Path(), '/').at(1);
  const std::string account(IsAccount(id) ? id : kAccounts.front());
  return {.status = 200, .body = LoaderHelper::GetText("stand_in_" + account + ".png").value()};
}

// The game's locks on input run out on game time, so stopping it under one would keep the back
// key from the sheet.
Routine CoverGame(std::function<void(bool)> on_game_shown) {
  while (HandSystemHelper::Get().IsBusying()) co_await NextFrame();
  Call(on_game_shown, false);
}

}  // namespace

void StandInSocial::Start(std::function<void()> on_done, std::function<void(bool)> game_shown) {
  on_game_shown = std::move(game_shown);
  GetHost().http().Route(kPictureHost, ServePicture);
  Later([this, on_done = std::move(on_done)] {
    // The callback runs in either case, so the caller has to ask IsInitialized whether the start
    // succeeded.
    initialized = available;
    on_done();
  });
}

std::optional<SocialService::AccessToken> StandInSocial::CurrentToken() const {
  const std::string id = GetHost().preferences().GetString(kAccountKey);
  // The stored text is checked against the list, so an id that is not in it counts as logged out.
  if (!IsAccount(id)) return std::nullopt;
  return AccessToken{id, "stand-in"};
}

void StandInSocial::LogIn(const std::vector<std::string>&, std::function<void()> on_done) {
  const auto on_answer = [this, on_done = std::move(on_done)](const std::string& button) {
    // Any other button leaves the stored account as it was. The caller is told only that the login
    // is over, and learns the result from CurrentToken.
    if (IsAccount(button)) SetAccount(button);
    // This can come without a false before it: a scripted answer opens no sheet, and a sheet
    // answered while CoverGame still waits ends that routine.
    Call(on_game_shown, true);
    on_done();
  };
  if (scripted_answer) return Later(std::bind_front(on_answer, *scripted_answer));
  SystemSheet::Open("login_sheet", on_answer)->StartRoutine(CoverGame(on_game_shown));
}

void StandInSocial::LogOut() { SetAccount(""); }

void StandInSocial::Query(const std::string& query, Method, const Parameters&,
                          Outcome<std::string> on_done) {
  // Stays empty when nobody is logged in, which reports a failure. With "wren" logged in, "me"
  // gives that id and its localized name, and any other query an empty list.
  std::optional<std::string> reply;
  if (const std::optional<AccessToken> token = CurrentToken(); token && query == "me") {
    const std::string name = Localize("stand_in_account_" + token->user_id);
    reply = JsonValue().Set("id", token->user_id).Set("name", name).Serialize();
  } else if (token) {
    reply = R"({"data":[]})";
  }
  Later(std::bind_front(std::move(on_done), reply));
}

void StandInSocial::SendRequest(const Request&, Outcome<std::vector<std::string>> on_done) {
  // Reports no result whatever the request, as there are no friends to send it to.
  Later(std::bind_front(std::move(on_done), std::nullopt));
}

void StandInSocial::GetAppLink(Outcome<std::string> on_done) {
  Later(std::bind_front(std::move(on_done), R"({"url":"https://social.example.com/quindle/app"})"));
}

std::string StandInSocial::PictureServer() const { return std::string("https://") + kPictureHost; }

}  // namespace Quindle
