#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/raycast_filter.h"
#include "framework/lumbrix.h"

namespace Quindle {

// A shade over the whole screen with a lit hole in it. It swallows every tap, except those inside
// the rectangle of its pass-through target. The kinds differ in the hole's shape and how it closes.
class BaseTutorial : public Graphic, public RaycastFilter {
 public:
  // In this node's own space. A corner radius of half the size makes a circle.
  struct Hole {
    Vec2 center{0};
    Vec2 size{0};
    float corner_radius = 0;
  };

  // Closes the hole in on `target`, at `local_scale` of its size, and follows it. A null target
  // leaves no hole.
  void SetTarget(const Ref<Node>& target, bool pass_through, float local_scale);
  // A hole at a place of this node's own space.
  virtual void StartHightLight(Vec2 position, Vec2 size) = 0;
  // Keeps the hole where it is now on `target`, which moves when the window changes its shape.
  void Follow(const Ref<Node>& target);

  bool IsRaycastLocationValid(Vec2 world_point) const override;
  const Hole& GetHole() const { return hole; }

  void Bind(Fields& fields) override;
  void Draw(DrawList& list) override;

 protected:
  virtual void CloseIn(const Rect& target, float local_scale) = 0;
  // Leaves no hole and no animation of it.
  virtual void Shut();
  // How far the rim reaches beyond the hole; its glow may fade out past the window.
  float RimReach() const;

  Hole hole;

 private:
  void OnUpdate() override;

  Ref<Node> pass_through_area;
  Ref<Node> followed;
  Vec2 offset_from_followed{0};
  Vec2 followed_size{0};
  Color rim_color = kWhite;
  float margin = 0;  // clear space between the hole and its rim
};

}  // namespace Quindle
