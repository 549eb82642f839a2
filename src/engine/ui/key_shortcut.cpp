#include "engine/ui/key_shortcut.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

constexpr std::array kKeyNames{std::pair{"enter", Platform::Key::kEnter},
                               std::pair{"space", Platform::Key::kSpace}};

// Where a tap would be tried: the middle first, then towards the corners, for a control with a
// hole in it such as a shade around what a lesson shows.
constexpr std::array<Vec2, 5> kTriedPlaces{Vec2{0.5f, 0.5f}, Vec2{0.2f, 0.2f}, Vec2{0.8f, 0.2f},
                                           Vec2{0.2f, 0.8f}, Vec2{0.8f, 0.8f}};

// In the order they were enabled.
struct Shortcuts {
  std::vector<Ref<KeyShortcut>> enabled;
};

}  // namespace

REGISTER_COMPONENT(KeyShortcut);

void KeyShortcut::Bind(Fields& fields) { fields("key", key); }

bool KeyShortcut::IsFor(Platform::Key pressed) const {
  return std::ranges::any_of(kKeyNames, [&](const auto& name_and_key) {
    return key == name_and_key.first && pressed == name_and_key.second;
  });
}

bool KeyShortcut::Press(Platform::Key pressed) {
  std::vector<Ref<KeyShortcut>>& enabled = PerWorld<Shortcuts>().enabled;
  std::erase_if(enabled, [](const Ref<KeyShortcut>& shortcut) { return !shortcut; });
  for (auto shortcut = enabled.rbegin(); shortcut != enabled.rend(); ++shortcut) {
    if (!(*shortcut)->IsFor(pressed) || !(*shortcut)->Reachable()) continue;
    const Ref<Selectable> control = (*shortcut)->node().Get<Selectable>();
    if (!control || !control->IsInteractable()) continue;
    control->Press();
    return true;
  }
  return false;
}

void KeyShortcut::OnEnable() { PerWorld<Shortcuts>().enabled.push_back(Ref(*this)); }

void KeyShortcut::OnDisable() {
  std::erase_if(PerWorld<Shortcuts>().enabled,
                [this](const Ref<KeyShortcut>& shortcut) { return shortcut.Get() == this; });
}

// Asks what a tap would hit, so that a screen that is covered, locked or changing lets no key
// through either.
bool KeyShortcut::Reachable() const {
  const Rect rect = node().LocalRect();
  return std::ranges::any_of(kTriedPlaces, [&](Vec2 place) {
    const Vec3 point = node().LocalToWorld(rect.min + (rect.max - rect.min) * place);
    const Ref<Node> hit = GraphicRaycaster::Raycast(Vec2(point));
    return hit && hit->IsInside(node());
  });
}

}  // namespace Engine
