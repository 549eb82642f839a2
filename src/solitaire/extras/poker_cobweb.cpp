/*
 * Turns a matching tap into the loss of the foundation pile's top card. Attack pops that card and
 * records it, takes the web off its own card, then starts two animations side by side: Fling moves
 * the card and Tear opens the web. They share kApproachTime, which makes the web tear as the card
 * arrives.
 */
#include "solitaire/extras/poker_cobweb.h"

#include "engine/draw/sprite_renderer.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "solitaire/card_order.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/obstacle_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/right_hand_system.h"

namespace Quindle {
namespace {

// The card lies almost flat and whirls like a saw blade.
constexpr Vec3 kTilted{80, 0, 360};
constexpr Vec3 kWhirled{80, 0, 1800};
constexpr float kTiltTime = 0.3f;

// Its way, measured sideways from a point just under the middle of the web.
constexpr Vec3 kCutOffset{0, -0.8f, 0};
constexpr float kRunUp = 5;
constexpr float kRunOut = 15;
constexpr float kApproachTime = 0.5f;
constexpr float kExitTime = 1;
constexpr float kFlingTime = kApproachTime + kExitTime;

constexpr float kTornScale = 2;
constexpr float kTearTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(PokerCobweb);

void PokerCobweb::Bind(Fields& fields) { fields("web", web); }

bool PokerCobweb::Attack() {
  if (!CardMatches()) return false;
  SolitaireBoard& board = solitaire_board();
  board.disable_system->DisableUndo(kFlingTime);
  const Ref<Poker> caught = board.right_hand_system->PopPoker();
  board.step_buffer_system.AppendBuffer<RightHandDestoryBuffer>(*caught);
  LeaveCard();
  Fling(*caught);
  Tear();
  // The popped card may have been the last one, and without a top card there would be nothing to
  // match against.
  if (board.right_hand_system->IsEmpty()) board.NextHandPoker();
  return true;
}

// Reverses the end state of Tear, which leaves the web at scale 2 and alpha 0.
void PokerCobweb::Undo() {
  web->node().SetLocalScale(1.f);
  web->color.a = 1;
}

void PokerCobweb::Fling(Poker& caught) const {
  Node& card = caught.node();
  const Vec3 start = card.WorldPosition();
  const Vec3 cut = poker->node().WorldPosition() + kCutOffset;
  // Points from the web back towards the pile. With the web left of the card it is +1: the curve
  // bends by 5 to the right, ends 1 to the right, and the exit runs to 15 on the left.
  const Vec3 side(cut.x < start.x ? 1 : -1, 0, 0);
  const std::vector curve{start, cut + kRunUp * side, cut + side};

  caught.UpdateZIndex(CardOrder::kUnderScreen);
  caught.NewFlight()
      .Append(TransformExtension::DOBeizer(card, kApproachTime, curve))
      .Append(card.MoveWorldTo(cut - kRunOut * side, kExitTime))
      .Insert(0, card.RotateTo(kTilted, kTiltTime, Turn::kFull))
      .Insert(kTiltTime, card.RotateTo(kWhirled, kFlingTime - kTiltTime, Turn::kFull))
      .OnComplete(caught.Guard([&card] { card.SetActive(false); }));
}

void PokerCobweb::Tear() {
  Sequence()
      .AppendInterval(kApproachTime)
      .AppendCallback([] { MyAudioHelper::PlaySound("git_glass"); })
      .Append(web->node().ScaleTo(kTornScale, kTearTime))
      .Join(web->FadeTo(0, kTearTime))
      .OnComplete(Guard([this] { node().SetActive(false); }))
      .SetId(this);
}

}  // namespace Quindle
