#include "tools/drive/language_check.h"

#include <fmt/format.h>

#include <cctype>
#include <string_view>

#include "engine/core/misses.h"
#include "engine/core/scene_tree.h"
#include "engine/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "flow/scenes/message_box_scene.h"
#include "framework/localization/language_config.h"
#include "liveops/inbox/inbox_message_ui.h"

namespace Drive {
namespace {

using namespace Engine;

constexpr std::string_view kPunctuation = "!?.,:;'\"()";

// A word of two Latin letters or more, with its punctuation around it.
bool IsEnglishWord(std::string_view word) {
  const size_t first = word.find_first_not_of(kPunctuation);
  if (first == word.npos) return false;
  word = word.substr(first, word.find_last_not_of(kPunctuation) - first + 1);
  constexpr size_t kShortest = 2;
  return word.size() >= kShortest && std::ranges::all_of(word, [](char letter) {
           return std::isalpha(static_cast<unsigned char>(letter)) || letter == '\'';
         });
}

bool HasEnglishPhrase(std::string_view text) {
  int run = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    run = IsEnglishWord(text.substr(start, end - start)) ? run + 1 : 0;
    if (run >= 2) return true;
    start = end + 1;
  }
  return false;
}

// A letter in the inbox is in the language its sender wrote it in, and shown as it was written.
bool IsLetter(const Text& label) {
  const Node& node = label.node();
  return !label.Style().tags &&
         (node.InParents<Quindle::InboxMessageUI>() || node.InParents<Quindle::MessageBoxScene>());
}

// The debug panel and the gallery of the UI kit speak to developers, in English.
bool IsForDevelopers(const Node& node) {
  for (const Node* step = &node; step; step = step->Parent().Get()) {
    if (step->Name() == "debug_helper" || step->Name() == "kit_gallery") return true;
  }
  return false;
}

}  // namespace

void RecordUntranslatedTexts() {
  if (Lumbrix::LanguageConfig::GetLanguageConfig().GetLanguageFile() ==
      Lumbrix::LanguageConfig::kFallback) {
    return;
  }
  for (const Ref<Text>& label : RootNode().AllInChildren<Text>()) {
    if (IsLetter(*label) || IsForDevelopers(label->node()) ||
        label->node().InParents<InputField>() || !HasEnglishPhrase(label->GetText())) {
      continue;
    }
    RecordMiss("untranslated", fmt::format("{} \"{}\"", label->node().Path(), label->GetText()));
  }
}

}  // namespace Drive
