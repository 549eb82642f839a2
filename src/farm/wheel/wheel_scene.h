#pragma once

#include <optional>
#include <vector>

#include "farm/rewards/reward.h"
#include "farm/wheel/my_wheel_helper.h"
#include "farm/wheel/paid_spins.h"
#include "framework/scenes/base_scene.h"

namespace Lumbrix {
class PrizeWheel;
}

namespace Quindle {

// The popup of one wheel, free or gold. It is spun once, and then gives way to its prize; a free
// wheel's prize is followed by a gold wheel.
class WheelScene final : public BaseScene {
 public:
  // Opens the template that suits the wheel, and starts it.
  static Ref<WheelScene> Open(const SuperWheelConfig& wheel, WheelCallback callback);

  void StartWheel(const SuperWheelConfig& wheel, WheelCallback callback);
  void StartPaidSpin(const PaidSpin& spin);
  // Takes the delivery of this wheel's spin, and no other.
  bool PurchasingCompleted(const std::string& transaction, const PurchasingItem& item);
  // Spins to the first slice.
  void DebugWheel();

 private:
  void OnCreated() override;
  void WireButtons();
  void UpdateWheelRewardUI(bool animate);

  void OnSpinClick();
  void OnWatchClick();
  void Raise();
  Routine SpinAfterRaise();

  void OnSpinStart();
  void OnSpinEnd(int slice);
  Reward TakePrize(int slice);
  Routine ShowPrize(int slice, Reward prize);
  void CloseWithoutPrize();

  SuperWheelConfig super_wheel_config;
  std::vector<WheelConfig> slices;  // as they stand, raised or not
  WheelCallback on_end;
  Ref<PrizeWheel> control;
  std::optional<PaidSpin> paid_spin;
  bool raised = false;
  bool spun = false;
};

}  // namespace Quindle
