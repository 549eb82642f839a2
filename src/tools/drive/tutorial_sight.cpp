// Whether a lesson lets the player see what it is talking about.

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "debug/players/ai_player.h"
#include "engine/core/misses.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/text/break_hint.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/tutorials/base_tutorial.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/scenes/base_scene.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/card_order.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"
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

// Something the guide shows on the play screen, drawn at `order`: with `dark`, it dims the whole
// view, which a card in flight over it would stand out of.
struct GuidePart {
  Ref<Node> shown;
  int order = 0;
  bool dark = false;
};

bool DimsTheView(Node& overlay) {
  if (overlay.Get<BaseTutorial>()) return true;
  const Ref<Node> shade = overlay.Find("shade");
  const Ref<Image> image = shade ? shade->Get<Image>() : nullptr;
  return image && shade->IsActiveInHierarchy() && image->color.a > 0;
}

// A part on a screen is drawn in its canvas's order, a marker on the board in its sprites'.
int OrderOf(const Node& part) {
  if (const int order = DrawingOrder(part); order > 0) return order;
  int order = 0;
  for (const Ref<SpriteRenderer>& sprite : part.AllInChildren<SpriteRenderer>()) {
    order = std::max(order, sprite->sorting_order.value_or(0));
  }
  return order;
}

// Lessons' dialogs and the booster tips, each over its dark, and the message and hands of a step.
std::vector<GuidePart> GuideParts(const SolitaireBoard& board) {
  std::vector<GuidePart> parts;
  for (const Ref<TutorialOverlay>& overlay :
       board.play_scene->node().AllInChildren<TutorialOverlay>()) {
    if (!overlay->node().IsActiveInHierarchy()) continue;
    const Ref<Node> dialog = overlay->node().Find("tutorial_dialog_ui");
    parts.push_back({dialog ? dialog : Ref<Node>(&overlay->node()), DrawingOrder(overlay->node()),
                     DimsTheView(overlay->node())});
  }
  for (const auto& [part, subjects] : board.tutorial_system->ShownParts()) {
    parts.push_back({part, OrderOf(*part), false});
  }
  return parts;
}

// The cards that fly over the screen now, on the board or into a pile; those meant to pass over
// its tips are left out.
std::vector<Ref<Poker>> CardsInFlight(const SolitaireBoard& board) {
  std::vector<Ref<Poker>> flying = board.node().AllInChildren<Poker>();
  std::ranges::copy(board.left_hand_system->hand_pokers, std::back_inserter(flying));
  std::ranges::copy(board.right_hand_system->hand_pokers, std::back_inserter(flying));
  std::erase_if(flying, [](const Ref<Poker>& poker) {
    return !poker || !poker->node().IsActiveInHierarchy() || !CardFlights::IsLifted(*poker) ||
           poker->sorting_order >= CardOrder::kOverTips;
  });
  std::ranges::sort(flying, {}, [](const Ref<Poker>& poker) { return poker.Get(); });
  flying.erase(std::ranges::unique(flying).begin(), flying.end());
  return flying;
}

}  // namespace

// The guide speaks once the cards have come to rest, and a card that takes off while she does
// passes under her and under the dark. The debug panel's automatic player plays on whatever she
// says, and is no player to show her to.
void RecordCardsOverTheGuide() {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  if (!board || !board->play_scene || !board->tutorial_system) return;
  if (board->play_scene->node().Get<AIPlayerBase>()) return;
  const std::vector<Ref<Poker>> flying = CardsInFlight(*board);
  if (flying.empty()) return;
  for (const GuidePart& part : GuideParts(*board)) {
    for (const Ref<Poker>& card : flying) {
      if (card->sorting_order <= part.order) continue;
      const std::optional<std::string> over =
          part.dark ? std::optional<std::string>("dark") : PartOver(*part.shown, *card);
      if (!over) continue;
      RecordMiss("flown-over",
                 fmt::format("level {}: card {} flies over the {} of {}",
                             board->solitaire_start.play_level, card->level_index.value_or(-1),
                             *over, Words(*part.shown)));
    }
  }
}

void RecordHiddenSubjects() {
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  if (!board || !board->tutorial_system) return;
  for (const std::string& fault : HiddenSubjects(*board)) {
    RecordMiss("covered", fmt::format("level {}: {}", board->solitaire_start.play_level, fault));
  }
}

}  // namespace Drive
