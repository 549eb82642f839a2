/*
 * Keeps one manager per order and world, each with a stack of scenes whose last living entry is
 * the top. Opening a scene appends it to `scenes` and `alls`. Closing takes it out of `scenes` at
 * once, while `alls` keeps it until its closing effect has ended and its node is destroyed.
 * UpdateLayer deals out drawing orders by place in the stack and then updates the shared
 * BackgroundHelper.
 */
#include "framework/scenes/my_scene_manager.h"

#include <algorithm>
#include <map>

#include "framework/audio/my_audio_helper.h"
#include "framework/helpers/top_node.h"
#include "framework/input/escape_input_helper.h"
#include "framework/scenes/background_helper.h"
#include "framework/scenes/scene_orders.h"

namespace Lumbrix {
namespace {

constexpr int kOrdersPerLayer = SceneOrders::kPerLayer;
constexpr int kOrdersPerScene = SceneOrders::kPerScene;
// A scene that takes the top one's place on screen stays close above it, so that the dimmer does
// not jump over the one that is leaving.
constexpr int kOrderOverPopup = 10;
constexpr int kOrderOverScreen = 50;

// Time for one popup to get out of the way of the next.
constexpr float kMakeWayDelay = 0.2f;
// Of the back layer; the layers in front of it are asked earlier.
constexpr int kBackKeyOrder = 10;

struct Managers {
  std::map<int, Ref<MySceneManager>> by_order;
};

// Filters a copy, so the caller's list keeps its dead entries unless the result is assigned back,
// as Dismiss does with `alls`.
std::vector<Ref<BaseScene>> Living(std::vector<Ref<BaseScene>> scenes) {
  std::erase_if(scenes, [](const auto& scene) { return !scene || scene->node().IsDoomed(); });
  return scenes;
}

}  // namespace

// The name counts only when the manager is made; later calls with the same order ignore it. The
// back key orders come out as 10 for the back layer, 9 for the default one and 8 for the front
// one.
MySceneManager& MySceneManager::Get(int order, std::string name) {
  Ref<MySceneManager>& manager = PerWorld<Managers>().by_order[order];
  if (!manager) {
    MyAudioHelper::VoiceControls();
    const Ref<Node> root = FindOrCreateTopNode("_Scene_Manager");
    manager = Node::Create(std::move(name), root)->Add<MySceneManager>();
    manager->order_layer = order;
    EscapeInputHelper::Get().Append(
        *manager, [manager] { return manager->OnBackKey(); }, kBackKeyOrder - order);
  }
  return *manager;
}

std::vector<Ref<BaseScene>> MySceneManager::AllVisibleScenes() {
  std::vector<Ref<BaseScene>> all;
  // The map iterates by ascending order, which puts the back layer's scenes first.
  for (const auto& [order, manager] : PerWorld<Managers>().by_order) {
    std::ranges::copy(manager->GetScenes(), std::back_inserter(all));
  }
  return all;
}

int MySceneManager::AllSceneCount() {
  size_t count = 0;
  for (const auto& [order, manager] : PerWorld<Managers>().by_order) {
    count += manager->GetScenesInHierarchy().size();
  }
  return static_cast<int>(count);
}

bool MySceneManager::Close(const Ref<BaseScene>& scene, SceneEffect close_effect,
                           SceneEffect show_effect, SceneEffect show_effect_in_base) {
  if (!scene || std::ranges::count(scenes, scene) == 0) return false;
  if (scene == GetTopScene()) {
    Close(std::move(close_effect), std::move(show_effect), std::move(show_effect_in_base));
  } else {
    // Bound before the erase, so that Dismiss still reaches the scene even if the parameter refers
    // to an element of the list. Closing a covered scene shows no other one again, and those above
    // it keep their orders until the next UpdateLayer.
    BaseScene& covered = *scene;
    std::erase(scenes, &covered);
    Dismiss(covered, std::move(close_effect), kGrayColor);
  }
  return true;
}

bool MySceneManager::Close(const std::type_info& type, SceneEffect close_effect,
                           SceneEffect show_effect, SceneEffect show_effect_in_base) {
  // GetScenes returns a copy, so Close may change the stack inside the loop. The typeid comparison
  // uses the dynamic type, so a scene of a class derived from `type` does not match.
  for (const Ref<BaseScene>& scene : GetScenes()) {
    const BaseScene& candidate = *scene;
    if (typeid(candidate) == type) {
      return Close(scene, close_effect, show_effect, show_effect_in_base);
    }
  }
  return false;
}

void MySceneManager::Close(SceneEffect close_effect, SceneEffect show_effect,
                           SceneEffect show_effect_in_base, float gray_color) {
  const Ref<BaseScene> last = GetTopScene();
  if (!last) return;
  // A popup opened while this one is still leaving gets the same place in the stack. One order
  // less, say 3099 instead of 3100 for the second scene of the default layer, keeps the leaving
  // one beneath it.
  last->UpdateLayer(last->GetLayer() - 1);
  std::erase(scenes, last);
  const Ref<BaseScene> below = GetTopScene();
  Dismiss(*last, std::move(close_effect), gray_color);

  // A listener of the closing scene may already have opened the next popup.
  if (below && below == GetTopScene()) {
    const bool popup = below->is_pop_scene;
    ShowAgain(*below, popup ? show_effect : show_effect_in_base, popup ? kMakeWayDelay : 0);
  }
  UpdateLayer(gray_color);
}

void MySceneManager::Clear(SceneEffect close_effect) {
  // The stack is emptied before the first effect plays, so a scene that a listener opens meanwhile
  // is not dismissed with the old ones.
  for (const Ref<BaseScene>& scene : Living(std::exchange(scenes, {}))) {
    Dismiss(*scene, close_effect, kGrayColor);
  }
}

void MySceneManager::Hiding(BaseScene& scene, SceneEffect effect) {
  scene.PlayEffect(std::move(effect), 0, BaseScene::kHiding, BaseScene::kHided, false, nullptr);
}

// Parked scenes leave both lists before the Close, so that it finds the bottom scene next and
// shows that one again. With A, B, C, D on the stack and D closing, A remains and B and C wait in
// `hidings`.
void MySceneManager::StayDownScene(const Ref<BaseScene>& scene, SceneEffect close_effect) {
  hidings = GetScenes();
  std::erase(hidings, GetDownScene());
  std::erase(hidings, scene);
  for (const Ref<BaseScene>& parked : hidings) {
    std::erase(scenes, parked);
    std::erase(alls, parked);
  }
  Close(scene, std::move(close_effect));
  UpdateLayer(0);
}

void MySceneManager::StayNormalScene(SceneEffect show_effect) {
  // An empty stack leaves the parked scenes where they are. Otherwise they go on top of the
  // present stack in their old sequence, and the count above zero guarantees that `top` below is
  // not null.
  if (SceneCount() > 0) {
    for (const Ref<BaseScene>& parked : std::exchange(hidings, {})) {
      scenes.push_back(parked);
      alls.push_back(parked);
    }
    if (const auto top = GetTopScene(); top->is_pop_scene) ShowAgain(*top, show_effect, 0);
    if (SceneCount() > 1) GetDownScene()->EventInvoke(BaseScene::kHiding);
  }
  BackgroundHelper::Get().UpdateLayer(kGrayColor);
}

Ref<BaseScene> MySceneManager::GetTopScene() const {
  const auto visible = GetScenes();
  return visible.empty() ? nullptr : visible.back();
}

Ref<BaseScene> MySceneManager::GetDownScene() const {
  const auto visible = GetScenes();
  return visible.empty() ? nullptr : visible.front();
}

std::vector<Ref<BaseScene>> MySceneManager::GetScenes() const { return Living(scenes); }

std::vector<Ref<BaseScene>> MySceneManager::GetScenesInHierarchy() const { return Living(alls); }

void MySceneManager::UpdateLayer(float gray_color) {
  int place = 0;
  // Places are counted over living scenes, so a doomed one leaves no gap in the orders.
  for (const Ref<BaseScene>& scene : GetScenes()) scene->UpdateLayer(OrderOfPlace(place++));
  BackgroundHelper::Get().UpdateLayer(gray_color);
}

Ref<Node> MySceneManager::CreateScene(std::string_view name) { return Instantiate(name); }

void MySceneManager::Push(BaseScene& scene, float delay, float gray_color,
                          const SceneEffect& open_effect, bool replaces_top) {
  // Read before the new scene is appended, which would itself become the top. When replacing, a
  // popup at 3100 puts the new scene at 3110, and a plain screen at 2800 puts it at 2850. Without
  // a top, as after Clear, it gets the order of place 0.
  const Ref<BaseScene> top = GetTopScene();
  scenes.emplace_back(scene);
  alls.emplace_back(scene);
  if (replaces_top) {
    scene.UpdateLayer(top ? top->GetLayer() +
                                (top->is_pop_scene ? kOrderOverPopup : kOrderOverScreen)
                          : OrderOfPlace(0));
    BackgroundHelper::Get().UpdateLayer(gray_color);
  } else {
    UpdateLayer(gray_color);
  }
  scene.PlayEffect(open_effect, delay, BaseScene::kOpening, BaseScene::kOpened, true, nullptr);
}

// Has to run before Push, or it would hide the new scene.
void MySceneManager::HideTop(const SceneEffect& hide_effect,
                             const SceneEffect& hide_effect_in_base) {
  if (const Ref<BaseScene> top = GetTopScene()) {
    Hiding(*top, top->is_pop_scene ? hide_effect : hide_effect_in_base);
  }
}

// A closing scene has left `scenes` while its node is still a child, so more children than stacked
// scenes means that one is on its way out. Popup evaluates this before the new scene is parented
// or pushed: a lone screen gives 0, a screen with a popup over it 0.2 seconds.
float MySceneManager::PopupDelay() const {
  const int stacked = SceneCount();
  const bool one_is_closing = stacked < std::ssize(node().AllInChildren<BaseScene>());
  return one_is_closing || stacked > 1 ? kMakeWayDelay : 0;
}

void MySceneManager::ShowAgain(BaseScene& scene, SceneEffect effect, float delay) {
  if (!effect && scene.put_away) effect = SceneEffects::ScaleFadeInEffect;
  // The effect that hid the scene may have deactivated it, so it is switched on before the next
  // effect plays.
  scene.node().SetActive(true);
  scene.node().SetWorldPosition({0, 0, 0});
  scene.node().SetLocalScale(1);
  scene.PlayEffect(std::move(effect), delay, BaseScene::kShowing, BaseScene::kShowed, true,
                   nullptr);
}

// Leaves `scenes` alone, so callers take the scene out first. In the callback Destroy precedes the
// filtering, so that the scene counts as doomed and drops out of `alls`.
void MySceneManager::Dismiss(BaseScene& scene, SceneEffect close_effect, float gray_color) {
  scene.PlayEffect(std::move(close_effect), 0, BaseScene::kClosing, BaseScene::kClosed, false,
                   Guard([this, closed = Ref(scene), gray_color] {
                     if (closed) closed->node().Destroy();
                     alls = Living(alls);
                     BackgroundHelper::Get().UpdateLayer(gray_color);
                   }));
}

// The first place lies one share above the start of the layer, so the default layer gives 2800,
// 3100 and so on. Stacks must stay short: place 8 of the back layer gets 2700, and its 300 orders
// reach past the default layer's 2800.
int MySceneManager::OrderOfPlace(int place) const {
  return kOrdersPerLayer * order_layer + kOrdersPerScene * (place + 1);
}

bool MySceneManager::OnBackKey() {
  const Ref<BaseScene> top = GetTopScene();
  if (!top) return false;
  // A copy, because the action may replace itself.
  if (top->GetGraphicRaycaster()) Call(Action(top->on_esc_click));
  return true;
}

}  // namespace Lumbrix
