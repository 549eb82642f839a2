#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/draw/drawable.h"
#include "engine/tweens/tween.h"
#include "engine/ui/pointer_handlers.h"

namespace Engine {

// How controls are heard. The toolkit plays nothing itself: whoever owns the sounds listens here,
// through `PerWorld<ClickSounds>()`.
struct ClickSounds {
  // Carries the control's own sound, or none for the usual one.
  Event<const std::optional<std::string>&> on_click;
};

// The base of the controls. It sinks and darkens while it is held, and acts on a click. One that is
// not interactable looks the same and still catches the pointer, but does nothing.
class Selectable : public Drawable, public PressHandler {
 public:
  void Bind(Fields& fields) override;
  void Enclose(DrawScope& scope) override;

  // Also asks the canvas groups above.
  bool IsInteractable() const;
  // Acts as if the player had clicked it; nothing happens unless it is active and interactable.
  void Press();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override { Press(); }

  bool interactable = true;
  // Whether a press shows. It never does on a control as wide as the screen.
  bool reacts = true;
  // In place of the usual click sound; empty for silence.
  std::optional<std::string> sound;

 protected:
  virtual void Activate() = 0;
  void OnDisable() override;

 private:
  void AnimateDepth(float target, float seconds, Ease ease);
  void SetDepth(float value);

  bool held = false;
  float depth = 0;  // 0 at rest, 1 fully pressed
  Tween depth_tween;
  Vec3 rest_scale{1};
  Vec3 shown_scale{1};
};

}  // namespace Engine
