/*
 * Opens the help popups by scheduling each picture and arrow on one sequence, whose completion
 * calls the opener's callback. Both scenes share this schedule and differ in the node path, the
 * picture names and how they are closed.
 */
#include "flow/tutorials/picture_help_scene.h"

#include <fmt/format.h>

#include "engine/ui/canvas_group.h"
#include "framework/extensions/transform_extension.h"
#include "framework/scenes/ui_canvas.h"

namespace Quindle {
namespace {

constexpr int kPictures = 4;
constexpr float kTimeBetweenPops = 0.1f;

}  // namespace

REGISTER_COMPONENT(TutorialScene);
REGISTER_COMPONENT(NormalTutorialScene);

void PictureHelpScene::PopPictures(std::string_view parent, std::string_view picture, float delay,
                                   Action done) {
  const Sequence opening;
  opening.AppendInterval(delay).OnComplete(std::move(done));
  float time = delay;
  // With a delay of 0.5, picture 1 starts at 0.5, arrow 1 at 0.6, picture 2 at 0.7 and arrow 4 at
  // 1.2.
  for (int number = 1; number <= kPictures; ++number) {
    for (const std::string_view kind : {picture, std::string_view("arrow")}) {
      if (const Ref<Node> part = node().Find(fmt::format("{}/{}_{}", parent, kind, number))) {
        opening.Insert(time, TransformExtension::PopIn(*part));
      }
      // Time moves on for an absent part too, so the others keep their slots.
      time += kTimeBetweenPops;
    }
  }
}

void TutorialScene::OnCreated() {
  on_esc_click = [this] { CloseSelf(nullptr); };
  OnClick("normal_canvas/background", on_esc_click);
}

bool TutorialScene::CustomizeOpenEffect(Action done, float delay) {
  if (const auto group = GetUICanvas()->node().Get<CanvasGroup>()) group->alpha = 1;
  PopPictures("normal_canvas", "help", delay, std::move(done));
  return true;
}

bool NormalTutorialScene::CustomizeOpenEffect(Action done, float delay) {
  PopPictures("normal_canvas/bk", "helper", delay, std::move(done));
  return true;
}

}  // namespace Quindle
