/*
 * Lays a text out on an arc by cloning a template node for each character and turning the clone
 * about a centre. New content first destroys the clones of the old.
 */
#include "framework/ui/ui_round_label.h"

#include "engine/text/utf8.h"
#include "engine/ui/text.h"

namespace Lumbrix {
namespace {

std::vector<std::string> SplitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (size_t next = 0; next < text.size();) {
    const size_t start = next;
    // Moves `next` past one encoded character, so that its bytes stay together in one string.
    Utf8::Next(text, next);
    characters.emplace_back(text.substr(start, next - start));
  }
  return characters;
}

}  // namespace

REGISTER_COMPONENT(UIRoundLabel);

void UIRoundLabel::Bind(Fields& fields) {
  fields("prefab_label", prefab_label)("point", point)("single_angle", single_angle)("text", text);
}

void UIRoundLabel::SetContent(std::string_view content) {
  for (const Ref<Node>& child : node().Children()) {
    // Spares the template and whatever else is switched off.
    if (child->IsActive() && child != prefab_label) child->Destroy();
  }
  std::vector<std::string> characters = SplitCharacters(content);
  // Five characters 10 degrees apart start at 20 and end at -20, so the middle one keeps the
  // template's place.
  float angle = single_angle * (std::ssize(characters) - 1) / 2;
  for (std::string& character : characters) {
    const Ref<Node> copy = Clone(*prefab_label, node());
    copy->SetActive(true);
    copy->InChildren<Text>()->SetText(std::move(character));
    const Vec3 turn(0, 0, angle);
    // Position and rotation turn by the same angle, so each character keeps the template's
    // distance from the centre and its tilt towards it.
    copy->SetLocalPosition(point + RotationMatrix(turn) * (copy->LocalPosition() - point));
    copy->SetLocalRotation(copy->LocalRotation() + turn);
    angle -= single_angle;
  }
}

void UIRoundLabel::OnCreated() {
  if (!text.empty()) SetContent(text);
}

}  // namespace Lumbrix
