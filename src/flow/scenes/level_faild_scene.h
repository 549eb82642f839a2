#pragma once

#include "framework/scenes/base_scene.h"

namespace Quindle {

struct SolitaireResult;
struct SolitaireStart;

// The popup after a lost level. It counts up the coins that the player keeps, and goes on by
// itself.
class LevelFaildScene final : public BaseScene {
 public:
  // An empty one, over the default layer.
  static Ref<LevelFaildScene> Open();

  // What a lost level leaves the player: the coins collected in it. Does not save.
  static void Grant(const SolitaireResult& solitaire_result);
  // Grants the coins at once, without saving, and calls back when the player may leave.
  void StartResult(const SolitaireStart& solitaire_start, const SolitaireResult& solitaire_result,
                   Action callback);

 private:
  Routine Present(int coins, Action callback);
};

}  // namespace Quindle
