#pragma once

#include "farm/boosters/booster_behaviour.h"

namespace Engine {
class Text;
}

namespace Quindle {

// A label that follows a booster's count. It counts up to a gain, and shows a loss at once.
class DynamicBoosterNumberUI final : public BoosterBehaviour {
 public:
  void Bind(Fields& fields) override;

 private:
  void OnCreated() override;
  void OnDisable() override;
  Routine CountUp();
  void Show(std::int64_t number);

  bool booster_sound = false;
  Ref<Text> number_label;
  std::int64_t booster_number = 0;  // what the label shows
  std::int64_t target_number = 0;
};

}  // namespace Quindle
