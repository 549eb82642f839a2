/*
 * Gives all cards their node tree, their dealings with attachments and ropes, and their shared
 * tweens. Attachments live in two lists: poker_extras is what the card carries now, and
 * _poker_extras is the snapshot that moves work through. NextPoker, EatPoker and UpdatePoker also
 * check Carries before each call, so an attachment removed midway is passed over, and a new one
 * waits for the next UpdateExtras. Flights are tagged with the card and turns with its pivot, so
 * cancelling one leaves the other running.
 */
#include "solitaire/pokers/poker.h"

#include "framework/effects/motion.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/obstacles/poker_rope.h"
#include "solitaire/pokers/card_parts.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {
namespace {

constexpr char kPivotName[] = "transform_poker";

}  // namespace

void Poker::PokerStart(SolitaireBoard& board, Ref<Node> back_side, Ref<Node> face,
                       CardConfig config) {
  solitaire_board = board;
  background = std::move(back_side);
  front = std::move(face);
  card_config = std::move(config);

  transform_rotation = Node::Create(kPivotName, node());
  transform_poker = Node::Create(kPivotName, transform_rotation);
  transform_poker->SetLocalRotation(card_config.front ? FrontRotation() : BackgroundRotation());
  for (const Ref<Node>& side : {background, front}) {
    side->SetParent(transform_poker);
    side->SetOneSided(true);
  }
  // The face is turned 180 degrees against the back. With the pivot at 180 too, the turns add up
  // to 360 and the face looks at the player; as both sides are one-sided, the pivot alone decides
  // which is seen.
  front->SetLocalRotation(FrontRotation());
  UpdateZIndex(card_config.sorting_order);
  UpdateNumber();
}

Routine Poker::StartDeskVisable() {
  // The local copy keeps the loop valid while it is suspended, since UpdateExtras may replace the
  // member in the meantime.
  const auto snapshot = _poker_extras;
  for (const Ref<PokerExtra>& extra : snapshot) {
    if (extra) co_await extra->StartDeskVisable();
  }
}

void Poker::PokerEated() {
  // Each routine runs on its rope and is not awaited.
  for (const Ref<PokerRope>& rope : poker_ropes) rope->StartRoutine(rope->EatPoker(this));
}

bool Poker::IsHeldByRope() const {
  return !std::ranges::all_of(poker_ropes, [](const auto& rope) { return rope->Eatable(); });
}

bool Poker::Eatable() const {
  return !IsHeldByRope() &&
         std::ranges::all_of(poker_extras, [](const auto& extra) { return extra->Eatable(); });
}

void Poker::StartExtra() {
  if (card_config.extras.empty()) return;
  for (const ExtraConfig& record : card_config.extras) {
    if (Ref<PokerExtra> extra = MyPokerHelper::CreatePokerExtra(*this, record)) {
      poker_extras.push_back(std::move(extra));
    }
  }
  // Attachments from the record enter the snapshot at once, so they can react from the first move.
  // The drawing order is broadcast again because PokerStart sent it before they existed.
  UpdateExtras();
  UpdateZIndex(card_config.sorting_order);
}

void Poker::UpdateExtras() { _poker_extras = poker_extras; }

bool Poker::DestroyExtra(const PokerExtra& extra) { return std::erase(poker_extras, &extra) > 0; }

bool Poker::Carries(const Ref<PokerExtra>& extra) const {
  return extra && std::ranges::find(poker_extras, extra) != poker_extras.end();
}

bool Poker::AttackByExtras() {
  const auto snapshot = _poker_extras;
  // The search stops at the first attachment that acts; later ones are not asked.
  return std::ranges::any_of(snapshot,
                             [&](const auto& extra) { return Carries(extra) && extra->Attack(); });
}

Routine Poker::NextPoker() { return TellExtras(&PokerExtra::NextPoker); }

Routine Poker::EatPoker() { return TellExtras(&PokerExtra::EatPoker); }

Routine Poker::TellExtras(Routine (PokerExtra::*reaction)()) {
  const auto snapshot = _poker_extras;
  for (const Ref<PokerExtra>& extra : snapshot) {
    if (Carries(extra)) co_await (*extra.*reaction)();
  }
}

void Poker::UpdatePoker() {
  const auto snapshot = _poker_extras;
  for (const Ref<PokerExtra>& extra : snapshot) {
    if (Carries(extra)) extra->UpdatePoker();
  }
}

int Poker::ExtraCoins() const {
  int coins = 0;
  for (const Ref<PokerExtra>& extra : _poker_extras) coins += extra ? extra->ExtraCoins() : 0;
  return coins;
}

Tween Poker::TurnOver(Vec3 rotation, float seconds, Turn turn) {
  KillTweens(transform_poker);
  return Motion::Tag(transform_poker->RotateTo(rotation, seconds, turn).SetId(transform_poker),
                     "a card turning over");
}

Sequence Poker::NewFlight() {
  KillTweens(this);
  const Sequence flight;
  flight.SetId(this);
  Motion::Tag(flight, "a card's flight");
  return flight;
}

void Poker::FadeSides(float front_alpha, float background_alpha, float seconds) {
  // side_alphas holds the targets of the last fade, so a side already at or on its way to the
  // wanted alpha is left alone.
  if (front_alpha != side_alphas.x) FadeTree(*front, front_alpha, seconds);
  if (background_alpha != side_alphas.y) FadeTree(*background, background_alpha, seconds);
  side_alphas = {front_alpha, background_alpha};
}

void Poker::Hide() {
  node().SetActive(false);
  // Restored only after the node is inactive, so the card does not flash up.
  FadeSides(1, 1, 0);
}

void Poker::UpdateZIndex(int order) {
  sorting_order = order;
  node().Broadcast(&ILayerReceiver::UpdateLayer, order);
}

void Poker::UpdateNumber(int number) { node().Broadcast(&INumberReceiver::StartNumber, number); }

}  // namespace Quindle
