#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/turned_box.h"

namespace Engine {

// A rectangle that queries can find. It moves, turns and scales with its node; depth plays no part.
class HitBox final : public Component {
 public:
  // Both find only active, enabled boxes, in the order they were created, and work in world units.
  static std::vector<Ref<HitBox>> Overlapping(const TurnedBox& area);
  static std::vector<Ref<HitBox>> At(Vec2 point);

  void Bind(Fields& fields) override;

  // In the node's own space.
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) { size = value; }
  Vec2 Center() const { return center; }
  void SetCenter(Vec2 value) { center = value; }

  TurnedBox WorldBox() const;

 private:
  void OnCreated() override;

  Vec2 size{1};
  Vec2 center{0};
};

}  // namespace Engine
