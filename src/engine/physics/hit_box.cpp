/*
 * Answers which hit boxes cover a point or overlap an area. Each box enters a list kept per world
 * when it is created, and the queries test the active ones by their present place.
 */
#include "engine/physics/hit_box.h"

#include "engine/engine.h"

namespace Engine {
namespace {

// A board has a hundred boxes at most, so looking at each is quicker than keeping an index.
struct AllHitBoxes {
  std::vector<Ref<HitBox>> boxes;
};

template <class Test>
std::vector<Ref<HitBox>> Query(Test test) {
  std::vector<Ref<HitBox>> found;
  for (const Ref<HitBox>& box : PerWorld<AllHitBoxes>().boxes) {
    // Destroyed boxes stay listed as empty references until the next box is created, so they must
    // be skipped.
    if (box && box->IsActiveAndEnabled() && test(box->WorldBox())) found.push_back(box);
  }
  return found;
}

}  // namespace

REGISTER_COMPONENT(HitBox);

std::vector<Ref<HitBox>> HitBox::Overlapping(const TurnedBox& area) {
  return Query([&](const TurnedBox& box) { return box.Overlaps(area); });
}

std::vector<Ref<HitBox>> HitBox::At(Vec2 point) {
  return Query([&](const TurnedBox& box) { return box.Contains(point); });
}

void HitBox::Bind(Fields& fields) { fields("size", size)("center", center); }

TurnedBox HitBox::WorldBox() const {
  // The matrix columns carry the node's scale as their length: a box 2 by 1 on a node scaled by 3
  // has half sizes 3 and 1.5.
  const Vec2 right = node().WorldMatrix()[0];
  const Vec2 up = node().WorldMatrix()[1];
  return {node().LocalToWorld(center), size * 0.5f * Vec2(glm::length(right), glm::length(up)),
          glm::degrees(std::atan2(right.y, right.x))};
}

void HitBox::OnCreated() {
  auto& boxes = PerWorld<AllHitBoxes>().boxes;
  std::erase_if(boxes, [](const Ref<HitBox>& box) { return !box; });
  boxes.emplace_back(this);
}

}  // namespace Engine
