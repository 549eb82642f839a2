#pragma once

#include <optional>
#include <string>

#include "services/device/social_service.h"

namespace Quindle {

// A social network of three local accounts, "robin", "wren" and "finch", each with a name and a
// picture and without friends. Logging in is choosing one on a sheet.
class StandInSocial final : public SocialService {
 public:
  void Start(std::function<void()> on_done, std::function<void(bool)> on_game_shown) override;
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override {}

  std::optional<AccessToken> CurrentToken() const override;
  void LogIn(const std::vector<std::string>& permissions, std::function<void()> on_done) override;
  void LogOut() override;

  void Query(const std::string& query, Method method, const Parameters& parameters,
             Outcome<std::string> on_done) override;
  void SendRequest(const Request& request, Outcome<std::vector<std::string>> on_done) override;
  void GetAppLink(Outcome<std::string> on_done) override;
  std::string PictureServer() const override;

  // For tests: whether it starts, and the account to choose in the player's place. Any other text
  // cancels.
  bool available = true;
  std::optional<std::string> scripted_answer;

 private:
  bool initialized = false;
  std::function<void(bool)> on_game_shown;
};

}  // namespace Quindle
