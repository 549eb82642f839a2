#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

// The dice event's board: the trail with the player and the chests ahead, and the way into the next
// node's level. It builds itself from the saved progress.
class DiceScene final : public BaseScene {
 public:
  static Ref<DiceScene> Open();
  static void ReturnToHub();
  // The picture of the chest at that place in the list of chests, from 0.
  static std::string ChestPicture(int index);

  // The play button and its price.
  void UpdatePlayUI();

 private:
  void OnStart() override;
  void ShowNodes(int cleared);
  void ShowPath(int cleared);
  void ShowChests(int cleared);
  Ref<Node> FindNode(int number);
  void OnPlayClick();
};

}  // namespace Quindle
