/*
 * Animates scenes in and out. Apart from the plain delay and a scene's own animation, a transition
 * is a sequence that begins with the delay and calls `done` on completion. Fades act on a
 * CanvasGroup at the scene's canvas node, added when missing, while moves and scales act on that
 * canvas's first child, which therefore must exist. Exits that switch the scene off do so through
 * ThenDeactivate.
 */
#include "framework/scenes/scene_effects.h"

#include "engine/ui/canvas_group.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/ui_canvas.h"

namespace Lumbrix {
namespace {

constexpr float kPlainDelay = 0.02f;

constexpr float kBlankTime = 0.01f;
constexpr float kColorFadeTime = 0.5f;

constexpr float kSmallScale = 0.85f;
constexpr float kOvershootScale = 1.1f;
constexpr float kPopFadeTime = 0.2f;
// The width leads the height by a little, which makes the pop look soft.
constexpr float kHeightLag = 0.05f;
constexpr float kGrowTime = 0.25f;
constexpr float kShrinkTime = 0.2f;
constexpr float kSettleTime = 0.1f;

constexpr float kScreenHeight = 1080;  // canvas pixels
// A share of the screen height: 54 canvas pixels of 1080.
constexpr float kSlideOvershoot = 0.05f;
constexpr float kSlideTime = 0.5f;

// A height above the resting place, given in screens, as a world position.
Vec3 ScreensUp(float screens) { return {0, screens * kScreenHeight / kPixelsPerUnit, 0}; }

Node& RootOf(BaseScene& scene) { return *scene.GetUICanvas()->Root(); }

CanvasGroup& GroupOf(BaseScene& scene) {
  return *scene.GetUICanvas()->node().GetOrAdd<CanvasGroup>();
}

Sequence Delayed(float delay) { return Sequence().AppendInterval(delay); }

Sequence AppendScale(const Sequence& sequence, Node& root, float scale, float seconds) {
  return sequence.Append(root.ScaleXTo(scale, seconds))
      .Join(root.ScaleYTo(scale, seconds + kHeightLag));
}

// The count of showings is taken when the exit begins. If it has gone from 3 to 4 by the end, the
// scene was shown again and stays active. `done` may destroy the scene, hence the test of `scene`
// after the call.
Action ThenDeactivate(BaseScene& leaving, Action done) {
  return [scene = Ref(leaving), shown = leaving.TimesShown(), done = std::move(done)] {
    Call(done);
    if (scene && scene->TimesShown() == shown) scene->node().SetActive(false);
  };
}

// The root is moved up at once, so the scene waits out the delay away from its resting place.
// Travel time grows with distance: a full screen takes 0.5 seconds and half a screen 0.25. It then
// dips slightly too low and settles.
void SlideFromTop(BaseScene& scene, float screens, float delay, Action done) {
  Node& root = RootOf(scene);
  root.SetWorldPosition(ScreensUp(screens));
  Delayed(delay)
      .Append(root.MoveWorldTo(ScreensUp(-kSlideOvershoot), kSlideTime * screens))
      .Append(root.MoveWorldTo(ScreensUp(0), kSettleTime))
      .OnComplete(std::move(done));
}

// Sets no starting position, so it dips from wherever the root stands and then rises.
void SlideToTop(BaseScene& scene, float screens, float delay, Action done) {
  Node& root = RootOf(scene);
  Delayed(delay)
      .Append(root.MoveWorldTo(ScreensUp(-kSlideOvershoot), kSettleTime))
      .Append(root.MoveWorldTo(ScreensUp(screens), kSlideTime * screens))
      .OnComplete(std::move(done));
}

}  // namespace

void SceneEffects::DelayEffect(BaseScene&, float delay, Action done) {
  After(delay + kPlainDelay, std::move(done));
}

void SceneEffects::ColorFadeInEffect(BaseScene& scene, float delay, Action done) {
  CanvasGroup& group = GroupOf(scene);
  // A scene that is just opening would otherwise flash up in full until its fade begins.
  if (scene.SceneState() == BaseScene::kOpening) group.alpha = 0;
  // The very short first step blanks a scene that is not opening, which stays as it was during the
  // delay, so that the long fade starts from zero.
  Delayed(delay)
      .Append(group.FadeTo(0, kBlankTime))
      .Append(group.FadeTo(1, kColorFadeTime))
      .OnComplete(std::move(done));
}

void SceneEffects::ColorFadeOutEffect(BaseScene& scene, float delay, Action done) {
  Delayed(delay)
      .Append(GroupOf(scene).FadeTo(0, kColorFadeTime))
      .OnComplete(ThenDeactivate(scene, std::move(done)));
}

// Small scale and zero alpha are set before the delay, so a waiting popup is not seen. Growing
// takes 0.3 seconds and settling 0.15, height lag included, so `done` comes about 0.45 seconds
// after the delay.
void SceneEffects::ScaleFadeInEffect(BaseScene& scene, float delay, Action done) {
  Node& root = RootOf(scene);
  CanvasGroup& group = GroupOf(scene);
  root.SetLocalScale({kSmallScale, kSmallScale, 1});
  group.alpha = 0;
  const Sequence pop = Delayed(delay);
  AppendScale(pop, root, kOvershootScale, kGrowTime).Join(group.FadeTo(1, kPopFadeTime));
  AppendScale(pop, root, 1, kSettleTime).OnComplete(std::move(done));
}

void SceneEffects::ScaleFadeOutEffect(BaseScene& scene, float delay, Action done) {
  Node& root = RootOf(scene);
  const Sequence pop = AppendScale(Delayed(delay), root, kOvershootScale, kSettleTime);
  // The fade is joined to the shrinking step, so the scene keeps its alpha during the short swell
  // before it.
  AppendScale(pop, root, kSmallScale, kShrinkTime)
      .Join(GroupOf(scene).FadeTo(0, kPopFadeTime))
      .OnComplete(ThenDeactivate(scene, std::move(done)));
}

void SceneEffects::TopFadeInEffect(BaseScene& scene, float delay, Action done) {
  SlideFromTop(scene, 1, delay, std::move(done));
}

void SceneEffects::TopFadeOutEffect(BaseScene& scene, float delay, Action done) {
  SlideToTop(scene, 1, delay, ThenDeactivate(scene, std::move(done)));
}

void SceneEffects::HalfTopFadeInEffect(BaseScene& scene, float delay, Action done) {
  SlideFromTop(scene, 0.5f, delay, std::move(done));
}

void SceneEffects::HalfTopFadeOutEffect(BaseScene& scene, float delay, Action done) {
  SlideToTop(scene, 0.5f, delay, std::move(done));
}

// Starts a full 1080 below the anchor with x unchanged, rises 54 past the resting place and drops
// back to 0.
void SceneEffects::DownFadeInEffect(BaseScene& scene, float delay, Action done) {
  Node& root = RootOf(scene);
  root.SetAnchoredPosition({root.AnchoredPosition().x, -kScreenHeight});
  Delayed(delay)
      .Append(root.AnchoredMoveYTo(kSlideOvershoot * kScreenHeight, kSlideTime))
      .Append(root.AnchoredMoveYTo(0, kSettleTime))
      .OnComplete(std::move(done));
}

void SceneEffects::DownFadeOutEffect(BaseScene& scene, float delay, Action done) {
  Node& root = RootOf(scene);
  Delayed(delay)
      .Append(root.AnchoredMoveYTo(kSlideOvershoot * kScreenHeight, kSettleTime))
      .Append(root.AnchoredMoveYTo(-kScreenHeight, kSlideTime))
      .OnComplete(ThenDeactivate(scene, std::move(done)));
}

void SceneEffects::CustomizeOpenEffect(BaseScene& scene, float delay, Action done) {
  // `done` is not moved into this call, because the fallback needs it when the scene returns
  // false. On true, calling it is left to the scene.
  if (!scene.CustomizeOpenEffect(done, delay)) DelayEffect(scene, delay, std::move(done));
}

void SceneEffects::CustomizeCloseEffect(BaseScene& scene, float delay, Action done) {
  if (!scene.CustomizeCloseEffect(done, delay)) DelayEffect(scene, delay, std::move(done));
}

}  // namespace Lumbrix
