#include "engine/ui/text_fit.h"

#include <fmt/format.h>

#include "engine/core/misses.h"
#include "engine/engine.h"
#include "engine/text/break_hint.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

constexpr float kLegibleSize = 28;

bool IsLetterOrDigit(const PlacedCharacter& character) {
  constexpr char32_t kLastAscii = 0x7F;
  return character.code <= kLastAscii && std::isalnum(static_cast<int>(character.code));
}

bool BreaksWord(const TextLayout& layout) {
  const auto parted = [](const PlacedCharacter& first, const PlacedCharacter& second) {
    return first.pen.y != second.pen.y && IsLetterOrDigit(first) && IsLetterOrDigit(second);
  };
  return std::ranges::adjacent_find(layout.characters(), parted) != layout.characters().end();
}

// Null when it fits.
const char* Fault(const Text& label) {
  const TextLayout& layout = label.GetLayout();
  if (layout.Overflows()) return "overflow";
  if (BreaksWord(layout)) return "broken-word";
  // A label that may end early does so at its own size, as its neighbours in a list are drawn.
  if (label.Style().ellipsis && layout.font_size() < label.FontSize()) return "shrunk";
  return layout.font_size() < std::min(label.FontSize(), kLegibleSize) ? "tiny" : nullptr;
}

}  // namespace

void RecordUnfitTexts(const Node& root) {
  for (const Ref<Text>& label : root.AllInChildren<Text>()) {
    if (label->GetText().empty()) continue;
    const char* fault = Fault(*label);
    // What is being typed scrolls in its field; once typed, it ends in "…" like any other.
    const Ref<InputField> field = label->node().InParents<InputField>();
    if (!fault || (field && field->IsEditing())) continue;
    RecordMiss(fault,
               fmt::format("{} \"{}\"", label->node().Path(), WithoutBreakHints(label->GetText())));
  }
}

}  // namespace Engine
