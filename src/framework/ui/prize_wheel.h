#pragma once

#include <vector>

#include "framework/lumbrix.h"

namespace Lumbrix {

// One sector of a PrizeWheel.
class PrizeSlice final : public Component {
 public:
  void Bind(Fields& fields) override { fields("probability", probability)("upright", upright); }

  float probability = 0;  // a weight, against those of the other slices
  // Optional: what the wheel keeps the right way up however it turns, such as a prize's amount,
  // whose 6 would read as a 9 at the bottom.
  Ref<Node> upright;
};

// A wheel that spins and comes to rest with one slice under the pointer at its top. The slices lie
// below `body` and are all as wide; the first points up, and the others follow clockwise.
class PrizeWheel final : public Component {
 public:
  void Bind(Fields& fields) override { fields("body", body)("frame", frame)("pointer", pointer); }
  void OnStart() override;

  std::vector<Ref<PrizeSlice>> Slices() const;
  // By the weights; the first slice when none has any.
  int ChooseSlice() const;

  // A wheel that is turning ignores these.
  void StartSpinning() { StartSpinning(ChooseSlice()); }
  void StartSpinning(int slice);

  Event<> on_spin_start;
  Event<int> on_spin_end;

 private:
  void ShowAngle(float angle, float slice_angle);
  void KeepSlicesUpright();

  Ref<Node> body;
  Ref<Node> frame;    // optional: stays around whichever slice is under the pointer
  Ref<Node> pointer;  // optional: is knocked aside by the pegs between the slices
  Tween spin;
};

}  // namespace Lumbrix
