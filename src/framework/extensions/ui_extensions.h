#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/lumbrix.h"

namespace Engine {
class Selectable;
class Text;
}  // namespace Engine

// Filling in and wiring up widgets. A null handle is ignored, and a missing path or picture is
// recorded and skipped.
namespace Lumbrix::UIExtensions {

void SetText(Node& root, std::string_view path, std::string text);
void SetImage(Node& root, std::string_view path, std::string_view sprite_name);
void SetShown(Node& root, std::string_view path, bool shown);
// Listens to the button at `path` from the owner's node, for as long as the owner exists.
void OnClick(const Component& owner, std::string_view path, Action action);

void SetContent(const Ref<Text>& label, std::string content);
void SetEnabledSafe(const Ref<Component>& component, bool enabled);
// A control that is not interactable is also grayed.
void SetInteractable(Selectable& button, bool interactable);

// Counts from one number to the other at an even pace, with thousands separators.
Tween DOText(Text& label, std::int64_t start_number, std::int64_t last_number, float duration);

// The middle of the label's n-th character, counted from 1, in the world; the label's own position
// when it has no such character.
Vec3 GetPosAtText(const Text& label, int char_index);

}  // namespace Lumbrix::UIExtensions
