/*
 * Turns the text of a level's tutorial into steps, in the order of the JSON items. Parse makes
 * sure that it holds a list and hands each item to ReadStep, which tidies the words of each
 * language and fills in defaults. Targets matches a finished step against a card.
 */
#include "solitaire/tutorial/tutorial_config.h"

#include <algorithm>

#include "framework/extensions/string_extension.h"
#include "framework/helpers/log_helper.h"
#include "framework/json/json_value.h"

namespace Quindle {
namespace {

constexpr int kDefaultDialogY = 300;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so a replacement is not searched again. `from`
  // must not be empty: it would be found at every place and the loop would not end.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Scripts are exported from spreadsheets, which spell out line breaks and leave no-break spaces.
std::string Tidy(std::string text) {
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\u00A0", " ");
  return std::string(StringExtension::Trim(text));
}

TutorialConfig ReadStep(const JsonValue& json) {
  TutorialConfig step;
  for (const auto& [language, text] : json["contents"].Members()) {
    step.multi_languages.emplace_back(language, Tidy(text.ToText().value_or("")));
  }
  step.tutorial_type = json["tutorial_type"].ToText().value_or("");
  step.tutorial_target = json["tutorial_target"].ToText().value_or("");
  step.lesson = json["lesson"].ToText().value_or("");
  step.sound_guid_tip = json["sound_guid_tip"].ToText().value_or("").empty();
  const int y = json.Contains("position") ? json["position"].ToInt() : kDefaultDialogY;
  step.dialog_position = Vec3(0, y, 0);
  return step;
}

}  // namespace

std::vector<TutorialConfig> TutorialConfig::Parse(std::string_view tutorial_content) {
  std::vector<TutorialConfig> steps;
  if (tutorial_content.empty()) return steps;
  const std::optional<JsonValue> json = JsonValue::Parse(tutorial_content);
  if (!json || !json->IsArray()) {
    LogHelper::LogWarning("the level's tutorial is not a JSON list, and is left out");
    return steps;
  }
  std::ranges::transform(json->Items(), std::back_inserter(steps), ReadStep);
  return steps;
}

bool TutorialConfig::Targets(std::string_view content) const {
  // An empty content would otherwise equal the empty target of a step that names no card.
  if (content.empty()) return false;
  const std::vector<std::string> listed = StringExtension::Split(tutorial_target, '#');
  // A target of "A#B" matches "A", "B" and the whole "A#B", but not a part of an entry.
  return tutorial_target == content || std::ranges::find(listed, content) != listed.end();
}

}  // namespace Quindle
