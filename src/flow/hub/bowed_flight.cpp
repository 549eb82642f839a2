/*
 * Works out a duration and a sideways bow from the distance, then moves and shrinks the item along
 * a Bezier curve.
 */
#include "flow/hub/bowed_flight.h"

#include "framework/extensions/transform_extension.h"

namespace Quindle::BowedFlight {

constexpr float kStartScale = 2;
constexpr float kShortestFlightTime = 0.6f;
constexpr float kLongFlight = 15;
constexpr float kBowPerLength = 0.15f;
constexpr float kWidestBow = 3.5f;
constexpr float kBowFrom = 0.45f;
constexpr float kBowTo = 0.55f;

void Fly(const Ref<Node>& item, Vec3 start, Vec3 end, Action on_arrival) {
  const Vec3 way = end - start;
  // Depth is left out of the length: 7.5 units is half of kLongFlight and takes 0.9 s.
  const float seconds =
      Lerp(kShortestFlightTime, kLongestFlightTime, glm::length(Vec2(way)) / kLongFlight);
  // At right angles to the way: (4, 2) gives the direction of (-0.5, 1). A way.x of 0 would divide
  // by zero, so it gets a fixed vector.
  Vec3 side = way.x != 0 ? glm::normalize(Vec3(-way.y / way.x, 1, 0)) : Vec3(0, -1, 0);
  if (start.y > 0) side = -side;
  // A way of 10 bows by 1.5; one of 30 would bow by 4.5 and is held to 3.5.
  const Vec3 bow = side * std::min(kBowPerLength * glm::length(way), kWidestBow);

  item->SetWorldPosition(start);
  item->SetLocalScale(kStartScale);
  item->ScaleTo(1, seconds);
  TransformExtension::DOBeizer(
      *item, seconds, {start, start + way * kBowFrom + bow, start + way * kBowTo + bow, end})
      .SetEase(Ease::kLinear)
      .OnComplete(item->Guard([item, on_arrival = std::move(on_arrival)] {
        item->Destroy();
        Call(on_arrival);
      }));
}

}  // namespace Quindle::BowedFlight
