#include "framework/helpers/my_delay_helper.h"

#include "framework/helpers/my_system_helper.h"
#include "framework/helpers/top_node.h"

namespace Lumbrix {

void MyDelayHelper::DelayRunning(std::string_view delay_style, float duration, Action action) {
  const Ref<Node> node = FindOrCreateTopNode("delays/" + std::string(delay_style));
  node->GetOrAdd<MyDelayHelper>()->StartDelayRunning(duration, std::move(action));
}

void MyDelayHelper::StartDelayRunning(float duration, Action action) {
  system_time = MySystemHelper::Now().AddSeconds(duration);
  orvel_action = std::move(action);
}

void MyDelayHelper::OnUpdate() {
  if (system_time >= MySystemHelper::Now()) return;
  // The node goes first, so that an action which asks for the same name again gets a new helper.
  node().Destroy();
  Call(orvel_action);
}

}  // namespace Lumbrix
