#pragma once

#include <string>

#include "framework/scenes/base_scene.h"

namespace Quindle {

class PlayerAvatarUI;

// The popup in which the player picks one of the built-in avatars or, when logged in, their profile
// picture.
class PlayerAvatarScene final : public BaseScene {
 public:
  static Ref<PlayerAvatarScene> Open();

  // The callback runs once the choice is in the profile, and is left to save it.
  void StartPlayerAvatar(Action callback);

 private:
  // The empty name stands for the profile picture.
  PlayerAvatarUI& AddEntry(const std::string& avatar);

  std::string choice;
  Event<> choice_changed;
};

}  // namespace Quindle
