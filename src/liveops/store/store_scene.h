#pragma once

#include <vector>

#include "framework/scenes/base_scene.h"
#include "liveops/store/store_item_config.h"

namespace Quindle {

class ChapterScene;

// The store: wide cards for the packages and the free video above, small ones for coins below.
// While it is open, its own coin counter takes the place of the one on the screen beneath. Open it
// with `MyStoreHelper::ShowStore`.
class StoreScene final : public BaseScene {
 public:
  void Bind(Fields& fields) override;

  // `user_call` runs when the player presses close, just before the store goes.
  void StartStore(Action user_call);
  // Rebuilds both blocks. `default_visable` adds the card that reveals the remaining products.
  void UpdatePackages(const std::vector<StoreItemConfig>& packages, bool default_visable);

 private:
  void OnDestroy() override;
  void MakeRoom();
  void AddButtonCard(const char* name, const Ref<Node>& block, Action action);
  void WatchVideo(Action rebuild);
  Routine UpdateAnimation();

  Ref<Node> coins;
  Ref<Node> big_packages;
  Ref<Node> small_packages;
  std::vector<StoreItemConfig> store_item_configs;

  // What stepped aside, and comes back when the store is gone.
  Ref<ChapterScene> hub_below;
  Ref<Node> coins_below;
};

}  // namespace Quindle
