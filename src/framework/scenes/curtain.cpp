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

void Curtain::OnEnable() { ++PerWorld<CurtainsInSight>().count; }

void Curtain::OnDisable() { --PerWorld<CurtainsInSight>().count; }

}  // namespace Lumbrix
