#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/scenes/base_scene.h"

namespace Lumbrix {

// One of the three layers of screens: back, default and front. Each is a stack of scenes, drawn
// bottom first, with the shared dimmer behind the topmost of all.
//
//   MySceneManager::GetDefault().Navigation<FarmScene>("farm_scene");
//   MySceneManager::GetDefault().Popup<ShopScene>("shop_scene")->StartShop();
//
// Effects "in base" are for a scene that is not itself a popup. A scene that was hidden with an
// effect and is shown again without one pops back in, rather than stay invisible.
class MySceneManager final : public DelayBehaviour {
 public:
  // How dark the dimmer is unless a caller says otherwise.
  static constexpr float kGrayColor = 0.9f;

  static MySceneManager& GetBack() { return Get(0, "back"); }
  static MySceneManager& GetDefault() { return Get(1, "default"); }
  static MySceneManager& GetFront() { return Get(2, "front"); }
  static MySceneManager& Get(int order, std::string name);

  // The visible stacks of all layers, from the bottom of the back one to the top of the front one.
  static std::vector<Ref<BaseScene>> AllVisibleScenes();
  // The same, counting the scenes that are still closing.
  static int AllSceneCount();

  // --- Opening. A node without a `T` gets one; a missing template throws. ---

  // Closes every scene of the layer and shows this one alone.
  template <class T = BaseScene>
  Ref<T> Navigation(std::string_view name, SceneEffect open_effect = nullptr,
                    SceneEffect close_effect = nullptr) {
    return Navigation<T>(CreateScene(name), std::move(open_effect), std::move(close_effect));
  }
  template <class T = BaseScene>
  Ref<T> Navigation(const Ref<Node>& scene_object, SceneEffect open_effect = nullptr,
                    SceneEffect close_effect = nullptr, float gray_color = kGrayColor) {
    Clear(close_effect);
    return ShowNewScene<T>(scene_object, 0, gray_color, open_effect, close_effect);
  }

  // Shows the scene over the layer's top scene, which plays a hide effect and stays in the stack.
  template <class T = BaseScene>
  Ref<T> Popup(std::string_view name, SceneEffect open_effect = SceneEffects::ScaleFadeInEffect,
               SceneEffect hide_effect = nullptr, SceneEffect hide_effect_in_base = nullptr,
               float gray_color = kGrayColor) {
    return Popup<T>(CreateScene(name), std::move(open_effect), std::move(hide_effect),
                    std::move(hide_effect_in_base), gray_color);
  }
  template <class T = BaseScene>
  Ref<T> Popup(const Ref<Node>& scene_object,
               SceneEffect open_effect = SceneEffects::ScaleFadeInEffect,
               SceneEffect hide_effect = nullptr, SceneEffect hide_effect_in_base = nullptr,
               float gray_color = kGrayColor) {
    HideTop(hide_effect, hide_effect_in_base);
    const Ref<T> scene =
        ShowNewScene<T>(scene_object, PopupDelay(), gray_color, open_effect, hide_effect);
    scene->is_pop_scene = true;
    return scene;
  }

  template <class T = BaseScene>
  Ref<T> ShowNewScene(const Ref<Node>& asset, float delay, float gray_color,
                      const SceneEffect& open_effect, const SceneEffect& close_effect) {
    asset->SetParent(node());
    const Ref<T> scene = asset->GetOrAdd<T>();
    Push(*scene, delay, gray_color, open_effect, close_effect != nullptr);
    return scene;
  }

  // --- Closing. A scene leaves the stack at once, and is destroyed when its effect ends. ---

  // False when the scene is not in this stack.
  bool Close(const Ref<BaseScene>& scene,
             SceneEffect close_effect = SceneEffects::ScaleFadeOutEffect,
             SceneEffect show_effect = nullptr, SceneEffect show_effect_in_base = nullptr);
  // The lowest scene of exactly that type.
  bool Close(const std::type_info& type,
             SceneEffect close_effect = SceneEffects::ScaleFadeOutEffect,
             SceneEffect show_effect = nullptr, SceneEffect show_effect_in_base = nullptr);
  // The top scene, if there is one.
  void Close(SceneEffect close_effect = SceneEffects::ScaleFadeOutEffect,
             SceneEffect show_effect = nullptr, SceneEffect show_effect_in_base = nullptr,
             float gray_color = kGrayColor);
  void Clear(SceneEffect close_effect = nullptr);

  // Plays a hide effect and leaves the stack as it is.
  void Hiding(BaseScene& scene, SceneEffect effect);
  // Closes the scene and parks all others above the bottom one, until StayNormalScene.
  void StayDownScene(const Ref<BaseScene>& scene, SceneEffect close_effect);
  void StayNormalScene(SceneEffect show_effect);

  // --- Queries ---

  int SceneCount() const { return static_cast<int>(GetScenes().size()); }
  Ref<BaseScene> GetTopScene() const;
  Ref<BaseScene> GetDownScene() const;
  // Bottom first; the second also has those that are still closing.
  std::vector<Ref<BaseScene>> GetScenes() const;
  std::vector<Ref<BaseScene>> GetScenesInHierarchy() const;
  // The lowest scene of the stack that is a `T`, or null.
  template <class T>
  Ref<T> FindScene() const {
    for (const Ref<BaseScene>& scene : scenes) {
      if (Ref<T> match = scene.As<T>()) return match;
    }
    return nullptr;
  }
  int OrderLayer() const { return order_layer; }

  // Gives every scene of the stack the drawing order of its place.
  void UpdateLayer(float gray_color = kGrayColor);

 private:
  static Ref<Node> CreateScene(std::string_view name);

  void Push(BaseScene& scene, float delay, float gray_color, const SceneEffect& open_effect,
            bool replaces_top);
  void HideTop(const SceneEffect& hide_effect, const SceneEffect& hide_effect_in_base);
  float PopupDelay() const;
  void ShowAgain(BaseScene& scene, SceneEffect effect, float delay);
  void Dismiss(BaseScene& scene, SceneEffect close_effect, float gray_color);
  int OrderOfPlace(int place) const;
  bool OnBackKey();

  std::vector<Ref<BaseScene>> scenes;
  std::vector<Ref<BaseScene>> alls;
  std::vector<Ref<BaseScene>> hidings;
  int order_layer = 0;
};

}  // namespace Lumbrix
