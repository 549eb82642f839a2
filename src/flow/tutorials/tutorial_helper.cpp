/*
 * Builds guided steps from templates. The usual path is PointAt: CreateMask holds back input and
 * puts a shade on the screen's tutorial canvas, the shade closes its hole on the target, MakeStep
 * adds the TutorialOverlay that ends the step and the dialog with its words, and StartArrow adds
 * the arrow. These sit on or below the shade's node, so they go when it does. The steps differ in
 * which event calls Finish; the plain dialog has no hole, and the bare highlight has no overlay.
 */
#include "flow/tutorials/tutorial_helper.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "flow/my_stack_helper.h"
#include "flow/tutorials/base_tutorial.h"
#include "flow/tutorials/tutorial_arrow.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/extensions/transform_extension.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/my_canvas_helper.h"

namespace Quindle {
namespace {

constexpr float kOpeningTime = 0.8f;
constexpr float kHoleScale = 0.9f;
// Between a bubble's text and its edge or the button under it, so that descenders stay clear.
constexpr float kRoomAroundText = 12;

// The scene is looked up among the part's parents, so the part has to belong to the screen that
// the step is meant for.
Ref<Node> CreateOnCanvas(const Node& part_of_scene, std::string_view template_name) {
  const Ref<BaseScene> scene = part_of_scene.InParents<BaseScene>();
  return Instantiate(template_name, MyCanvasHelper::FindTutorialCanvas(scene)->node());
}

Ref<BaseTutorial> CreateMask(const Node& part_of_scene, std::string_view mask) {
  // Input waits 0.8 seconds, longer than the 0.5 that a rectangular hole takes to close.
  MyStackHelper::AppendInputBusy(kOpeningTime);
  return CreateOnCanvas(part_of_scene, mask)->Get<BaseTutorial>();
}

// A bubble grows with its text, evenly up and down, and the button that straddles its lower edge
// goes down with it: a third line would otherwise touch both. The text stands in the middle of its
// label, so the room that growing leaves falls above and below it.
void GrowBubble(Node& dialog) {
  const Ref<Node> bubble = dialog.Find("bubble");
  const Ref<Text> label = bubble ? bubble->InChildren<Text>() : nullptr;
  if (!label) return;
  const Vec2 size = bubble->Size();
  const float margins = size.y - label->node().Size().y;
  // For a bubble 200 high, a label of 140 and a text of 150, the margins are 60 and the growth is
  // 150 + 24 + 60 - 200 = 34: the bubble becomes 234 high and the hint sinks by 17. A text that
  // fits gives zero or less and keeps the template's size.
  const float growth = label->PreferredHeight() + 2 * kRoomAroundText + margins - size.y;
  if (growth <= 0) return;
  bubble->SetSize({size.x, size.y + growth});
  if (const Ref<Node> hint = dialog.Find("tap_hint")) {
    hint->SetLocalPosition(hint->LocalPosition() - Vec3(0, growth / 2, 0));
  }
}

Ref<TutorialOverlay> MakeStep(Node& overlay, const std::string& message, Point dialog_position,
                              bool ends_on_tap, Action callback) {
  const Ref<TutorialOverlay> step = overlay.Add<TutorialOverlay>();
  // May be null, as Finish checks it before the call.
  step->on_finished = std::move(callback);
  if (ends_on_tap) step->FinishOnTap();
  if (!message.empty()) {
    const Ref<Node> dialog = TutorialHelper::CreateDialog(overlay, message, dialog_position);
    // The hint is hidden where a tap on the shade would not end the step.
    if (const Ref<Node> hint = dialog->Find("tap_hint")) hint->SetActive(ends_on_tap);
  }
  return step;
}

// How a step that points at a UI node looks and ends.
struct Pointing {
  std::string message;
  Vec3 dialog_position;
  Direction direction;
  Vec3 arrow_offset;
  // Not owned: the name only has to last until CreateMask has used it.
  std::string_view mask;
  bool pass_through;
  // A tap that the shade catches ends the step, alone or beside the target's own event.
  bool ends_on_tap;
};

Ref<TutorialOverlay> PointAt(Node& target, const Pointing& how, Action callback) {
  const Ref<BaseTutorial> shade = CreateMask(target, how.mask);
  shade->SetTarget(target, how.pass_through, kHoleScale);
  const Ref<TutorialOverlay> step = MakeStep(shade->node(), how.message, how.dialog_position,
                                             how.ends_on_tap, std::move(callback));
  // Input let through the hole could also drag the scroll view around the target; a step that lets
  // nothing through needs no freeze.
  if (how.pass_through) step->FreezeScrolling(target);
  TutorialHelper::StartArrow(target, how.direction, how.arrow_offset, shade->node());
  return step;
}

}  // namespace

Ref<TutorialOverlay> TutorialHelper::StartButtonTutorial(const Ref<Button>& tutorial_button,
                                                         const std::string& message,
                                                         Point dialog_position, Direction direction,
                                                         Point arrow_offset, Action callback,
                                                         std::string_view mask,
                                                         bool bangding_background) {
  const Pointing how{message, dialog_position,    direction, arrow_offset, mask,
                     true,    bangding_background};
  const Ref<TutorialOverlay> step = PointAt(tutorial_button->node(), how, std::move(callback));
  // A tap on the button and one on the background may both call Finish, which acts only on the
  // first.
  tutorial_button->on_click.Add(step.Get(), [step] { step->Finish(); });
  return step;
}

void TutorialHelper::StartInputTutorial(const Ref<InputField>& tutorial_button,
                                        const std::string& message, Point dialog_position,
                                        Direction direction, Point arrow_offset, Action callback,
                                        std::string_view mask, bool bangding_background) {
  const Pointing how{message, dialog_position,    direction, arrow_offset, mask,
                     true,    bangding_background};
  const Ref<TutorialOverlay> step = PointAt(tutorial_button->node(), how, std::move(callback));
  // The text is ignored, so ending the edit with an empty field finishes the step as well.
  tutorial_button->on_end_edit.Add(step.Get(), [step](const std::string&) { step->Finish(); });
}

void TutorialHelper::StartHightLight(const Ref<Node>& rect_transform, const std::string& message,
                                     Point dialog_position, Direction direction, Point arrow_offset,
                                     Action callback, std::string_view mask) {
  PointAt(*rect_transform,
          {message, dialog_position, direction, arrow_offset, mask, /*pass_through=*/false,
           /*ends_on_tap=*/true},
          std::move(callback));
}

void TutorialHelper::StartHightLight(const Ref<Node>& transform, const std::string& message,
                                     Point tutorial_position, Vec2 tutorial_size,
                                     Point dialog_position, std::string_view mask) {
  const Ref<BaseTutorial> shade = CreateMask(*transform, mask);
  // The world position becomes a point of the shade's space, but the size is passed as it is: with
  // the default circle mask, {100, 60} means a radius of 100.
  shade->StartHightLight(shade->node().WorldToLocal(tutorial_position), tutorial_size);
  // Only after the hole is placed, since Follow keeps it where it is at that moment.
  shade->Follow(transform);
  MakeStep(shade->node(), message, dialog_position, /*ends_on_tap=*/true, nullptr);
}

Ref<Node> TutorialHelper::StartHightLight(const Ref<Node>& transform, Vec2 position, Vec2 size,
                                          std::string_view mask) {
  const Ref<BaseTutorial> shade = CreateMask(*transform, mask);
  // The position is taken as already in the shade's space. Without an overlay, IsShowing does not
  // count this shade.
  shade->StartHightLight(position, size);
  return shade->node();
}

void TutorialHelper::StartDialog(const Ref<BaseScene>& base_scene, Action callback,
                                 const std::string& message, Point dialog_position,
                                 float background_fade) {
  // This does not go through CreateMask, so no opening time holds back the tap that ends the step.
  const Ref<Node> background = CreateOnCanvas(base_scene->node(), "tutorial_background_ui");
  background->InChildren<Image>()->color = kBlack.WithAlpha(background_fade);
  MakeStep(*background, message, dialog_position, /*ends_on_tap=*/true, std::move(callback));
}

void TutorialHelper::StartArrow(const Ref<Node>& target, Direction direction, Point arrow_offset,
                                const Ref<Node>& tutorial_background_ui) {
  Instantiate("tutorial_arrow_ui", tutorial_background_ui)
      ->Add<TutorialArrow>()
      ->PointAt(target, direction, Vec2(arrow_offset));
}

Ref<Node> TutorialHelper::CreateDialog(const Ref<Node>& parent, const std::string& message,
                                       Point dialog_position, std::string_view look) {
  const Ref<Node> dialog = Instantiate(look, parent);
  dialog->SetLocalPosition(dialog_position);
  dialog->InChildren<Text>()->SetText(message);
  // After SetText, since the growth is measured from the text's height.
  GrowBubble(*dialog);
  TransformExtension::PopIn(*dialog);
  return dialog;
}

bool TutorialHelper::IsShowing(const BaseScene& scene) {
  // A finished step that lingers is not counted, as Finish destroys its overlay component while
  // the shade stays.
  return static_cast<bool>(scene.node().InChildren<TutorialOverlay>());
}

}  // namespace Quindle
