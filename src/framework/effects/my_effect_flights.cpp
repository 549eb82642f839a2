/*
 * Flies coins and other nodes along a curve to a counter, and hands floating texts over to the
 * world's one FloatingTexts. Both kinds of flight go through FlyToTarget, which tags the tween as
 * a motion under way and, on landing, destroys the flyer, plays the chime and bumps the counter.
 * Coins are all created in one go and told apart by their delays. Texts are filled, placed and
 * laid out before they are handed over.
 */
#include <fmt/format.h>

#include "engine/ui/layout.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/floating_texts.h"
#include "framework/effects/motion.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/extensions/particle_system_extension.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/scenes/ui_effect_helper.h"

namespace Lumbrix {
namespace {

// Just above a screen of the default layer, and below any popup over it.
constexpr int kCoinOrder = 2801;
constexpr float kCoinDepth = -9;
constexpr float kCoinScale = 1.2f;
constexpr float kCoinInterval = 0.1f;
constexpr float kCoinSpinTime = 1.2f;

// The time grows with distance: 7.5 units is half of the long distance and takes 0.9 seconds, 15
// units takes 1.2.
constexpr float kShortestFlight = 0.6f;
constexpr float kLongestFlight = 1.2f;
constexpr float kLongDistance = 15;
constexpr float kBendShare = 0.15f;
constexpr float kMostBend = 3.5f;
// Where along the way the two control points lie.
constexpr float kBendStart = 0.45f;
constexpr float kBendEnd = 0.55f;

constexpr float kPunchTime = 0.15f;

// Gives the start, two control points and the end. From (0, 0) to (3, 4) the length is 5 and the
// side (-0.8, 0.6), so the bend is 0.75 long, or (-0.6, 0.45), and the control points are (0.75,
// 2.25) and (1.05, 2.65).
std::vector<Vec3> CoinCurve(Vec3 start, Vec3 end) {
  const Vec3 way = end - start;
  // A vertical way would divide by zero. Its side lies along the way itself, so that flight stays
  // straight.
  Vec3 side = way.x == 0 ? Vec3(0, -1, 0) : glm::normalize(Vec3(-way.y / way.x, 1, 0));
  // The slanted side points up until here, so flights from the upper half bend down and the others
  // up.
  if (start.y > 0) side = -side;
  // The cap takes over for ways longer than about 23 units.
  const Vec3 bend = side * std::min(kBendShare * glm::length(way), kMostBend);
  return {start, start + way * kBendStart + bend, start + way * kBendEnd + bend, end};
}

void Punch(Node& target) {
  // Finished rather than killed: the last bump may be another counter's, and must not stay swollen.
  CompleteTweens(MyEffectHelper::kPunchId);
  TransformExtension::DOScale(target, 1, MyEffectHelper::kPunchScale, kPunchTime, 1, kPunchTime)
      .SetId(MyEffectHelper::kPunchId);
}

Tween FlyToTarget(const Ref<Node>& flyer, Vec3 end, const Ref<Node>& target) {
  const Vec3 start = flyer->WorldPosition();
  const float seconds =
      Lerp(kShortestFlight, kLongestFlight, glm::distance(start, end) / kLongDistance);
  const Tween flight = TransformExtension::DOBeizer(*flyer, seconds, CoinCurve(start, end));
  Motion::Tag(flight, "a reward on its way to its counter");
  // Tag, this function and FlyCoins3D each add an OnComplete to the same tween, so all of this
  // relies on callbacks adding up and not replacing one another.
  return flight.SetEase(Ease::kLinear).OnComplete([flyer, target] {
    // Flyer and counter may each be gone by the time of landing, so they are checked separately;
    // the chime plays either way.
    if (flyer) flyer->Destroy();
    MyAudioHelper::PlaySound("booster_coins_reward");
    if (target) Punch(*target);
  });
}

// Out of sight until it leaves, `delay` seconds from now.
Ref<Node> CreateCoin(Vec3 position, float delay) {
  const Ref<Node> coin = Instantiate("booster_coins_harvest_effect");
  coin->SetWorldPosition(position);
  coin->SetLocalScale(kCoinScale);
  ParticleSystemExtension::UpdateSortingOrderLayer(*coin, kCoinOrder);
  coin->SetActive(delay <= 0);
  // One full turn lasts as long as a flight of 15 units; a coin with a shorter way lands partway
  // through it.
  coin->RotateBy({360, 0, 0}, kCoinSpinTime).SetEase(Ease::kLinear).SetDelay(delay);
  return coin;
}

void Float(const Ref<Node>& text, Vec3 position, float move_duration, float fade_duration) {
  text->SetWorldPosition(position);
  // FloatingTexts stacks texts by their rectangles, so the layout must be settled after the
  // content is set and before the text is handed over.
  Layout::RebuildNow(*text);
  PerWorld<FloatingTexts>().Float(text, position, move_duration, fade_duration);
}

}  // namespace

// The target must exist when this is called, though it may vanish during the flights. A number of
// zero or less sends nothing and never calls back.
void MyEffectHelper::FlyCoins3D(int number, Point start, const Ref<Node>& target,
                                std::function<void(int)> on_arrival) {
  const Vec3 from(start.x, start.y, kCoinDepth);
  // The end is fixed here for every coin, so a counter that moves later is not followed. Both ends
  // share one depth, which keeps the arc flat.
  const Vec3 to(Vec2(target->WorldPosition()), kCoinDepth);
  // Each coin is on its way from the start, and its flight waits for its turn: a timer would make
  // every coin, the first too, wait for the frame after it.
  for (int index = 0; index < number; ++index) {
    const float delay = static_cast<float>(index) * kCoinInterval;
    const Ref<Node> coin = CreateCoin(from, delay);
    FlyToTarget(coin, to, target)
        .SetDelay(delay)
        .OnStart([coin] {
          if (coin) coin->SetActive(true);
        })
        .OnComplete([=] { Call(on_arrival, index); });
  }
}

Tween MyEffectHelper::FlyToCounter(Node& flyer, Node& target) {
  // Keeps the flyer's own depth, so that it does not drift in front of or behind other things on
  // the way.
  return FlyToTarget(flyer, Vec3(Vec2(target.WorldPosition()), flyer.WorldPosition().z), target);
}

void MyEffectHelper::FlyBooster(std::string_view booster, std::int64_t number, Point position,
                                float move_duration, float fade_duration) {
  FlyEffect(fmt::format("icon_{}.png", booster), "+" + StringExtension::ToLongString(number),
            position, move_duration, fade_duration);
}

void MyEffectHelper::FlyEffect(std::string_view texture, std::string content, Point position,
                               float move_duration, float fade_duration) {
  const Ref<Node> text = Instantiate("fly_effect_ui", UIEffectHelper::Get().node());
  UIExtensions::SetImage(*text, "icon", texture);
  UIExtensions::SetText(*text, "label", std::move(content));
  Float(text, position, move_duration, fade_duration);
}

void MyEffectHelper::FlyEffect(std::string_view template_name, std::string title,
                               std::string content, Point position, float move_duration,
                               float fade_duration) {
  const Ref<Node> text = Instantiate(template_name, UIEffectHelper::Get().node());
  UIExtensions::SetText(*text, "title", std::move(title));
  // The label is looked for under "layouts" here, not directly under the root as in the overload
  // above; a template passed in has to match.
  UIExtensions::SetText(*text, "layouts/label", std::move(content));
  Float(text, position, move_duration, fade_duration);
}

}  // namespace Lumbrix
