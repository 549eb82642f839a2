#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/server.h"
#include "engine/core/node.h"
#include "fuzz/inputs.h"
#include "platform/http_message.h"
#include "tools/drive/driver.h"

namespace Fuzz {

// The whole game on a new machine, at four frames a second, and a player who takes whatever comes.
// Every step throws when the engine logs an error or the player can get no further.
class GameRun {
 public:
  using Intercept = std::function<void(const Platform::HttpRequest&, Platform::HttpResponse&)>;

  GameRun();

  // Makes a new world with this save. `replacement` takes the place of the shipped asset with that
  // path.
  void LoadContent(const std::string& save, const std::optional<NamedFile>& replacement = {});
  // The same, and launches the game.
  void Start(const std::string& save, const std::optional<NamedFile>& replacement = {});
  // Answers popups and leaves screens until the hub takes input, or a tutorial has led into a
  // level.
  void ReachHub();
  // Presses each of the hub's buttons but the one that plays.
  void OpenHubScreens();
  void SpinSlots();
  // Opens the first message and agrees to it.
  void AnswerMessage();
  // Presses the hub's play button, and says whether that led into a level.
  bool StartLevel();
  // Wins a level of one card, and takes its result to the hub.
  void WinLevel();
  // From the start through the hub's screens and a level.
  void Tour();

  // Starts a level from files, which are named by how they end: ".json", "_r.json" and so on.
  void Deal(const std::vector<NamedFile>& files);
  void TapIfShown(std::string_view path);
  void TapIfShown(const Engine::Node& node);
  // Sends a message to the player of the full save.
  void Post(const std::string& content, const std::string& tag = "");

  Drive::Driver driver;
  Backend::Server server;
  // May change what the server has answered.
  Intercept intercept;
};

}  // namespace Fuzz
