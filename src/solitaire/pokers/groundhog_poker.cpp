/*
 * Runs a card that eats bananas and then leaves with a reward. StartAll fixes each groundhog's
 * coins and finds its clips and slots, and Initialized counts the bananas to come. EatBanana
 * records the step, lowers the count and sends the fruit off through FlyIn; at zero, Leave takes
 * the card from the desk, plays its farewell and may pay. The clips and slots must be found before
 * EatBanana or Undo uses them.
 */
#include "solitaire/pokers/groundhog_poker.h"

#include <cmath>

#include "engine/clips/clip_player.h"
#include "engine/core/component_registry.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/extensions/transform_extension.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/card_order.h"
#include "solitaire/extras/poker_banana.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/desk_steps.h"
#include "solitaire/steps/extra_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/reward_system.h"

namespace Quindle {
namespace {

constexpr float kRewardShare = 0.05f;  // of the entry price
constexpr int kFlyingCoins = 4;

constexpr float kShortestFlight = 0.4f;
constexpr float kLongestFlight = 1;
constexpr float kLongDistance = 19;
constexpr float kCatchShare = 0.9f;  // of the flight
constexpr float kBendShare = 0.3f;
constexpr float kMostBend = 3.5f;
// Where along the way the two control points lie.
constexpr float kBendStart = 0.45f;
constexpr float kBendEnd = 0.55f;

constexpr float kLastCatchTime = 1.2f;
constexpr float kBurrowTime = 1;
constexpr float kFadeTime = 0.2f;
constexpr float kReturnDelay = 0.5f;

std::vector<Vec3> BananaCurve(Vec3 start, Vec3 end) {
  const Vec3 way = end - start;
  // At right angles to the way on screen: (-y / x, 1) times (x, y) gives 0. A vertical way would
  // divide by zero and gets a fixed direction.
  const Vec3 side = way.x == 0 ? Vec3(0, -1, 0) : glm::normalize(Vec3(-way.y / way.x, 1, 0));
  // A way of (4, 0, 0) bends by 1.2, with control points at (1.8, 1.2) and (2.2, 1.2). From a
  // length of about 11.7 on, the bend stays at 3.5.
  const Vec3 bend = side * std::min(kBendShare * glm::length(way), kMostBend);
  return {start, start + way * kBendStart + bend, start + way * kBendEnd + bend, end};
}

}  // namespace

REGISTER_COMPONENT(GroundhogPoker);

void GroundhogPoker::StartAll(const SolitaireBoard& board) {
  const auto groundhogs = AllOfKind<GroundhogPoker>(board.desk_pokers);
  const int coins = static_cast<int>(std::lrint(board.level_tickets * kRewardShare));
  for (const auto& groundhog : groundhogs) {
    // Whole coins only: 100 among three groundhogs gives 33 each and drops the remainder. Without
    // groundhogs the loop never gets to the division.
    groundhog->StartGroundhogPoker(coins / static_cast<int>(groundhogs.size()));
  }
}

void GroundhogPoker::StartGroundhogPoker(int coins) {
  booster_coins = coins;
  skeletonAnimation = front->InChildren<ClipPlayer>();
  skeletonAnimation->Play("idle");
  for (size_t slot = 0; slot < banana_transforms.size(); ++slot) {
    banana_transforms[slot] = front->Find(fmt::format("point_{}", slot + 1));
  }
}

void GroundhogPoker::Initialized() {
  // Counted from zero, so a repeated call doesn't add up. The bananas must already be attached to
  // their cards.
  step_number = 0;
  for (const Ref<Poker>& poker : solitaire_board->desk_pokers) {
    for (const Ref<PokerExtra>& extra : poker->poker_extras) {
      if (extra.As<PokerBanana>() && extra->identifier == card_config.identifier) ++step_number;
    }
  }
  UpdateNumber(step_number);
}

Routine GroundhogPoker::StartDeskVisable() {
  if (solitaire_board->game_state == GameState::kRunning) MyAudioHelper::PlaySound("gophers_call");
  co_await Poker::StartDeskVisable();
}

void GroundhogPoker::Undo() {
  TurnOver(card_config.front ? FrontRotation() : BackgroundRotation(), CardFlights::kTurnTime);
  // Shrunk to nothing first, so the card stays out of sight during the delay before it pops in.
  transform_rotation->SetLocalScale(0.f);
  TransformExtension::PopIn(*transform_rotation).SetDelay(kReturnDelay);
  skeletonAnimation->Play("idle");
}

void GroundhogPoker::EatBanana(PokerBanana& banana_extra) {
  StepBufferSystem& records = solitaire_board->step_buffer_system;
  // Appended while step_number still holds the old count, just as the banana's own record comes
  // before its removal.
  records.AppendBuffer<PokerStepBuffer>(*this);
  UpdateNumber(--step_number);
  records.AppendBuffer<ExtraDestoryBuffer>(banana_extra);
  banana_extra.poker->DestroyExtra(banana_extra);

  skeletonAnimation->Play("jie");
  // The farewell waits 1.2 s before its clip, which leaves time for the last banana: a flight over
  // kLongDistance takes 1 s.
  if (step_number <= 0) Leave();
  FlyIn(banana_extra);
}

// The banana joins its slot only on arrival, since nothing on the face of a covered card is seen.
void GroundhogPoker::FlyIn(PokerBanana& banana) {
  // Taken before this fruit becomes a child, so the first gets slot 0. Those still in flight are
  // children already and count too; from the third on, all share the last slot.
  const size_t eaten = node().AllInChildren<PokerBanana>().size();
  const Ref<Node> slot = banana_transforms[std::min(eaten, banana_transforms.size() - 1)];
  const Ref<Node> fruit = banana.node();
  fruit->SetParent(node(), Keep::kWorld);
  banana.UpdateZIndex(CardOrder::kUnderScreen);

  const Vec3 start = fruit->WorldPosition();
  const Vec3 end = slot->WorldPosition();
  // A distance of 9.5 is half of kLongDistance and takes 0.7 s.
  const float seconds =
      Lerp(kShortestFlight, kLongestFlight, glm::distance(Vec2(start), Vec2(end)) / kLongDistance);
  Sequence()
      .Append(TransformExtension::DOBeizer(*fruit, seconds, BananaCurve(start, end))
                  .SetEase(Ease::kLinear))
      .Join(fruit->RotateTo(0.f, seconds))
      .Join(fruit->ScaleTo(slot->LocalScale(), seconds).SetEase(Ease::kInQuad))
      .InsertCallback(seconds * kCatchShare, [] { MyAudioHelper::PlaySound("gophers_eat_banana"); })
      .SetId(banana)
      .OnComplete(banana.Guard([this, &banana, slot] {
        banana.node().SetParent(slot);
        // The order is read on arrival, as Leave may have raised the card during the flight.
        banana.Rest(sorting_order);
      }));
}

void GroundhogPoker::Leave() {
  solitaire_board->step_buffer_system.AppendBuffer<PokerDestoryBuffer>(*this);
  // It may still be covered, and is to be seen going.
  UpdateZIndex(CardOrder::kOnStage);
  TurnOver(FrontRotation(), CardFlights::kTurnTime);
  const Sequence farewell = NewFlight();
  farewell.AppendInterval(kLastCatchTime)
      .AppendCallback(Guard([this] {
        MyAudioHelper::PlaySound("gophers_eat_all_banana");
        skeletonAnimation->Play("xiaoshi");
      }))
      .AppendInterval(kBurrowTime)
      .AppendCallback(Guard([this] { FadeSides(0, 0, kFadeTime); }))
      .AppendInterval(kFadeTime)
      .OnComplete(Guard([this] { Hide(); }));
  // Undo is held off for the whole farewell, 1.2 + 1 + 0.2 = 2.4 s, after which the card is
  // hidden.
  solitaire_board->disable_system->DisableUndo(farewell.Duration());
  solitaire_board->DestoryDeskToCachePoker(*this);
  if (!solitaire_board->solitaire_start.dice_available) Pay();
}

void GroundhogPoker::Pay() {
  const int coins = solitaire_board->solitaire_start.play_bet * booster_coins;
  // Recorded whether or not there is an icon to fly to; the coins in the air are only for show. A
  // bet of 5 at 33 coins records 165.
  solitaire_board->play_coins_system.RecordBoosterCoins(coins);
  if (const Ref<Node> icon = solitaire_board->reward_system->CoinIcon()) {
    MyEffectHelper::FlyCoins3D(kFlyingCoins, node().WorldPosition(), icon);
  }
}

}  // namespace Quindle
