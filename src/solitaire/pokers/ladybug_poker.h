#pragma once

#include "solitaire/pokers/normal_poker.h"

namespace Quindle {

// An ordinary card with a leaf, on which the ladybug may sit. The first one to be uncovered calls
// the ladybug, provided that it has another to hop to.
class LadybugPoker final : public NormalPoker {
 public:
  Routine StartDeskVisable() override;
  bool ActsWhenUncovered() const override { return true; }
  void StartHandVisable() override { ShowLeaf(false); }
  void Undo() override { ShowLeaf(true); }

 private:
  void ShowLeaf(bool shown);
};

}  // namespace Quindle
