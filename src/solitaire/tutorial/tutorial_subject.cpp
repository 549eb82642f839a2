#include "solitaire/tutorial/tutorial_subject.h"

#include <fmt/format.h>

#include "engine/ui/rectangles.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"

namespace Quindle {
namespace {

// The corners of a box in the space of `space`, anticlockwise from the bottom left, in the world.
std::array<Vec2, 4> WorldCornersOf(const Node& space, Vec2 center, Vec2 half, float angle) {
  const glm::mat3 turn = RotationMatrix({0, 0, angle});
  std::array<Vec2, 4> corners;
  constexpr std::array<Vec2, 4> kSides{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3 offset = turn * Vec3(half * kSides[i], 0);
    corners[i] = space.LocalToWorld(Vec3(center, 0) + offset);
  }
  return corners;
}

TurnedBox BoxThrough(const std::array<Vec2, 4>& corners) {
  const Vec2 right = corners[1] - corners[0];
  const Vec2 up = corners[3] - corners[0];
  const Vec2 center = (corners[0] + corners[2]) * 0.5f;
  const float degrees = glm::degrees(std::atan2(right.y, right.x));
  return {center, Vec2(glm::length(right), glm::length(up)) * 0.5f, degrees};
}

}  // namespace

TutorialSubject TutorialSubject::Card(const Poker& poker) {
  const std::string name =
      fmt::format("card {} ({})", poker.level_index.value_or(-1), poker.card_config.card_type);
  return {name, poker.solitaire_board->node(), poker.card_config.position, poker.half_extents,
          poker.card_config.angle};
}

TutorialSubject TutorialSubject::DrawPile(LeftHandSystem& pile) {
  if (pile.IsEmpty()) return {"the draw pile", pile.node()};
  const Poker& next = *pile.hand_pokers.front();
  return {"the draw pile", pile.node(), pile.SlotOf(next), next.half_extents * next.HandScale()};
}

TutorialSubject TutorialSubject::Rectangle(Node& node) {
  const Rect own = BoundsIn(node, node);
  return {node.Name(), node, own.Center(), own.Size() * 0.5f};
}

std::optional<TurnedBox> TutorialSubject::WorldBox() const {
  if (!space) return std::nullopt;
  return BoxThrough(WorldCornersOf(*space, center, half_extents, angle));
}

}  // namespace Quindle
