/*
 * Counts the curtains in sight per world. The counted flag lets a curtain add itself once and take
 * itself away once, so Lift followed by OnDisable lowers the count by one, not two.
 */
#include "framework/scenes/curtain.h"

#include "engine/engine.h"

namespace Lumbrix {
namespace {

struct CurtainsInSight {
  int count = 0;
};

}  // namespace

REGISTER_COMPONENT(Curtain);

bool Curtain::InSight() { return PerWorld<CurtainsInSight>().count > 0; }

void Curtain::Lift() {
  if (std::exchange(counted, false)) --PerWorld<CurtainsInSight>().count;
  lifted = true;
}

void Curtain::OnEnable() {
  if (lifted || std::exchange(counted, true)) return;
  ++PerWorld<CurtainsInSight>().count;
}

void Curtain::OnDisable() {
  if (std::exchange(counted, false)) --PerWorld<CurtainsInSight>().count;
}

}  // namespace Lumbrix
