#include "solitaire/tutorial/tutorial_subject.h"

#include <fmt/format.h>

#include "engine/clips/clip_player.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/scenes/base_scene.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/systems/streak_system.h"

namespace Quindle {
namespace {

// The share of a card's height that its rank and suit take along its top.
constexpr float kCornerShare = 0.32f;
// A dialog covers what it grows over while it pops in.
constexpr float kPopPeak = TransformExtension::kPopInOvershoot;

// The strip along the top of a card at `center`, turned by `angle`, where its corners are read.
TutorialSubject CornersOf(std::string name, Node& space, Vec2 center, Vec2 half, float angle) {
  const Vec2 strip_half{half.x, half.y * kCornerShare};
  const float radians = glm::radians(angle);
  const Vec2 up{-std::sin(radians), std::cos(radians)};
  return {std::move(name), space, center + up * (half.y - strip_half.y), strip_half, angle};
}

Rect Around(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// A part of a dialog with the parts of it that stick out, such as a bubble's tail, in the
// dialog's space.
Rect OwnRect(const Node& part) {
  const Vec2 place(part.LocalPosition());
  const float scale = part.LocalScale().x;
  const auto placed = [&](const Rect& own, Vec2 offset) {
    return Rect{own.min * scale + offset, own.max * scale + offset};
  };
  Rect around = placed(part.LocalRect(), place);
  for (const auto& child : part.ChildList()) {
    if (!child->IsActive()) continue;
    around =
        Around(around, placed(child->LocalRect(), place + Vec2(child->LocalPosition()) * scale));
  }
  return around;
}

// A part of a dialog with all the room that its idle motion takes it through in a round, in the
// dialog's space: a dialog placed clear of something at one moment would bob over it at another.
// The slight turns of its sway are left out: they move only the corners of a box, which lie
// outside the guide's round portrait, and would count as covering where nothing is seen.
Rect SweptRect(const Node& part, const ClipPlayer* clip) {
  const Rect own = OwnRect(part);
  if (!clip) return own;
  const Vec2 pivot(part.LocalPosition());
  Rect around = own;
  for (const ClipPlayer::Swing& swing : clip->SwingsOf(part)) {
    const Vec2 place = pivot + swing.offset;
    around = Around(
        around, {place + (own.min - pivot) * swing.scale, place + (own.max - pivot) * swing.scale});
  }
  return around;
}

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

// What a node and those below it draw. Both sides of a card count, the one turned away too: a card
// that a step names may still be turning over as its dialog opens, and it shows its face then.
void CollectDrawn(Node& node, const std::string& owner, std::vector<TutorialSubject>& parts) {
  if (!node.IsActive()) return;
  std::optional<Rect> own;
  if (const Ref<SpriteRenderer> sprite = node.Get<SpriteRenderer>();
      sprite && sprite->IsEnabled()) {
    own = sprite->Bounds();
  } else if (const Ref<Text> text = node.Get<Text>(); text && text->IsEnabled()) {
    own = node.LocalRect();
  }
  if (own && own->Size() != Vec2(0)) {
    parts.push_back(
        {fmt::format("{}'s {}", owner, node.Name()), node, own->Center(), own->Size() * 0.5f});
  }
  for (const auto& child : node.ChildList()) CollectDrawn(*child, owner, parts);
}

}  // namespace

TutorialSubject TutorialSubject::Card(const Poker& poker) {
  std::string name =
      fmt::format("card {} ({})", poker.level_index.value_or(-1), poker.card_config.card_type);
  return CornersOf(std::move(name), poker.solitaire_board->node(), poker.card_config.position,
                   poker.half_extents, poker.card_config.angle);
}

std::vector<TutorialSubject> TutorialSubject::Drawn(const Poker& poker) {
  std::vector<TutorialSubject> parts;
  if (poker.node().IsActiveInHierarchy()) CollectDrawn(poker.node(), Card(poker).name, parts);
  return parts;
}

std::optional<TutorialSubject> TutorialSubject::PileTop(const SolitaireBoard& board) {
  // Where it comes to rest, the pile's place on the screen: a card just played is still on its way.
  const Ref<Node> place = board.play_scene->node().Find("normal_canvas/right_hand");
  if (board.right_hand_system->IsEmpty() || !place) return std::nullopt;
  const TutorialSubject card = Rectangle(*place);
  return CornersOf("the pile's top card", *place, card.center, card.half_extents, 0);
}

TutorialSubject TutorialSubject::DrawPile(LeftHandSystem& pile) {
  if (pile.IsEmpty()) return {"the draw pile", pile.node()};
  const Poker& next = *pile.hand_pokers.front();
  return {"the draw pile", pile.node(), pile.SlotOf(next), next.half_extents * next.HandScale()};
}

std::vector<TutorialSubject> TutorialSubject::Counters(const SolitaireBoard& board) {
  std::vector<TutorialSubject> counters;
  const std::array parts{board.play_scene->node().Find("normal_canvas/booster_coins"),
                         board.reward_system->node().Find("star_bk"),
                         board.streak_system->node().Find("bk")};
  for (const Ref<Node>& part : parts) {
    if (!part || !part->IsActiveInHierarchy()) continue;
    TutorialSubject& counter = counters.emplace_back(Rectangle(*part));
    counter.swell = MyEffectHelper::kPunchScale;
  }
  return counters;
}

TutorialSubject TutorialSubject::Rectangle(Node& node) {
  // In its own space, whatever its scale: a counter that pops in starts at nothing.
  const Rect own = node.LocalRect();
  return {node.Name(), node, own.Center(), own.Size() * 0.5f};
}

std::optional<TurnedBox> TutorialSubject::WorldBox() const {
  if (!space) return std::nullopt;
  return BoxThrough(WorldCornersOf(*space, center, half_extents, angle));
}

std::optional<TurnedBox> TutorialSubject::LargestWorldBox() const {
  if (!space) return std::nullopt;
  const Ref<Node> parent = space->Parent();
  if (swell == 1 || !parent) return WorldBox();
  // Its node at its resting scale, in its parent's space; what swells stands upright.
  const Vec2 pivot(space->LocalPosition());
  return BoxThrough(WorldCornersOf(*parent, pivot + center * swell, half_extents * swell, angle));
}

std::vector<TutorialSubject> SeenParts(const Node& shown) {
  std::vector<TutorialSubject> parts;
  if (shown.LocalRect().Size() == Vec2(0)) {
    for (const Ref<SpriteRenderer>& sprite : shown.AllInChildren<SpriteRenderer>()) {
      const Rect own = sprite->Bounds();
      parts.push_back({sprite->node().Name(), sprite->node(), own.Center(), own.Size() * 0.5f});
    }
    return parts;
  }
  // From the parts' own places and sizes: while it pops in, the dialog may be scaled to nothing.
  // It grows about its middle, so a part off to one side lies further out at the peak of the pop
  // than at rest, and covers both places and all between.
  const Vec2 origin(shown.LocalPosition());
  const Ref<ClipPlayer> clip = shown.Get<ClipPlayer>();
  for (const auto& child : shown.ChildList()) {
    if (!child->IsActive()) continue;
    const Rect own = SweptRect(*child, clip.Get());
    const Rect room = Around(own, {own.min * kPopPeak, own.max * kPopPeak});
    parts.push_back({child->Name(), shown.Parent(), origin + room.Center(), room.Size() * 0.5f});
  }
  return parts;
}

bool CoversAny(const Node& shown, const std::vector<TutorialSubject>& subjects) {
  for (const TutorialSubject& part : SeenParts(shown)) {
    const std::optional<TurnedBox> box = part.WorldBox();
    for (const TutorialSubject& subject : subjects) {
      const std::optional<TurnedBox> seen = subject.LargestWorldBox();
      if (box && seen && box->Overlaps(*seen)) return true;
    }
  }
  return false;
}

}  // namespace Quindle
