#include "tools/drive/said_lessons.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/scene_tree.h"
#include "engine/text/break_hint.h"
#include "engine/ui/text.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

using namespace Quindle;

struct Said {
  std::vector<std::string> in_order;
  std::set<std::string> in_sight;  // at the last look
  std::vector<SaidAtSize> sizes;
  std::map<std::string, float> messages_in_sight;  // at the last look
};

Said& Record() {
  static Said said;
  return said;
}

// The words of a bubble, and the size its label has fitted them at.
std::optional<SaidAtSize> Words(Node& dialog) {
  const Ref<Node> bubble = dialog.Find("bubble");
  const Ref<Text> text = bubble ? bubble->InChildren<Text>() : Ref<Text>();
  if (!text) return std::nullopt;
  std::string words = WithoutBreakHints(text->GetText());
  if (words.empty()) return std::nullopt;
  // A dialog that has to make room for what it leaves in sight shrinks its parts.
  return SaidAtSize{std::move(words), text->GetLayout().font_size() * bubble->LocalScale().x};
}

// What the guide's dialogs and tips say: her bubble, and not the button under it, which always
// says the same.
std::map<std::string, float> DialogsInSight() {
  std::map<std::string, float> texts;
  for (const Ref<TutorialOverlay>& overlay : RootNode().AllInChildren<TutorialOverlay>()) {
    const Ref<Node> dialog = overlay->node().Find("tutorial_dialog_ui");
    if (const auto said = dialog ? Words(*dialog) : std::nullopt) texts[said->words] = said->size;
  }
  return texts;
}

// What she says while the player plays on.
std::map<std::string, float> MessagesInSight() {
  std::map<std::string, float> texts;
  const Ref<Node> message = TryFindNode("/**/tutorial_message_ui");
  if (const auto said = message ? Words(*message) : std::nullopt) texts[said->words] = said->size;
  return texts;
}

Json SaidState(Driver&) { return LessonsSaid(); }
DRIVE_STATE(SaidState, "said");

// The guide tells each lesson once, whether a level's script or a tip gives it.
void ExpectSaidOnce(Driver&, Arguments&) {
  std::set<std::string> heard;
  for (const std::string& words : LessonsSaid()) {
    if (!heard.insert(words).second) throw Failure("the guide said twice: \"" + words + "\"");
  }
}
DRIVE_COMMAND(ExpectSaidOnce, "expect-said-once",
              ": fails when the guide has said the same words twice since the driver began");

// Her words keep one size through a lesson, in her dialogs and her messages alike.
void ExpectOneSize(Driver&, Arguments&) {
  constexpr float kSameSize = 0.5f;
  const std::vector<SaidAtSize> said = TakeLessonSizes();
  for (const SaidAtSize& each : said) {
    if (std::abs(each.size - said.front().size) < kSameSize) continue;
    throw Failure(fmt::format("\"{}\" was at size {}, and \"{}\" at {}", said.front().words,
                              said.front().size, each.words, each.size));
  }
}
DRIVE_COMMAND(ExpectOneSize, "expect-one-size",
              ": fails unless all the guide has said since the last such check was at one size");

}  // namespace

void RecordLessonsSaid() {
  Said& said = Record();
  std::map<std::string, float> dialogs = DialogsInSight();
  std::set<std::string> now;
  for (const auto& [words, size] : dialogs) {
    now.insert(words);
    if (said.in_sight.contains(words)) continue;
    said.in_order.push_back(words);
    said.sizes.push_back({words, size});
  }
  said.in_sight = std::move(now);
  std::map<std::string, float> messages = MessagesInSight();
  for (const auto& [words, size] : messages) {
    if (!said.messages_in_sight.contains(words)) said.sizes.push_back({words, size});
  }
  said.messages_in_sight = std::move(messages);
}

const std::vector<std::string>& LessonsSaid() { return Record().in_order; }

std::vector<SaidAtSize> TakeLessonSizes() { return std::exchange(Record().sizes, {}); }

}  // namespace Drive
