/*
 * Keeps a tutorial's hints up while play goes on. Markers hang on the board and are kept in one
 * list, those that point also in a second, and what they mark in a third; DestorySteps empties all
 * three together. The guide's message lives apart on the canvas and stays until StartMessage is
 * given an empty text.
 */
#include "solitaire/tutorial/tutorial_cues.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "flow/tutorials/tutorial_helper.h"
#include "framework/extensions/sprite_renderer_extension.h"
#include "solitaire/card_order.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/tutorial/tutorial_placement.h"

namespace Quindle {
namespace {

constexpr Vec3 kAbove{0, 1, 0};
constexpr float kMarkerDistance = 1.5f;
constexpr float kBobDistance = 0.5f;
constexpr float kBobTime = 1;
constexpr float kPulseAlpha = 0.3f;
constexpr float kPulseTime = 0.8f;

// A card played while the guide talks flies under her words and her hands.
void DrawOverFlights(Node& cue) {
  // A canvas takes its order relative to kScreen, while sprites take the full value.
  if (const Ref<Canvas> canvas = cue.Get<Canvas>()) {
    canvas->order = CardOrder::kOverFlights - CardOrder::kScreen;
    return;
  }
  for (const Ref<SpriteRenderer>& sprite : cue.AllInChildren<SpriteRenderer>()) {
    sprite->sorting_order = CardOrder::kOverFlights;
  }
}

}  // namespace

void TutorialCues::PointAtCard(const Poker& poker, std::vector<TutorialSubject> keep_clear) {
  const TutorialSubject card = TutorialSubject::Card(poker);
  subjects.push_back(card);
  keep_clear.push_back(card);
  const Vec2 target(poker.card_config.position);
  const Ref<Node> hand = pointers.emplace_back(CreateMarker("tutorial_poker_1", Vec3(target, 0)));
  DrawOverFlights(*hand);
  // The hand is made on the card itself, and TurnClear moves it out to 1.5. Bob must come after,
  // since it takes the place it finds as the resting place. Its direction leads from the card to
  // the hand, so the hand swings between 1.5 and 2 away, the two distances that TurnClear tries.
  TurnClear(*hand, target, kMarkerDistance, kBobDistance, poker.card_config.angle, keep_clear);
  Bob(*hand, glm::normalize(hand->LocalPosition() - Vec3(target, 0)));
}

void TutorialCues::PointAtDrawPile(LeftHandSystem& pile) {
  subjects.push_back(TutorialSubject::DrawPile(pile));
  // Markers are children of the board, so the pile's world position is first brought into the
  // board's space.
  StartHighlight(board->WorldToLocal(pile.node().WorldPosition()), "tutorial_poker_2", kAbove);
}

void TutorialCues::LightCard(const Poker& poker) {
  subjects.push_back(TutorialSubject::Card(poker));
  // This marker lies on the card instead of pointing at it, so it is left out of `pointers`.
  const Ref<Node> marker = CreateMarker("tutorial_poker_3", poker.card_config.position);
  marker->SetLocalRotation(poker.card_config.angle);
  Sequence()
      .Append(SpriteRendererExtension::DOFade(*marker, kPulseAlpha, kPulseTime))
      .Append(SpriteRendererExtension::DOFade(*marker, 1, kPulseTime))
      .SetLoops(kEndless)
      .SetTarget(*marker);
}

void TutorialCues::DestorySteps() {
  subjects.clear();
  pointers.clear();
  for (const Ref<Node>& marker : std::exchange(markers, {})) {
    if (marker) marker->Destroy();
  }
}

void TutorialCues::SetShown(bool value) {
  shown = value;
  if (tutorial_message_ui) tutorial_message_ui->SetActive(shown);
  for (const Ref<Node>& marker : markers) {
    if (marker) marker->SetActive(shown);
  }
}

Ref<Node> TutorialCues::ShownMessage() const { return shown ? tutorial_message_ui : nullptr; }

std::vector<Ref<Node>> TutorialCues::ShownPointers() const {
  if (!shown) return {};
  std::vector<Ref<Node>> in_sight = pointers;
  std::erase_if(in_sight, [](const Ref<Node>& pointer) { return !pointer; });
  return in_sight;
}

void TutorialCues::StartMessage(const std::string& message, Vec3 dialog_position) {
  // This also ends a removal when no message is up, as the content is empty then too. Past this
  // line, a missing dialog means that there is text to show.
  if (message == message_content) return;
  message_content = message;
  if (!tutorial_message_ui) {
    tutorial_message_ui =
        TutorialHelper::CreateDialog(canvas, message, dialog_position, "tutorial_message_ui");
    ScaleDialog(*tutorial_message_ui, message_scale);
    DrawOverFlights(*tutorial_message_ui);
    // A message made while the cues are hidden stays out of sight until SetShown brings it back.
    tutorial_message_ui->SetActive(shown);
  } else if (message.empty()) {
    std::exchange(tutorial_message_ui, nullptr)->Destroy();
  } else {
    tutorial_message_ui->InChildren<Text>()->SetText(message);
  }
}

void TutorialCues::SetMessageScale(float scale) {
  message_scale = scale;
  if (tutorial_message_ui) ScaleDialog(*tutorial_message_ui, scale);
}

Ref<Node> TutorialCues::CreateMarker(std::string_view name, Vec3 place) {
  const Ref<Node> marker = markers.emplace_back(Instantiate(name, board));
  marker->SetLocalPosition(place);
  return marker;
}

void TutorialCues::StartHighlight(Vec3 target, std::string_view name, Vec3 direction) {
  const Ref<Node> marker =
      pointers.emplace_back(CreateMarker(name, target + direction * kMarkerDistance));
  DrawOverFlights(*marker);
  Bob(*marker, direction);
}

void TutorialCues::Bob(Node& marker, Vec3 direction) {
  // The resting place is read once, here, so the marker must already stand where it belongs.
  const Vec3 rest = marker.LocalPosition();
  Sequence()
      .Append(marker.MoveTo(rest + direction * kBobDistance, kBobTime))
      .Append(marker.MoveTo(rest, kBobTime))
      .SetLoops(kEndless)
      .SetTarget(marker);
}

}  // namespace Quindle
