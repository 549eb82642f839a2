#pragma once

#include <string_view>

#include "framework/lumbrix.h"

namespace Lumbrix {

// Places particle effects that destroy themselves when they have run out. Positions are in the
// world. A missing template throws.
class MyParticleSystemHelper {
 public:
  static Ref<Node> Instantiate(std::string_view name, Point position, int sorting_order);
  // Keeps the template's own place and scale, within the parent. Null for an empty name.
  static Ref<Node> Instantiate(std::string_view name, const Ref<Node>& parent, int sorting_order);
  // Keeps its size in the world, however the parent is scaled.
  static Ref<Node> Instantiate(std::string_view name, const Ref<Node>& parent, Point position,
                               int sorting_order);
};

}  // namespace Lumbrix
