#include "solitaire/tutorial/tutorial_placement.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/clips/clip_player.h"
#include "engine/ui/button.h"
#include "flow/tutorials/tutorial_arrow.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/ui_canvas.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {
namespace {

constexpr float kHeightStep = 10;
constexpr std::array kDialogScales{1.f, 0.9f, 0.8f, 0.7f};
// Off the middle, where the columns of a board leave a gap to one side.
constexpr std::array kAsides{0.f, -120.f, 120.f, -240.f, 240.f};
// Sideways a little before steeply: a hand from below reads best.
constexpr float kTurnStep = 10;
constexpr float kSteepestTurn = 80;

// The parts rather than the dialog, which pops in by its own scale.
void ScaleParts(Node& dialog, float scale) {
  for (const auto& part : dialog.ChildList()) {
    const float now = part->LocalScale().x;
    part->SetLocalPosition(part->LocalPosition() * (scale / now));
    part->SetLocalScale(Vec3(scale, scale, 1));
  }
}

// Whether all that the dialog shows lies inside its parent, which spans the window.
bool InWindow(const Node& dialog) {
  const Rect window = dialog.Parent()->LocalRect();
  for (const TutorialSubject& part : SeenParts(dialog)) {
    const Vec2 low = part.center - part.half_extents;
    const Vec2 high = part.center + part.half_extents;
    if (glm::any(glm::lessThan(low, window.min)) || glm::any(glm::greaterThan(high, window.max))) {
      return false;
    }
  }
  return true;
}

bool Clear(const Node& dialog, const std::vector<TutorialSubject>& subjects) {
  return InWindow(dialog) && !CoversAny(dialog, subjects);
}

// What does not change as a dialog of one scale is tried at one place after another: the room that
// each of its parts takes, all the way it sways, and where the subjects lie as large as they swell.
// Working out the parts' sway samples their motion, which is most of the cost of a place.
class Candidates {
 public:
  Candidates(Node& dialog, Vec3 at, const std::vector<TutorialSubject>& subjects)
      : dialog(dialog),
        subjects(subjects),
        at(at),
        window(dialog.Parent()->LocalRect()),
        parts(SeenParts(dialog)) {
    for (const TutorialSubject& subject : subjects) {
      if (const std::optional<TurnedBox> box = subject.LargestWorldBox()) seen.push_back(*box);
    }
  }

  // With the dialog moved from where the parts were measured to `place`.
  bool ClearAt(Vec3 place) const {
    // The sprites of a marker lie in their own spaces, which move with it.
    if (dialog.LocalRect().Size() == Vec2(0)) {
      dialog.SetLocalPosition(place);
      return Clear(dialog, subjects);
    }
    const Vec2 offset(place - at);
    for (TutorialSubject part : parts) {
      part.center += offset;
      const Vec2 low = part.center - part.half_extents;
      const Vec2 high = part.center + part.half_extents;
      if (glm::any(glm::lessThan(low, window.min)) ||
          glm::any(glm::greaterThan(high, window.max))) {
        return false;
      }
      const std::optional<TurnedBox> box = part.WorldBox();
      if (!box) continue;
      for (const TurnedBox& subject : seen) {
        if (box->Overlaps(subject)) return false;
      }
    }
    return true;
  }

 private:
  Node& dialog;
  const std::vector<TutorialSubject>& subjects;
  Vec3 at;
  Rect window;
  std::vector<TutorialSubject> parts;
  std::vector<TurnedBox> seen;
};

// Below the target, turned anticlockwise by `degrees` about it.
Vec2 Below(float degrees) {
  const float radians = glm::radians(degrees);
  return {std::sin(radians), -std::cos(radians)};
}

// Puts the hand there, and tells whether it stays clear of the subjects all the way it bobs.
bool TurnedClear(Node& hand, Vec2 target, float distance, float bob, float degrees,
                 const std::vector<TutorialSubject>& subjects) {
  const Vec2 way = Below(degrees);
  hand.SetLocalRotation(degrees);
  hand.SetLocalPosition(Vec3(target + way * (distance + bob), 0));
  const bool bobs_clear = !CoversAny(hand, subjects);
  hand.SetLocalPosition(Vec3(target + way * distance, 0));
  return bobs_clear && !CoversAny(hand, subjects);
}

constexpr std::array kArrowSides{Direction::kUp, Direction::kLeft, Direction::kRight,
                                 Direction::kDown};

bool Contains(const Rect& outer, const Rect& inner) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

bool CoversNone(const TutorialSubject& part, const std::vector<TutorialSubject>& subjects) {
  const std::optional<TurnedBox> box = part.WorldBox();
  return std::ranges::none_of(subjects, [&](const TutorialSubject& subject) {
    const std::optional<TurnedBox> seen = subject.LargestWorldBox();
    return box && seen && box->Overlaps(*seen);
  });
}

bool Related(const Node& a, const Node& b) {
  for (const Node* step = &a; step; step = step->Parent().Get()) {
    if (step == &b) return true;
  }
  for (const Node* step = &b; step; step = step->Parent().Get()) {
    if (step == &a) return true;
  }
  return false;
}

// The buttons of the screen under the overlay but the one that an arrow points at.
std::vector<TutorialSubject> OtherControls(const Node& overlay, const Node* pointed_at) {
  std::vector<TutorialSubject> controls;
  const Ref<BaseScene> screen = overlay.InParents<BaseScene>();
  const Ref<UICanvas> canvas = screen ? screen->GetUICanvas() : nullptr;
  if (!canvas) return controls;
  for (const Ref<Button>& button : canvas->node().AllInChildren<Button>()) {
    Node& node = button->node();
    if (!node.IsActiveInHierarchy() || (pointed_at && Related(node, *pointed_at))) continue;
    controls.push_back(TutorialSubject::Rectangle(node));
  }
  return controls;
}

// Its idle motion would otherwise put the parts back where they stood.
void Rearrange(Node& dialog, const std::function<void()>& change) {
  if (const Ref<ClipPlayer> clip = dialog.Get<ClipPlayer>()) return clip->Rearrange(change);
  change();
}

}  // namespace

float PlaceClear(Node& dialog, Vec3 wanted, const std::vector<TutorialSubject>& subjects,
                 float largest) {
  float taken = largest;
  const auto place = [&] {
    const float reach = dialog.Parent()->LocalRect().Size().y;
    // A smaller dialog where a board leaves no gap for a whole one: its text is still read.
    for (const float scale : kDialogScales) {
      if (scale > largest) continue;
      ScaleParts(dialog, scale);
      dialog.SetLocalPosition(wanted);
      const Candidates candidates(dialog, wanted, subjects);
      for (const float aside : kAsides) {
        for (float shift = 0; shift <= reach; shift += kHeightStep) {
          for (const float sign : {1.f, -1.f}) {
            const Vec3 place = wanted + Vec3(aside, sign * shift, 0);
            if (!candidates.ClearAt(place)) continue;
            dialog.SetLocalPosition(place);
            return void(taken = scale);
          }
        }
      }
    }
    ScaleParts(dialog, largest);
    dialog.SetLocalPosition(wanted);
  };
  Rearrange(dialog, place);
  return taken;
}

void ScaleDialog(Node& dialog, float scale) {
  Rearrange(dialog, [&] { ScaleParts(dialog, scale); });
}

void TurnClear(Node& hand, Vec2 target, float distance, float bob, float facing,
               const std::vector<TutorialSubject>& subjects) {
  for (float turn = 0; turn <= kSteepestTurn; turn += kTurnStep) {
    for (const float degrees : {turn, -turn}) {
      if (TurnedClear(hand, target, distance, bob, facing + degrees, subjects)) return;
    }
  }
  TurnedClear(hand, target, distance, bob, facing, {});
}

void PlaceTipClear(const SolitaireBoard& board, std::vector<TutorialSubject> also) {
  const std::vector<Ref<TutorialOverlay>> tips =
      board.play_scene->node().AllInChildren<TutorialOverlay>();
  const Ref<Node> dialog =
      tips.empty() ? nullptr : tips.back()->node().TryFind("tutorial_dialog_ui");
  if (!dialog) return;
  std::vector<TutorialSubject> subjects;
  for (const Ref<Poker>& poker : board.top_desk_pokers) {
    if (poker->card_config.front) subjects.push_back(TutorialSubject::Card(*poker));
  }
  if (auto top = TutorialSubject::PileTop(board)) subjects.push_back(std::move(*top));
  // The arrow points at a button or a counter, and keeps clear of the cards.
  if (auto arrow = TurnArrowClear(tips.back()->node(), subjects)) subjects.push_back(*arrow);
  std::ranges::copy(TutorialSubject::Counters(board), std::back_inserter(subjects));
  std::ranges::move(also, std::back_inserter(subjects));
  PlaceClear(*dialog, dialog->LocalPosition(), subjects);
}

std::optional<TutorialSubject> TurnArrowClear(Node& overlay,
                                              const std::vector<TutorialSubject>& subjects) {
  const Ref<TutorialArrow> arrow = overlay.InChildren<TutorialArrow>();
  if (!arrow || !arrow->node().Parent()) return std::nullopt;
  Node& space = *arrow->node().Parent();
  const auto room_from = [&](Direction side) -> std::optional<TutorialSubject> {
    const std::optional<Rect> room = arrow->Room(side);
    if (!room) return std::nullopt;
    return TutorialSubject{"the arrow", space, room->Center(), room->Size() * 0.5f};
  };
  std::vector<Direction> sides{arrow->Wanted()};
  std::ranges::remove_copy(kArrowSides, std::back_inserter(sides), arrow->Wanted());
  // Clear of the other buttons too where it can be, and of the subjects at least.
  std::vector<TutorialSubject> and_controls = subjects;
  std::ranges::move(OtherControls(overlay, arrow->Target().Get()),
                    std::back_inserter(and_controls));
  for (const std::vector<TutorialSubject>* clear_of : {&std::as_const(and_controls), &subjects}) {
    for (const Direction side : sides) {
      const std::optional<TutorialSubject> room = room_from(side);
      if (!room || !Contains(space.LocalRect(), {room->center - room->half_extents,
                                                 room->center + room->half_extents})) {
        continue;
      }
      if (!CoversNone(*room, *clear_of)) continue;
      arrow->Turn(side);
      return room;
    }
  }
  arrow->Turn(arrow->Wanted());
  return room_from(arrow->Wanted());
}

}  // namespace Quindle
