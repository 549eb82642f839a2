/*
 * Looks widgets up by path and sets their text, picture, visibility or click action, doing nothing
 * where the lookup finds none. It also counts numbers up or down in a label and locates single
 * characters. SetText leaves the null check to SetContent, and SetInteractable leaves the graying
 * to TransformExtension.
 */
#include "framework/extensions/ui_extensions.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/helpers/loader_helper.h"

namespace Lumbrix::UIExtensions {

void SetText(Node& root, std::string_view path, std::string text) {
  SetContent(root.Find<Text>(path), std::move(text));
}

void SetImage(Node& root, std::string_view path, std::string_view sprite_name) {
  const Ref<Image> image = root.Find<Image>(path);
  if (!image) return;
  // When the sprite cannot be had, the image keeps the one it shows.
  if (const SpriteRef sprite = LoaderHelper::GetAsset<Sprite>(sprite_name))
    image->SetSprite(sprite);
}

void SetShown(Node& root, std::string_view path, bool shown) {
  if (const Ref<Node> node = root.Find(path)) node->SetActive(shown);
}

void OnClick(const Component& owner, std::string_view path, Action action) {
  if (const Ref<Button> button = owner.node().Find<Button>(path)) {
    button->on_click.Add(&owner, std::move(action));
  }
}

void SetContent(const Ref<Text>& label, std::string content) {
  if (label) label->SetText(std::move(content));
}

void SetEnabledSafe(const Ref<Component>& component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

void SetInteractable(Selectable& button, bool interactable) {
  button.interactable = interactable;
  TransformExtension::SetGrayTransform(button.node(), !interactable);
}

Tween DOText(Text& label, std::int64_t start_number, std::int64_t last_number, float duration) {
  const auto show = [&label, start_number, last_number](float t) {
    // In doubles: a float cannot tell neighbouring coin counts apart.
    const double counted = (static_cast<double>(last_number) - start_number) * t;
    // The last step takes the target itself, since a double may miss it by a few units in very
    // large numbers. Before that, going from 100 to 200 shows 125 at a quarter of the way.
    const std::int64_t number = t == 1 ? last_number : start_number + std::llround(counted);
    label.SetText(StringExtension::ToLongString(number));
  };
  return TweenProgress(label, duration, show).SetEase(Ease::kLinear);
}

Vec3 GetPosAtText(const Text& label, int char_index) {
  const TextLayout& layout = label.GetLayout();
  // The index counts from 1 and the layout from 0, so 0 and anything past the last character fall
  // back to the label's local origin.
  const bool exists = char_index > 0 && char_index <= std::ssize(layout.characters());
  return label.node().LocalToWorld(exists ? layout.CellOf(char_index - 1).Center() : Vec2(0));
}

}  // namespace Lumbrix::UIExtensions
