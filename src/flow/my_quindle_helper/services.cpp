#include <vector>

#include "flow/my_quindle_helper.h"
#include "services/platform/analytics.h"
#include "services/platform/my_web_view_helper.h"

namespace Quindle {
namespace {

// Spreads the services' work over several frames, so that the title keeps moving.
constexpr float kTimeBetweenServices = 0.02f;

void StartAnalytics() {
  PerWorld<Analytics>().CheckDependencies([](bool available) {
    if (available) PerWorld<Analytics>().collection_enabled = true;
  });
}

// Each of these starts its own work and returns at once.
void StartInTurn(Action done) {
  const std::vector<Action> steps = {
      &MyWebViewHelper::StartView,
  };
  const Sequence chain;
  for (const Action& step : steps) chain.AppendCallback(step).AppendInterval(kTimeBetweenServices);
  chain.OnComplete(std::move(done));
}

}  // namespace

void MyQuindleHelper::StartServices(Action done) {
  StartAnalytics();
  StartInTurn(std::move(done));
}

}  // namespace Quindle
