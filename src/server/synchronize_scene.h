#pragma once

#include <optional>
#include <string>

#include "data/game_data_helper.h"
#include "framework/scenes/base_scene.h"

namespace Quindle {

// Shows this device's save beside the server's, and has the player keep one. There is no other way
// out. Keeping the server's restarts the game at the hub.
class SynchronizeScene final : public BaseScene {
 public:
  static constexpr const char* kTemplate = "synchronize_scene";

  // Calls back after either was kept.
  void StartChooser(GameDataHelper online_data, Action callback);

 private:
  void UpdateGameData(const std::string& root_path, const GameDataHelper& document, bool online);
  void Confirm(bool online);
  void Keep(bool online);

  std::optional<GameDataHelper> server_copy;
  Action on_chosen;
};

}  // namespace Quindle
