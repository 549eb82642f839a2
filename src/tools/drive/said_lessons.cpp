#include "tools/drive/said_lessons.h"

#include <set>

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
};

Said& Record() {
  static Said said;
  return said;
}

std::set<std::string> InSight() {
  std::set<std::string> texts;
  for (const Ref<TutorialOverlay>& overlay : RootNode().AllInChildren<TutorialOverlay>()) {
    // What her bubble says, and not the button under it, which always says the same.
    const Ref<Node> bubble = overlay->node().Find("tutorial_dialog_ui/bubble");
    const Ref<Text> text = bubble ? bubble->InChildren<Text>() : Ref<Text>();
    if (!text) continue;
    if (std::string words = WithoutBreakHints(text->GetText()); !words.empty()) {
      texts.insert(std::move(words));
    }
  }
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

}  // namespace

void RecordLessonsSaid() {
  Said& said = Record();
  std::set<std::string> now = InSight();
  for (const std::string& words : now) {
    if (!said.in_sight.contains(words)) said.in_order.push_back(words);
  }
  said.in_sight = std::move(now);
}

const std::vector<std::string>& LessonsSaid() { return Record().in_order; }

}  // namespace Drive
