/*
 * Plays a raid on the draw pile as one sequence. Strike takes the cards first, then ClimbAway and
 * CarryOff append their parts, and Vanish cleans up at the end. The body moves apart from the
 * attachment's own node, so Rest has to bring it back, both after a raid and on undo. Stolen cards
 * stay lying on the pile until the body grips them.
 */
#include "solitaire/extras/poker_spider.h"

#include "engine/clips/clip_player.h"
#include "engine/draw/line_renderer.h"
#include "framework/audio/my_audio_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"

namespace Quindle {
namespace {

constexpr int kMostStolen = 3;
constexpr int kRaidOrder = 2795;

constexpr float kThreadLength = 20;
constexpr float kSpinTime = 0.25f;
constexpr float kClimbHeight = 13;
constexpr float kClimbTime = 0.6f;
constexpr float kGripHeight = 0.3f;  // above the pile's middle
constexpr float kDropTime = 0.8f;
constexpr float kRaidScale = 1.5f;
constexpr float kGrowTime = 0.1f;
constexpr float kGripTime = 0.33f;

}  // namespace

REGISTER_COMPONENT(PokerSpider);

void PokerSpider::Bind(Fields& fields) {
  CardThief::Bind(fields);
  fields("body", body)("label_canvas", label_canvas)("animation", animation)("thread", thread);
}

// Taken before any raid moves the body; Rest depends on it.
void PokerSpider::OnCreated() { rest_position = body->LocalPosition(); }

Routine PokerSpider::StartDeskVisable() {
  MyAudioHelper::PlaySound("spider_call");
  co_return;
}

Routine PokerSpider::Strike() {
  LeaveCard();
  std::vector<Ref<Poker>> loot;
  while (std::ssize(loot) < kMostStolen) {
    const Ref<Poker> stolen = Steal();
    // A short pile gives less loot, and an empty one none, in which case the spider just climbs
    // away.
    if (!stolen) break;
    loot.push_back(stolen);
  }

  const Sequence raid;
  raid.SetId(this);
  ClimbAway(raid);
  if (!loot.empty()) CarryOff(raid, loot);
  raid.OnComplete(Guard([this, loot] { Vanish(loot); }));
  // Read once the sequence is complete: climbing takes 0.25 + 0.6 = 0.85 seconds, and the raid on
  // the pile adds 0.8 + 0.33 + 0.8, 2.78 in all.
  solitaire_board().disable_system->Disable(raid.Duration());
  co_await raid;
}

void PokerSpider::ClimbAway(const Sequence& raid) {
  UpdateZIndex(kRaidOrder);
  // Beside the board, which may scroll meanwhile.
  const float angle = poker->card_config.angle;
  body->SetParent(solitaire_board().node().Parent(), Keep::kWorld);
  body->SetLocalRotation(angle);
  // Starts the thread at no length, as the last raid left it at 20.
  thread->SetPoint(1, Vec3(0));
  thread->node().SetActive(true);

  const auto spin = [this](float t) { thread->SetPoint(1, Vec3(0, kThreadLength * t, 0)); };
  raid.Append(TweenProgress(*this, kSpinTime, spin))
      .Append(body->MoveBy(RotationMatrix({0, 0, angle}) * Vec3(0, kClimbHeight, 0), kClimbTime));
}

void PokerSpider::CarryOff(const Sequence& raid, const std::vector<Ref<Poker>>& loot) {
  const Vec3 pile = solitaire_board().left_hand_system->node().WorldPosition();
  // Runs as a callback because the jump above the pile must wait until the climb is over.
  const auto hover = [this, pile] {
    body->SetLocalRotation(0.f);
    body->SetWorldPosition(pile + Vec3(0, kClimbHeight, 0));
    label_canvas->SetActive(false);
  };
  const auto grip = [this, loot] {
    MyAudioHelper::PlaySound("spider_attack");
    // From here the cards hang on the body and rise with it.
    for (const Ref<Poker>& stolen : loot) stolen->node().SetParent(body, Keep::kWorld);
    animation->Play("jia", false);
  };
  raid.AppendCallback(Guard(hover))
      .Append(body->MoveWorldTo(pile + Vec3(0, kGripHeight, 0), kDropTime))
      .Join(body->ScaleTo(kRaidScale, kGrowTime))
      .AppendCallback(Guard(grip))
      .AppendInterval(kGripTime)
      .AppendCallback(Guard([this] { animation->Play("jiajin", true); }))
      .Append(body->MoveWorldTo({pile.x, kClimbHeight}, kDropTime).SetEase(Ease::kInSine));
}

// The cards leave the body before Rest, or they would travel back to the spider's card with it.
// The pile is laid out again only now, so it keeps its look during the raid.
void PokerSpider::Vanish(const std::vector<Ref<Poker>>& loot) {
  for (const Ref<Poker>& stolen : loot) {
    stolen->node().SetParent(solitaire_board().node());
    stolen->node().SetActive(false);
  }
  Rest();
  node().SetActive(false);

  LeftHandSystem& pile = *solitaire_board().left_hand_system;
  pile.UpdatePoker();
  pile.UpdateLayer();
  pile.HandEvent();
}

void PokerSpider::Rest() {
  body->SetParent(node());
  body->SetLocalPosition(rest_position);
  body->SetLocalRotation(0.f);
  body->SetLocalScale(1.f);
  label_canvas->SetActive(true);
  thread->node().SetActive(false);
  animation->Play("idle");
  UpdateZIndex(poker->sorting_order);
}

}  // namespace Quindle
