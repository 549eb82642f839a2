/*
 * Turns drags, wheel notches and scrollbar moves into a position of the content in its viewport.
 * They all go through one offset, which is read back from the content's transform each time and
 * written by SetOffset. Input moves the content at once; the update then measures the velocity of
 * a running drag, or glides and springs with it after the release. Last in the frame it refreshes
 * the scrollbar and tells the listeners.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/engine.h"
#include "engine/ui/scrollbar.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 110;
// Rates are per second, for exponential decay.
constexpr float kFriction = 2.5f;
constexpr float kBrakingPastEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityTracking = 20;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
constexpr float kStretchiness = 0.55f;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// The further it is pulled the less it gives, and never more than the viewport's length.
float Stretch(float pull, float length) {
  // A pull of 100 in a viewport of 400 gives 400 * 55 / 455, about 48.
  const float give = std::abs(pull) * kStretchiness;
  return std::copysign(length * give / (give + length), pull);
}

}  // namespace

REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Bind(Fields& fields) {
  fields("content", content)("scrollbar", scrollbar);
  fields("horizontal", horizontal)("vertical", vertical)("inertia", inertia)("elastic", elastic);
}

Ref<Node> ScrollRect::Viewport() const { return content->Parent(); }

Vec2 ScrollRect::NormalizedPosition() const {
  const Vec2 slack = Slack();
  // An axis without slack takes the pivot; its quotient, perhaps a division by zero, is computed
  // but not picked.
  return glm::mix(content->Pivot(), Offset() / slack, glm::greaterThan(slack, Vec2(0)));
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  for (const Axis axis : {kHorizontal, kVertical}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
  Layout::Flush();  // the content may have been filled in this very frame
  SetOffset(axis, WithinEnds(axis, position * Slack()[axis]));
  velocity[axis] = 0;
}

bool ScrollRect::WantsDrag(const PointerEvent& event) const {
  const Vec2 moved = glm::abs(event.position - event.press_position);
  const Axis axis = moved.x > moved.y ? kHorizontal : kVertical;
  // The longer axis of the movement decides, so a mostly sideways pull over a vertical list is
  // declined. A tie counts as vertical.
  return Scrolls(axis) && Slack()[axis] > 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  drag_start_offset = last_offset = Offset();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const Node& viewport = *Viewport();
  const Vec2 moved =
      viewport.WorldToLocal(event.position) - viewport.WorldToLocal(event.press_position);
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (!Scrolls(axis)) continue;
    // Measured from the start of the drag and not from the last event, so that an already
    // stretched offset is not stretched again.
    const float wanted = drag_start_offset[axis] - moved[axis];
    const float allowed = WithinEnds(axis, wanted);
    SetOffset(axis, allowed + (elastic ? Stretch(wanted - allowed, viewport.Size()[axis]) : 0));
  }
}

void ScrollRect::OnWheel(const PointerEvent& event) {
  // Most mice have one wheel, so it also moves a list that only runs sideways.
  const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
  for (const Axis axis : {kHorizontal, kVertical}) {
    if (Scrolls(axis))
      SetOffset(axis, WithinEnds(axis, Offset()[axis] + notches[axis] * kWheelStep));
  }
  // Without this a glide under way would carry on from the new place.
  StopMovement();
}

void ScrollRect::OnCreated() {
  if (!content && node().Child(0)) content = node().Child(0)->Child(0);
  if (!scrollbar) return;
  // Chosen once: vertical wins when both axes scroll, and changing the flags later does not move
  // the bar to the other axis.
  scrollbar_axis = vertical ? kVertical : kHorizontal;
  scrollbar->node().SetActive(false);  // until the content is known to need it
  scrollbar->on_value_changed.Add(this, [this](float position) {
    if (Scrolls(scrollbar_axis)) SetNormalizedPosition(scrollbar_axis, position);
  });
}

void ScrollRect::OnDisable() {
  dragging = false;
  StopMovement();
}

void ScrollRect::OnUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  Layout::Flush();  // or a list that is being refilled would seem too short for its position
  if (dragging) {
    // The old velocity's weight depends on the time passed, which evens out different frame rates:
    // at 60 frames a second it is exp(-20 / 60), about 0.72. A pointer held still before the
    // release loses its speed this way.
    velocity = Mix((Offset() - last_offset) / seconds, velocity, Decay(kVelocityTracking, seconds));
  } else {
    // Gliding still runs without inertia, at zero speed, because it also brings back content that
    // is past its ends.
    if (!inertia) StopMovement();
    for (const Axis axis : {kHorizontal, kVertical}) Glide(axis, seconds);
  }
  ShowScrollbar();
  // Stores the offset for the next frame and compares the previous one with it. It must come after
  // the velocity step, which needs the old value.
  if (std::exchange(last_offset, Offset()) != Offset())
    on_value_changed.Invoke(NormalizedPosition());
}

Vec2 ScrollRect::Slack() const {
  return content->Size() * Vec2(content->LocalScale()) - Viewport()->Size();
}

Vec2 ScrollRect::Offset() const {
  const Vec2 content_min =
      Vec2(content->LocalPosition()) + content->LocalRect().min * Vec2(content->LocalScale());
  return Viewport()->LocalRect().min - content_min;
}

void ScrollRect::SetOffset(Axis axis, float offset) {
  Vec2 position = content->AnchoredPosition();
  // The content moves against its offset, hence the minus.
  position[axis] -= offset - Offset()[axis];
  content->SetAnchoredPosition(position);
}

float ScrollRect::WithinEnds(Axis axis, float offset) const {
  const float slack = Slack()[axis];
  // Smaller content has a single resting place. A slack of -100 with a pivot of 1 gives -100,
  // which lines up the top or right edges; a pivot of 0 lines up the bottom or left ones.
  return slack > 0 ? std::clamp(offset, 0.f, slack) : slack * content->Pivot()[axis];
}

void ScrollRect::Glide(Axis axis, float seconds) {
  float& speed = velocity[axis];
  if (!Scrolls(axis) || std::abs(speed) < kRestingSpeed) speed = 0;
  if (!Scrolls(axis)) return;
  const float offset = Offset()[axis] + speed * seconds;
  const float allowed = WithinEnds(axis, offset);
  const float excess = offset - allowed;
  if (speed == 0 && excess == 0) return;
  speed *= Decay(excess == 0 ? kFriction : kBrakingPastEnd, seconds);
  const bool springing = elastic && std::abs(excess) > kRestingDistance;
  // At 60 frames a second an excess of 10 shrinks to about 7.9. Decay alone would never reach the
  // end, so the last quarter of a unit is dropped at once.
  SetOffset(axis, allowed + (springing ? excess * Decay(kSpringRate, seconds) : 0));
}

void ScrollRect::ShowScrollbar() {
  if (!scrollbar) return;
  const float slack = Slack()[scrollbar_axis];
  const float visible = Viewport()->Size()[scrollbar_axis];
  const bool needed = slack > kRestingDistance;
  scrollbar->node().SetActive(needed);
  // A viewport of 400 with a slack of 1200 gets a share of 0.25. Show does not invoke the bar's
  // event, so this does not come back as a scroll.
  if (needed) scrollbar->Show(NormalizedPosition()[scrollbar_axis], visible / (visible + slack));
}

}  // namespace Engine
