/*
 * Runs a scene's transitions, its input locks and its drawing order. PlayEffect locks the back key
 * and pointer input, announces the starting state and starts the effect; the done callback returns
 * both locks, sets the end state and calls back. Pointer input depends on one list of keys, so
 * overlapping transitions keep it off until the last key is returned. The main canvas is reached
 * through GetUICanvas, which finds it on first use.
 */
#include "framework/scenes/base_scene.h"

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/input/escape_input_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/scenes/ui_canvas.h"
#include "platform/random.h"

namespace Lumbrix {
namespace {

constexpr int kBackgroundCanvasDepth = 30;

// Lock keys have a random source of their own, so that how many are taken changes no deal.
struct LockKeys {
  Platform::Random source{0};
};

}  // namespace

REGISTER_COMPONENT(BaseScene);

void BaseScene::Bind(Fields& fields) {
  fields("ui_canvas", ui_canvas)("background_canvas_ui", background_canvas_ui);
}

void BaseScene::OnClick(std::string_view path, Action action) {
  UIExtensions::OnClick(*this, path, std::move(action));
}

void BaseScene::SetText(std::string_view path, std::string text) {
  UIExtensions::SetText(node(), path, std::move(text));
}

bool BaseScene::CloseSelf(SceneEffect close_effect, SceneEffect show_effect,
                          SceneEffect show_effect_in_base) {
  const Ref<MySceneManager> manager = node().InParents<MySceneManager>();
  return manager && manager->Close(this, std::move(close_effect), std::move(show_effect),
                                   std::move(show_effect_in_base));
}

Ref<UICanvas> BaseScene::GetUICanvas() {
  if (ui_canvas) return ui_canvas;
  // The result is kept in ui_canvas, so the search runs only until a canvas is found. The
  // background canvas is skipped, or it could pass for the main one.
  for (const Ref<Canvas>& canvas : node().AllInChildren<Canvas>()) {
    const bool is_background =
        background_canvas_ui && &background_canvas_ui->node() == &canvas->node();
    if (canvas->Mode() != CanvasMode::kScreen || is_background) continue;
    return ui_canvas = canvas->node().GetOrAdd<UICanvas>();
  }
  return nullptr;
}

int BaseScene::GetLayer() { return GetUICanvas()->GetLayer(); }

void BaseScene::UpdateLayer(int layer) {
  if (GetUICanvas()) ui_canvas->UpdateLayer(layer);
  if (background_canvas_ui) background_canvas_ui->UpdateLayer(layer - kBackgroundCanvasDepth);
}

std::string BaseScene::AppendGraphicRaycaster() {
  std::string key = PerWorld<LockKeys>().source.NewGuid();
  raycasters.push_back(key);
  SetGraphicRaycaster(false);
  return key;
}

void BaseScene::DeleteGraphicRaycaster(const std::string& raycaster) {
  // A key that is unknown or already returned erases nothing and leaves the input as it is. With
  // two keys held, returning one still leaves input off.
  if (std::erase(raycasters, raycaster) > 0) SetGraphicRaycaster(raycasters.empty());
}

bool BaseScene::GetGraphicRaycaster() { return GetUICanvas()->GetGraphicRaycaster(); }

void BaseScene::SetGraphicRaycaster(bool raycaster) {
  if (GetUICanvas()) ui_canvas->SetGraphicRaycaster(raycaster);
  if (background_canvas_ui) background_canvas_ui->SetGraphicRaycaster(raycaster);
}

void BaseScene::SetSceneState(const std::string& state) {
  // Listeners are told first, so SceneState still gives the old state while they run.
  EventInvoke(state);
  scene_state = state;
}

ListenerToken BaseScene::AddListener(SceneEvent::Callback listener) {
  return events.Add(std::move(listener));
}

ListenerToken BaseScene::AddListener(const Object* owner, SceneEvent::Callback listener) {
  return events.Add(owner, std::move(listener));
}

void BaseScene::PlayEffect(SceneEffect effect, float delay, const std::string& doing_event,
                           const std::string& end_state, bool showing, Action callback) {
  const std::string busy_key = fmt::format("{}_Scene_Effect", node().InstanceId());
  EscapeInputHelper::Get().AppendBusy(busy_key);
  const std::string lock = AppendGraphicRaycaster();
  if (showing) {
    ++times_shown;
    // A show cuts off the movement of a hide that may still be running. Only a hide with an effect
    // sets put_away, so after a plain one there is nothing to release.
    if (std::exchange(put_away, false)) StopHiding();
  } else if (effect) {
    put_away = true;
  }

  // The scene is tested before use, but the back key is freed and the callback runs either way. A
  // hide started when times_shown is 1 captures 1; a show then makes it 2, so the hide's end state
  // is dropped while its lock is still returned.
  const Action done = [scene = Ref(this), busy_key, lock, end_state, showing, shown = times_shown,
                       callback = std::move(callback)] {
    EscapeInputHelper::Get().RemoveBusy(busy_key);
    if (scene) {
      scene->DeleteGraphicRaycaster(lock);
      // A scene that is back on top must not end up believing that it is hidden.
      if (showing || scene->times_shown == shown) scene->SetSceneState(end_state);
    }
    Call(callback);
  };
  SetSceneState(doing_event);

  if (!effect) return SceneEffects::DelayEffect(*this, delay, done);
  const bool customized =
      showing ? CustomizeOpenEffect(done, delay) : CustomizeCloseEffect(done, delay);
  if (!customized) effect(*this, delay, done);
}

void BaseScene::OnUpdate() { time_since_scene_load += Time::UnscaledDelta(); }

// A hide effect that is still running keeps its timing, but no longer fades or moves the scene.
void BaseScene::StopHiding() {
  if (!GetUICanvas()) return;
  if (const auto group = ui_canvas->node().Get<CanvasGroup>()) ReleaseTweens(*group);
  if (const Ref<Node> root = ui_canvas->Root()) ReleaseTweens(*root);
}

}  // namespace Lumbrix
