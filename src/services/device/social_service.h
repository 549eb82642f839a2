#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quindle {

// The social network's own client, which keeps the login from one run to the next.
class SocialService {
 public:
  struct AccessToken {
    std::string user_id;
    std::string token_string;
  };
  enum class Method { kGet, kPost, kDelete };
  using Parameters = std::map<std::string, std::string>;
  // What the player sends to friends.
  struct Request {
    std::string message;
    std::vector<std::string> to;
    std::vector<std::string> filters;
    std::string data;
    std::string title;
  };
  // The outcome of something that can fail or be cancelled; absent when it did.
  template <class Result>
  using Outcome = std::function<void(const std::optional<Result>&)>;

  static SocialService& Get();
  virtual ~SocialService() = default;

  // `on_done` is called whether or not it worked. `on_game_shown` hears when the network's own
  // screens cover the game and uncover it.
  virtual void Start(std::function<void()> on_done, std::function<void(bool)> on_game_shown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  // Absent while nobody is logged in.
  virtual std::optional<AccessToken> CurrentToken() const = 0;
  // Calls back however the attempt ends.
  virtual void LogIn(const std::vector<std::string>& permissions,
                     std::function<void()> on_done) = 0;
  virtual void LogOut() = 0;

  // Gives the reply's JSON text.
  virtual void Query(const std::string& query, Method method, const Parameters& parameters,
                     Outcome<std::string> on_done) = 0;
  // Gives the ids of those who were sent it.
  virtual void SendRequest(const Request& request, Outcome<std::vector<std::string>> on_done) = 0;
  // Gives JSON text with the "url" by which friends can find the app.
  virtual void GetAppLink(Outcome<std::string> on_done) = 0;

  // The address below which users' pictures are served, with no slash at its end.
  virtual std::string PictureServer() const = 0;
};

}  // namespace Quindle
