/*
 * Builds the tweens that carry a card between the desk, the piles and the edge of the screen.
 * There are two common targets: a pile is the parent's origin at hand scale, so the card must
 * already be that pile's child, and the desk is the place and angle in `card_config` at full
 * scale. Drawing order is separate from movement: `Lift` hands out slots from a counter kept per
 * world, and whoever lands the card gives it its next order.
 */
#include "solitaire/board/card_flights.h"

#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "platform/random.h"
#include "solitaire/card_order.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"

namespace Quindle::CardFlights {
namespace {

constexpr float kFullTurn = 360;
constexpr float kJumpHeight = 4;
constexpr int kFewestTurnsBack = 3;
constexpr int kMostTurnsBack = 4;
constexpr float kSlideTime = 0.5f;
constexpr float kDrawTime = 0.5f;
constexpr float kRopeTime = 0.3f;

constexpr float kCutTilt = 80;
constexpr float kCutTurnsPerSecond = 10;
constexpr float kShortestLeg = 0.01f;

constexpr float kSwingTime = 0.6f;
constexpr float kSwingTurns = 2;
constexpr Vec3 kSwingBend{4, 0, 0};  // in the world

constexpr float kRewardTime = 1;
constexpr float kRewardTuckTime = 0.8f;  // when it slips between the other cards
constexpr float kRewardTurns = 4;
constexpr Vec3 kRewardBend{-3, 8, 0};  // in the world
constexpr float kPopScale = 1.1f;
constexpr float kPopTime = 0.25f;
constexpr float kPopSettleTime = 0.15f;

constexpr float kVanishTime = 0.25f;
constexpr float kVanishHeight = 1;

constexpr float kKnockTime = 0.5f;
constexpr float kKnockHeight = 1.5f;
constexpr Vec3 kKnockDistance{1.5f, 2, 0};

constexpr float kFallTime = 2;
constexpr float kFallDepth = -9;  // in the world

struct FlightSlots {
  int next = 0;
};

constexpr float kShakeAngle = 10;
constexpr float kShakeTime = 0.05f;
constexpr int kShakes = 3;

// Anticlockwise from the left, clockwise from the right.
float SpinDirection(const Node& card) { return card.LocalPosition().x <= 0 ? 1 : -1; }

Tween Jump(Poker& poker, Vec3 position, float angle, float scale) {
  Node& card = poker.node();
  return poker.NewFlight()
      .Append(card.RotateTo(angle, kJumpTime, Turn::kFull))
      .Join(card.ScaleTo(scale, kJumpTime))
      .Join(card.JumpTo(position, kJumpHeight, 1, kJumpTime));
}

Tween Slide(Poker& poker, Vec3 position, float angle, float scale, float seconds) {
  Node& card = poker.node();
  const Sequence flight = poker.NewFlight().Append(card.MoveTo(position, seconds));
  // Compared with the card as it stands now, so one that an interrupted flight left tilted or
  // shrunk is set right, while one already straight only moves.
  if (card.LocalRotation() != Vec3(0, 0, angle)) flight.Join(card.RotateTo(angle, seconds));
  if (card.LocalScale() != Vec3(scale)) flight.Join(card.ScaleTo(scale, seconds));
  return flight;
}

Tween SlideToLevelPlace(Poker& poker, float seconds) {
  return Slide(poker, poker.card_config.position, poker.card_config.angle, 1, seconds);
}

Tween FlipOntoPile(Poker& poker, Vec3 side, float seconds) {
  // The turn runs beside the returned tween, not inside it; both last `seconds`, so the card
  // reaches the pile as its turn ends.
  poker.TurnOver(side, seconds, Turn::kFull);
  return Slide(poker, Vec3(0), 0, poker.HandScale(), seconds);
}

float TumbleAngle() {
  Platform::Random& random = GetHost().random();
  const int angle = random.Range(180, 360);
  return static_cast<float>(angle * random.Range(1, 3));
}

}  // namespace

void Lift(Poker& poker) {
  // Slots lie 20 orders apart: lifts add 0, 20 and so on up to 260, and the fifteenth starts again
  // at 0. That keeps cards below `kOverFlights`, but two cards lifted fourteen lifts apart share
  // an order.
  int& next = PerWorld<FlightSlots>().next;
  poker.UpdateZIndex(CardOrder::kInFlight + CardOrder::kStep * next);
  next = (next + 1) % CardOrder::kFlightSlots;
}

bool IsLifted(const Poker& poker) {
  // The order alone would not do, since it can outlast the flight. `IntoDrawPile` draws at
  // `kOverScreen`, which equals `kInFlight`, so its card counts too until it tucks in.
  return poker.sorting_order >= CardOrder::kInFlight && IsTweening(&poker);
}

// It comes down from above the view, past the counters along the top.
Tween Deal(Poker& poker) {
  Lift(poker);
  return SlideToLevelPlace(poker, kDealTime).OnComplete(poker.Guard([&poker] {
    poker.UpdateZIndex(poker.card_config.sorting_order);
  }));
}

Tween JumpToFoundation(Poker& poker) {
  return Jump(poker, Vec3(0), kFullTurn * SpinDirection(poker.node()), poker.HandScale());
}

Tween JumpBackToDesk(Poker& poker) {
  // The draw leaves out its upper bound, hence the + 1. With 3 turns, a card whose local x is 0 or
  // less and whose desk angle is 10 turns to 1090, and so still comes to lie at 10.
  const int turns = GetHost().random().Range(kFewestTurnsBack, kMostTurnsBack + 1);
  const float spin = turns * kFullTurn * SpinDirection(poker.node());
  return Jump(poker, poker.card_config.position, poker.card_config.angle + spin, 1);
}

Tween SlideBackToDesk(Poker& poker) { return SlideToLevelPlace(poker, kSlideTime); }

Tween SlideBackToFoundation(Poker& poker) {
  return Slide(poker, Vec3(0), 0, poker.HandScale(), kSlideTime);
}

Tween FollowRope(Poker& poker) { return Slide(poker, Vec3(0), 0, poker.HandScale(), kRopeTime); }

std::pair<Tween, float> CutThrough(Poker& poker, Vec3 point) {
  Node& card = poker.node();
  const Vec3 target = card.Parent()->WorldToLocal(point);
  const float way_there = std::max(glm::distance(card.LocalPosition(), target), kShortestLeg);
  const float way_on = std::max(glm::length(target), kShortestLeg);
  // Time is shared out by distance so that the speed stays even through the point: with 3 units to
  // it and 4 beyond, the legs take 0.3 and 0.4 seconds. The shortest leg keeps the divisor above
  // zero when card, point and pile coincide.
  const float there = kJumpTime * way_there / (way_there + way_on);
  const float on = kJumpTime - there;
  // The turning speed does not depend on the leg's length: 0.3 seconds give 1080 degrees, or three
  // turns. The second leg takes the tilt out again.
  const Vec3 whirled(kCutTilt, 0, kFullTurn * kCutTurnsPerSecond * there);
  const Tween flight = poker.NewFlight()
                           .Append(card.MoveTo(target, there).SetEase(Ease::kLinear))
                           .Join(card.RotateTo(whirled, there, Turn::kFull))
                           .Append(card.MoveTo(Vec3(0), on).SetEase(Ease::kLinear))
                           .Join(card.RotateTo(kFullTurn * SpinDirection(card), on, Turn::kFull))
                           .Insert(0, card.ScaleTo(poker.HandScale(), kJumpTime));
  return {flight, there};
}

Tween Draw(Poker& poker) { return FlipOntoPile(poker, poker.FrontRotation(), kDrawTime); }

Tween Undraw(Poker& poker) { return FlipOntoPile(poker, poker.BackgroundRotation(), kUndrawTime); }

Tween SwingBoughtWild(Poker& poker, Vec3 from, Vec3 to) {
  Node& card = poker.node();
  const Vec3 spun = poker.FrontRotation() + Vec3(0, 0, kSwingTurns * kFullTurn);
  poker.TurnOver(spun, kSwingTime, Turn::kFull);
  // Only the bend is given in world terms; `from` and `to` enter the curve unchanged and must be
  // in the parent's space.
  const Vec3 bend = card.Parent()->WorldToLocal(kSwingBend);
  return poker.NewFlight().Append(
      TransformExtension::DOLocalBeizer(card, kSwingTime, std::vector{from, bend, to}));
}

Tween IntoDrawPile(Poker& poker, LeftHandSystem& pile, Vec3 start, float delay) {
  Node& card = poker.node();
  const std::vector<Vec3> curve{pile.node().WorldToLocal(start),
                                pile.node().WorldToLocal(kRewardBend), pile.SlotOf(poker)};
  const float scale = poker.HandScale();
  const Sequence flight = poker.NewFlight();
  flight.AppendInterval(delay)
      .AppendCallback(poker.Guard([&poker] { poker.UpdateZIndex(CardOrder::kOverScreen); }))
      .Append(
          TransformExtension::DOScale(card, 0, kPopScale * scale, kPopTime, scale, kPopSettleTime))
      .Join(card.RotateTo(kRewardTurns * kFullTurn, kRewardTime, Turn::kFull))
      .Join(TransformExtension::DOLocalBeizer(card, kRewardTime, curve));
  // Placed 0.2 seconds before the curve ends: with a delay of 0.5, the card sets off at 0.5, tucks
  // in at 1.3 and lands at 1.5.
  flight.InsertCallback(delay + kRewardTuckTime, poker.Guard([&poker, &pile] {
    MyAudioHelper::PlaySound("streak_input_hand_card");
    poker.UpdateZIndex(pile.OrderOf(poker));
  }));
  return flight.OnComplete(pile.Guard([&pile] { pile.UpdatePoker(); }));
}

Tween RiseAndVanish(Poker& poker) {
  poker.FadeSides(0, 0, kVanishTime);
  return poker.NewFlight()
      .Append(poker.node().MoveYTo(kVanishHeight, kVanishTime))
      .OnComplete(poker.Guard([&poker] { poker.node().SetActive(false); }));
}

Tween KnockOff(Poker& poker) {
  Node& card = poker.node();
  poker.UpdateZIndex(CardOrder::kOnStage);
  return poker.NewFlight()
      .Append(card.JumpTo(card.LocalPosition() + kKnockDistance, kKnockHeight, 1, kKnockTime))
      .Join(card.RotateBy({0, 0, -TumbleAngle()}, kKnockTime).SetEase(Ease::kLinear))
      .Join(card.ScaleTo(0, kKnockTime).SetEase(Ease::kInCubic))
      .OnComplete(poker.Guard([&poker] {
        // Hidden first and only then restored to full size, so that the card neither flashes up
        // whole nor stays at scale 0 for its next showing.
        poker.Hide();
        poker.node().SetLocalScale(1.f);
      }));
}

Tween Fall(Poker& poker) {
  Node& card = poker.node();
  const Vec3 start = card.WorldPosition();
  const Vec3 tumble{TumbleAngle(), TumbleAngle(), TumbleAngle()};
  return poker.NewFlight()
      .Append(card.MoveWorldTo({start.x, kFallDepth, start.z}, kFallTime))
      .Join(card.RotateBy(tumble, kFallTime).SetEase(Ease::kLinear));
}

void Shake(Poker& poker) {
  Node& face = *poker.front;
  const auto tilt = [&](float angle, float seconds) {
    return face.RotateTo(poker.FrontRotation() + Vec3(0, 0, angle), seconds);
  };
  KillTweens(face);
  // The middle swing covers 20 degrees against 10 for the outer ones and gets twice the time, so
  // the speed is even. One round takes 0.2 seconds, all three 0.6.
  Sequence()
      .Append(tilt(kShakeAngle, kShakeTime))
      .Append(tilt(-kShakeAngle, 2 * kShakeTime))
      .Append(tilt(0, kShakeTime))
      .SetLoops(kShakes)
      .SetId(face);
}

}  // namespace Quindle::CardFlights
