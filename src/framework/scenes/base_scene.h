#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/helpers/delay_behaviour.h"
#include "framework/scenes/scene_effects.h"

namespace Lumbrix {

class BaseScene;
class UICanvas;

// Tells of a scene's changes of state.
using SceneEvent = Event<const std::string&, BaseScene&>;

// The base of every screen and popup: the component on the top node of its template. A
// MySceneManager creates it, gives it its drawing order and has it play its transitions.
//
// Its state runs Opening, Opened, then any number of Hiding, Hided, Showing, Showed as popups come
// and go above it, then Closing, Closed. It takes no pointer input while any lock is held, and
// every transition holds one.
class BaseScene : public DelayBehaviour {
 public:
  static constexpr const char* kLoaded = "Loaded";
  static constexpr const char* kAnimationed = "Animationed";
  static constexpr const char* kOpening = "Opening";
  static constexpr const char* kOpened = "Opened";
  static constexpr const char* kHiding = "Hiding";
  static constexpr const char* kHided = "Hided";
  static constexpr const char* kShowing = "Showing";
  static constexpr const char* kShowed = "Showed";
  static constexpr const char* kClosing = "Closing";
  static constexpr const char* kClosed = "Closed";

  // Binds "ui_canvas" and "background_canvas_ui". A scene with fields of its own calls this too.
  void Bind(Fields& fields) override;

  // --- Everyday conveniences. A path that is missing is recorded and skipped. ---

  // Adds a click listener to the button at `path`; it may use `this`.
  void OnClick(std::string_view path, Action action);
  void SetText(std::string_view path, std::string text);
  // Closes this scene on whichever layer holds it; false when it is closing already.
  bool CloseSelf(SceneEffect close_effect = SceneEffects::ScaleFadeOutEffect,
                 SceneEffect show_effect = nullptr, SceneEffect show_effect_in_base = nullptr);

  // --- Canvases and drawing order ---

  // The main canvas: the one the template names, or else the first screen canvas in the scene.
  Ref<UICanvas> GetUICanvas();
  const Ref<UICanvas>& BackgroundCanvasUI() const { return background_canvas_ui; }
  int GetLayer();
  void UpdateLayer(int layer);

  // --- Input. Prefer an InputLock to holding a key by hand. ---

  // Switches pointer input off until the key is given back. Giving it back twice is harmless.
  [[nodiscard]] std::string AppendGraphicRaycaster();
  void DeleteGraphicRaycaster(const std::string& raycaster);
  // Whether the scene takes pointer input.
  bool GetGraphicRaycaster();
  virtual void SetGraphicRaycaster(bool raycaster);

  // --- State ---

  const std::string& SceneState() const { return scene_state; }
  void SetSceneState(const std::string& state);
  void EventInvoke(const std::string& key) { events.Invoke(key, *this); }
  ListenerToken AddListener(SceneEvent::Callback listener);
  // The listener goes when its owner does.
  ListenerToken AddListener(const Object* owner, SceneEvent::Callback listener);
  void RemoveListener(ListenerToken token) { events.Remove(token); }
  void RemoveAllListeners() { events.Clear(); }

  // --- Transitions ---

  // Enters `doing_event`, runs the effect after `delay` with input and the back key locked, enters
  // `end_state` and calls back. It does not stop an effect that is running.
  virtual void PlayEffect(SceneEffect effect, float delay, const std::string& doing_event,
                          const std::string& end_state, bool showing, Action callback);
  // A scene that animates itself returns true, and must call `done` when it has finished. They are
  // asked only when an effect is given.
  virtual bool CustomizeOpenEffect(Action /*done*/, float /*delay*/) { return false; }
  virtual bool CustomizeCloseEffect(Action /*done*/, float /*delay*/) { return false; }

  // Grows each time the scene opens or is shown, so that a hide effect can tell it was overtaken.
  int TimesShown() const { return times_shown; }

  bool is_pop_scene = false;
  // False for a scene that brings its own shade, which the shared dimmer then overlooks.
  bool dims_below = true;
  // What the back key does while this scene is on top.
  Action on_esc_click;
  // Unscaled seconds for which the scene has been active.
  double time_since_scene_load = 0;

 protected:
  void OnUpdate() override;

 private:
  friend class MySceneManager;

  void StopHiding();

  Ref<UICanvas> ui_canvas;
  Ref<UICanvas> background_canvas_ui;
  std::vector<std::string> raycasters;
  std::string scene_state;
  SceneEvent events;
  int times_shown = 0;
  // An effect took it out of sight, or is about to.
  bool put_away = false;
};

}  // namespace Lumbrix
