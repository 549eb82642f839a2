#include "flow/hub_popup_steps.h"

namespace Quindle {

std::vector<MyStackHelper::StackMethodClass> HubPopupSteps() {
  std::vector<MyStackHelper::StackMethodClass> steps;
  // One line for each: steps.push_back({StackOrder::kName, &Helper::Step});
  return steps;
}

}  // namespace Quindle
