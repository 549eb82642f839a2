// Whether a lesson lets the player see what it is talking about.

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/text/break_hint.h"
#include "engine/ui/text.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/scenes/base_scene.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {
namespace {

constexpr size_t kQuotedBytes = 30;

// The beginning of a text, cut between characters.
std::string Beginning(std::string text) {
  if (text.size() <= kQuotedBytes) return text;
  size_t end = kQuotedBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

void FindCovered(const Node& dialog, const std::vector<TutorialSubject>& subjects,
                 std::vector<std::string>& faults) {
  const TurnedBox box = RestingDialogBox(dialog);
  const Ref<Text> text = dialog.InChildren<Text>();
  const std::string words = text ? Beginning(WithoutBreakHints(text->GetText())) : "";
  for (const TutorialSubject& subject : subjects) {
    const std::optional<TurnedBox> seen = subject.WorldBox();
    if (seen && box.Overlaps(*seen)) {
      faults.push_back(
          fmt::format("\"{}\" at {} covers {}", words, dialog.LocalPosition().y, subject.name));
    }
  }
}

}  // namespace

std::vector<std::string> TutorialSystem::HiddenSubjects() const {
  std::vector<std::string> faults;
  if (!base_scene) return faults;
  if (const Ref<Node> message = cues.ShownMessage()) {
    // The player reads the board while the message talks: every card they could play stays in
    // sight, besides those that the step marks. In the middle of a move, while the board takes no
    // taps, the message is on its way out and what the move uncovers is for the next step.
    std::vector<TutorialSubject> in_sight = cues.Subjects();
    if (base_scene->GetGraphicRaycaster())
      std::ranges::copy(FreeCards(), std::back_inserter(in_sight));
    FindCovered(*message, in_sight, faults);
  }
  if (presenting) {
    for (const Ref<TutorialOverlay>& overlay :
         base_scene->node().AllInChildren<TutorialOverlay>()) {
      if (const Ref<Node> dialog = overlay->node().Find("tutorial_dialog_ui")) {
        FindCovered(*dialog, dialog_subjects, faults);
      }
    }
  }
  std::ranges::sort(faults);
  faults.erase(std::ranges::unique(faults).begin(), faults.end());
  for (const Ref<Poker>& poker : lifted) {
    for (const Ref<Poker>& over : solitaire_board->PokersOver(*poker)) {
      if (std::ranges::count(lifted, over) > 0) continue;
      faults.push_back(fmt::format("{} is lifted over {}, which lies on it",
                                   TutorialSubject::Card(*poker).name,
                                   TutorialSubject::Card(*over).name));
    }
  }
  return faults;
}

}  // namespace Quindle
