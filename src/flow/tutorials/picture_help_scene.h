#pragma once

#include <string_view>

#include "framework/scenes/base_scene.h"

namespace Quindle {

// The base of the popups that explain a game in four pictures joined by arrows.
class PictureHelpScene : public BaseScene {
 protected:
  // Pops in "<picture>_1", "arrow_1" and so on to "arrow_4" below `parent`, one after the other.
  void PopPictures(std::string_view parent, std::string_view picture, float delay, Action done);
};

// The slot machine's help, which any tap closes.
class TutorialScene final : public PictureHelpScene {
 public:
  bool CustomizeOpenEffect(Action done, float delay) override;

 private:
  void OnCreated() override;
};

// The same for the dice event, which leaves the closing to its caller.
class NormalTutorialScene final : public PictureHelpScene {
 public:
  void StartDiceTutorial(Action on_tap) { OnClick("normal_canvas/bk", std::move(on_tap)); }
  bool CustomizeOpenEffect(Action done, float delay) override;
};

}  // namespace Quindle
