/*
 * Animates a ball that knocks cards off the draw pile. Streaks drift from creation on, while
 * SetCount restarts the flashes so that their pause follows the count. Strike resets the count,
 * steals a card, then shows the bolt and the card's flight together. The pile is laid out again at
 * once, but its HandEvent waits until the card has vanished.
 */
#include "solitaire/extras/poker_lightningball.h"

#include "engine/draw/sprite_renderer.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/particle_system_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/helpers/math_helper.h"
#include "platform/random.h"
#include "solitaire/card_order.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"

namespace Quindle {
namespace {

constexpr float kStreakReach = 1.3f;
constexpr float kShortestCrossing = 20;
constexpr float kLongestCrossing = 30;

constexpr float kFlashAlphas[] = {1, 0.5f, 1, 0.5f, 0};
constexpr float kFlashStepTime = 0.1f;
constexpr float kPausePerCount = 0.5f;
constexpr float kShortestFlashDelay = 0.1f;
constexpr float kLongestFlashDelay = 1;

constexpr int kEffectOrder = 3000;
constexpr float kBoltWidthScale = 0.03f;
constexpr float kBoltLength = 200;  // at scale 1
constexpr float kBoltTime = 0.5f;
constexpr float kHitDelay = 0.1f;
constexpr float kSparksTime = 2;

constexpr float kKnockTime = 1;
constexpr float kKnockSpin = 1080;
// In the world: the box that the card's curve bends towards, and where it ends.
constexpr Rect kKnockBend{{-4, -1}, {-2, 1}};
constexpr Vec3 kKnockEnd{-4, -8, 0};

// Wraps x within -1.3 to 1.3. From x = 0.5, start is 1.8; halfway, 1.8 + 1.3 = 3.1 wraps to 0.5,
// so x is -0.8. At the end x is 0.5 again, and the endless loop shows no jump.
void LoopStreak(Node& streak, float crossing_time) {
  const float start = streak.LocalPosition().x + kStreakReach;
  const auto drift = [&streak, start](float t) {
    const float x = std::fmod(start + 2 * kStreakReach * t, 2 * kStreakReach) - kStreakReach;
    streak.SetLocalPosition({x, streak.LocalPosition().y});
  };
  TweenProgress(streak, crossing_time, drift).SetEase(Ease::kLinear).SetLoops(kEndless);
}

// Hung beside the board rather than on it. The effect destroys itself, so the reference is good
// only for `seconds`.
Node& ShowEffect(const char* name, const SolitaireBoard& board, Vec3 position, float seconds) {
  Node& effect = *Instantiate(name, board.node().Parent());
  effect.SetWorldPosition(position);
  ParticleSystemExtension::UpdateSortingOrderLayer(effect, kEffectOrder);
  effect.DestroyAfter(seconds);
  return effect;
}

}  // namespace

REGISTER_COMPONENT(PokerLightningball);

void PokerLightningball::Bind(Fields& fields) {
  CardThief::Bind(fields);
  fields("streaks", sprite_renderers)("flashes", lightning_sprite_renderers);
}

void PokerLightningball::OnCreated() {
  // One time for all streaks keeps the gaps between them constant.
  const float crossing_time = GetHost().random().Range(kShortestCrossing, kLongestCrossing);
  for (const auto& streak : sprite_renderers) LoopStreak(streak->node(), crossing_time);
}

void PokerLightningball::SetCount(int count) {
  CardThief::SetCount(count);
  // Comes after the base call because the flicker reads number_step. At zero the old flicker runs
  // on until Strike sets the full count.
  if (count > 0) RestartFlicker();
}

Routine PokerLightningball::Strike() {
  // Before the steal, so that the ball counts again even when the pile is empty.
  SetCount(number_step_total);
  const Ref<Poker> stolen = Steal();
  if (!stolen) co_return;

  MyAudioHelper::PlaySound("lightning");
  solitaire_board().left_hand_system->UpdatePoker();
  solitaire_board().left_hand_system->UpdateLayer();
  stolen->UpdateZIndex(CardOrder::kUnderScreen);
  ShowBolt(stolen->node().WorldPosition());
  const Tween flight = KnockAway(*stolen);
  // Undo waits for the hit delay and the knock, 0.1 + 1 = 1.1 seconds, so it cannot meet the card
  // in mid-air.
  solitaire_board().disable_system->DisableUndo(flight.Duration());
  co_await flight;
}

void PokerLightningball::ShowBolt(Vec3 target) const {
  const Vec3 ball = node().WorldPosition();
  Node& bolt =
      ShowEffect("S_shandianpai_flash", solitaire_board(), (ball + target) / 2.f, kBoltTime);
  // Stretched in y alone: ball and card 10 apart give 10 / 200 = 0.05. Placed at the midpoint, the
  // bolt then spans both.
  bolt.SetLocalScale({kBoltWidthScale, glm::distance(ball, target) / kBoltLength, kBoltWidthScale});
  bolt.SetLocalRotation(MathHelper::Angle(Vec2(target), Vec2(ball), Vec2(0, 1)));
}

Tween PokerLightningball::KnockAway(Poker& stolen) const {
  Node& card = stolen.node();
  const SolitaireBoard& board = solitaire_board();
  Platform::Random& random = GetHost().random();
  const Vec3 bend{random.Range(kKnockBend.min.x, kKnockBend.max.x),
                  random.Range(kKnockBend.min.y, kKnockBend.max.y), 0};
  // Keeps a copy of the position, so the sparks stay where the card was hit.
  const auto spark = [&board, place = card.WorldPosition()] {
    ShowEffect("S_shandianpai_shandianshouji", board, place, kSparksTime);
  };
  const auto vanish = [&board, &card] {
    card.SetActive(false);
    board.left_hand_system->HandEvent();
  };
  return stolen.NewFlight()
      .AppendInterval(kHitDelay)
      .AppendCallback(stolen.Guard(spark))
      .Append(card.RotateTo(kKnockSpin, kKnockTime, Turn::kFull))
      .Join(TransformExtension::DOBeizer(card, kKnockTime,
                                         std::vector{card.WorldPosition(), bend, kKnockEnd}))
      .OnComplete(stolen.Guard(vanish));
}

void PokerLightningball::RestartFlicker() {
  // An id of its own per ball, so that restarting one leaves the others blinking.
  const std::string id = fmt::format("lightning__{}", node().InstanceId());
  KillTweens(id);
  Ref<Node> phase;
  float delay = 0;
  for (const Ref<SpriteRenderer>& flash : lightning_sprite_renderers) {
    // Draws a new delay when the parent differs from that of the flash before. Parents A, A, B
    // give two delays, but A, B, A give three, so flashes meant to blink together must be
    // neighbours in the list.
    if (std::exchange(phase, flash->node().Parent()) != flash->node().Parent()) {
      delay = GetHost().random().Range(kShortestFlashDelay, kLongestFlashDelay);
    }
    flash->color.a = 0;
    const Sequence blink;
    for (const float alpha : kFlashAlphas) blink.Append(flash->FadeTo(alpha, kFlashStepTime));
    // One round lasts 5 * 0.1 seconds of fading plus half a second per count: 2.5 seconds at count
    // 4, 1 second at count 1.
    blink.AppendInterval(number_step * kPausePerCount).SetDelay(delay).SetLoops(kEndless).SetId(id);
  }
}

}  // namespace Quindle
