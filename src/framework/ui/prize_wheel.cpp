#include "framework/ui/prize_wheel.h"

#include <cmath>

#include "engine/engine.h"
#include "platform/random.h"

namespace Lumbrix {
namespace {

// The ticks of the sound "wheel_spin" are made for these, and for the quadratic ease.
constexpr float kSpinTime = 4;
constexpr int kTurns = 5;

constexpr float kFullTurn = 360;
constexpr float kPegReach = 14;  // degrees of the wheel for which a peg pushes the pointer
constexpr float kPointerKick = 24;

}  // namespace

REGISTER_COMPONENT(PrizeSlice);
REGISTER_COMPONENT(PrizeWheel);

void PrizeWheel::OnStart() { KeepSlicesUpright(); }

std::vector<Ref<PrizeSlice>> PrizeWheel::Slices() const {
  return body->AllInChildren<PrizeSlice>();
}

int PrizeWheel::ChooseSlice() const {
  // Each slice in turn takes over the choice with its share of the weight so far.
  int chosen = 0;
  float total = 0;
  const std::vector<Ref<PrizeSlice>> slices = Slices();
  for (int i = 0; i < std::ssize(slices); ++i) {
    const float weight = slices[i]->probability;
    if (weight <= 0) continue;
    total += weight;
    if (GetHost().random().Value() < weight / total) chosen = i;
  }
  return chosen;
}

void PrizeWheel::StartSpinning(int slice) {
  if (spin.IsActive()) return;
  const float slice_angle = kFullTurn / static_cast<float>(Slices().size());
  const float from = body->LocalRotation().z;
  const float to =
      from + std::remainder(slice * slice_angle - from, kFullTurn) - kTurns * kFullTurn;
  spin = TweenProgress(*this, kSpinTime,
                       [=, this](float t) { ShowAngle(Mix(from, to, t), slice_angle); })
             .SetEase(Ease::kOutQuad)
             .OnComplete(Guard([this, slice] { on_spin_end.Invoke(slice); }));
  on_spin_start.Invoke();
}

void PrizeWheel::ShowAngle(float angle, float slice_angle) {
  body->SetLocalRotation(angle);
  KeepSlicesUpright();
  const float off_centre = std::remainder(angle, slice_angle);
  if (frame) frame->SetLocalRotation(off_centre);
  const float past_peg = slice_angle / 2 - off_centre;
  if (pointer) pointer->SetLocalRotation(kPointerKick * std::max(0.f, 1 - past_peg / kPegReach));
}

void PrizeWheel::KeepSlicesUpright() {
  const float turned = body->LocalRotation().z;
  for (const Ref<PrizeSlice>& slice : Slices()) {
    if (slice->upright)
      slice->upright->SetLocalRotation(-(turned + slice->node().LocalRotation().z));
  }
}

}  // namespace Lumbrix
