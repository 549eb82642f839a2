#include "solitaire/board/board_stage.h"

#include "engine/core/view.h"
#include "engine/draw/draw_scope.h"
#include "engine/draw/sprite_renderer.h"
#include "solitaire/pokers/poker.h"

namespace Quindle {
namespace {

constexpr Vec2 kStageHalfSize = View::kReferenceSize / 2.f;
constexpr Vec2 kCardHalfSize{0.75f, 1.05f};
// Below this a box counts as a point, which is either in sight or not.
constexpr float kLeastSize = 1e-4f;

// Around a rectangle of a node's own space, in the world.
Rect WorldRect(const Node& space, const Rect& area) {
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner :
       {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    const Vec2 world(space.LocalToWorld(Vec3(corner, 0)));
    box = {glm::min(box.min, world), glm::max(box.max, world)};
  }
  return box;
}

Rect CardBox(Vec2 center) { return {center - kCardHalfSize, center + kCardHalfSize}; }

// Around the pictures of a thing, such as the clouds of a lock; a card's size around its place
// when it has none.
Rect PicturesBox(const Node& thing) {
  std::optional<Rect> box;
  for (const Ref<SpriteRenderer>& picture : thing.AllInChildren<SpriteRenderer>()) {
    const Rect bounds = picture->Bounds();
    if (bounds.Size() == Vec2(0)) continue;
    const Rect world = WorldRect(picture->node(), bounds);
    box = box ? Rect{glm::min(box->min, world.min), glm::max(box->max, world.max)} : world;
  }
  return box.value_or(CardBox(Vec2(thing.WorldPosition())));
}

bool InFlight(const Poker& poker) { return IsTweening(&poker) || IsTweening(&poker.node()); }

}  // namespace

float BoardStage::Presence(Vec2 point) { return Presence(CardBox(point)); }

// The share of the box that a 16:9 window shows, along the axis that shows less.
float BoardStage::Presence(const Rect& box) {
  const Vec2 shown = glm::min(box.max, kStageHalfSize) - glm::max(box.min, -kStageHalfSize);
  const Vec2 size = box.Size();
  float presence = 1;
  for (int axis = 0; axis < 2; ++axis) {
    const float share =
        size[axis] < kLeastSize ? (shown[axis] >= 0 ? 1.f : 0.f) : shown[axis] / size[axis];
    presence = std::min(presence, Clamp01(share));
  }
  return presence;
}

float BoardStage::PresenceOf(const Node& thing) const {
  const Ref<Poker> poker = thing.Get<Poker>();
  if (!poker) return Presence(PicturesBox(thing));
  const float now = Presence(WorldRect(thing, {-poker->half_extents, poker->half_extents}));
  if (!InFlight(*poker)) return now;
  const Vec2 place(node().LocalToWorld(poker->card_config.position));
  return std::max(now, Presence(CardBox(place)));
}

void BoardStage::OnUpdate() {
  for (const Ref<Node>& child : node().Children()) {
    const float presence = PresenceOf(*child);
    const Ref<StageFade> fade = child->Get<StageFade>();
    if (fade) {
      fade->alpha = presence;
    } else if (presence < 1) {
      child->Add<StageFade>()->alpha = presence;
    }
  }
}

void StageFade::Enclose(DrawScope& scope) { scope.tint.a *= alpha; }

}  // namespace Quindle
