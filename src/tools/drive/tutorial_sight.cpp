// Whether a lesson lets the player see what it is talking about.

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/misses.h"
#include "engine/text/break_hint.h"
#include "engine/ui/text.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/tutorial/tutorial_subject.h"
#include "solitaire/tutorial/tutorial_system.h"
#include "tools/drive/board_looks.h"

namespace Drive {
namespace {

using namespace Quindle;

constexpr size_t kQuotedBytes = 30;

// The beginning of a text, cut between characters.
std::string Beginning(std::string text) {
  if (text.size() <= kQuotedBytes) return text;
  size_t end = kQuotedBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

// How a report tells the player's eye which dialog or marker it is about.
std::string Words(const Node& shown) {
  const Ref<Text> text = shown.InChildren<Text>();
  return text ? fmt::format("\"{}\" at {}", Beginning(WithoutBreakHints(text->GetText())),
                            shown.LocalPosition().y)
              : "a marker";
}

// The guide, her bubble and the button under it, or a pointing hand, over what the part must leave
// in sight.
void FindCovered(const Node& shown, const std::vector<TutorialSubject>& subjects,
                 std::vector<std::string>& faults) {
  const std::string words = Words(shown);
  for (const TutorialSubject& part : SeenParts(shown)) {
    const std::optional<TurnedBox> box = part.WorldBox();
    if (!box) continue;
    for (const TutorialSubject& subject : subjects) {
      const std::optional<TurnedBox> seen = subject.WorldBox();
      if (seen && box->Overlaps(*seen)) {
        faults.push_back(fmt::format("{}: its {} covers {}", words, part.name, subject.name));
      }
    }
  }
}

// Whether a part of what `shown` shows and a part of what the card draws lie on each other: the
// card, its face or back, or something it carries.
std::optional<std::string> PartOver(const Node& shown, const Poker& card) {
  const std::vector<TutorialSubject> drawn = TutorialSubject::Drawn(card);
  for (const TutorialSubject& part : SeenParts(shown)) {
    const std::optional<TurnedBox> box = part.WorldBox();
    for (const TutorialSubject& piece : drawn) {
      const std::optional<TurnedBox> seen = piece.WorldBox();
      if (box && seen && box->Overlaps(*seen)) return part.name;
    }
  }
  return std::nullopt;
}

// A card lifted over the dark is drawn over whatever of the lesson it lies on; a card that the
// dialog talks about is read whole, with what it carries.
void FindCardsOver(const Node& shown, const TutorialSystem& tutorial,
                   std::vector<std::string>& faults) {
  const std::vector<Ref<Poker>>& lifted = tutorial.LiftedCards();
  for (const Ref<Poker>& card : lifted) {
    if (const auto part = PartOver(shown, *card)) {
      faults.push_back(fmt::format("{}: {}, lifted, is drawn over its {}", Words(shown),
                                   TutorialSubject::Card(*card).name, *part));
    }
  }
  for (const Ref<Poker>& card : tutorial.NamedCards()) {
    if (std::ranges::count(lifted, card) > 0) continue;
    if (const auto part = PartOver(shown, *card)) {
      faults.push_back(fmt::format("{}: its {} covers {}, which it names", Words(shown), *part,
                                   TutorialSubject::Card(*card).name));
    }
  }
}

// What is wrong with what the player sees of a lesson now: a dialog over a card or a pile that its
// step marks or names, a step's message over a free face-up card, a card lifted over the dark onto
// a dialog, or while another lies on it. One line for each.
std::vector<std::string> HiddenSubjects(const SolitaireBoard& board) {
  const TutorialSystem& tutorial = *board.tutorial_system;
  std::vector<std::string> faults;
  for (const auto& [part, subjects] : tutorial.ShownParts()) {
    FindCovered(*part, subjects, faults);
    FindCardsOver(*part, tutorial, faults);
  }
  std::ranges::sort(faults);
  faults.erase(std::ranges::unique(faults).begin(), faults.end());
  const std::vector<Ref<Poker>>& lifted = tutorial.LiftedCards();
  for (const Ref<Poker>& poker : lifted) {
    for (const Ref<Poker>& over : board.PokersOver(*poker)) {
      if (std::ranges::count(lifted, over) > 0) continue;
      faults.push_back(fmt::format("{} is lifted over {}, which lies on it",
                                   TutorialSubject::Card(*poker).name,
                                   TutorialSubject::Card(*over).name));
    }
  }
  return faults;
}

}  // namespace

void RecordHiddenSubjects() {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  if (!board || !board->tutorial_system) return;
  for (const std::string& fault : HiddenSubjects(*board)) {
    RecordMiss("covered", fmt::format("level {}: {}", board->solitaire_start.play_level, fault));
  }
}

}  // namespace Drive
