#include "framework/extensions/particle_system_extension.h"

#include "engine/particles/particle_system.h"

namespace Lumbrix::ParticleSystemExtension {

void DestoryParticleSystem(Node& node) {
  constexpr float kGraceTime = 0.5f;
  const auto systems = node.AllInChildren<ParticleSystem>();
  if (systems.empty()) return;
  float longest = 0;
  for (const Ref<ParticleSystem>& system : systems) {
    if (system->Loops()) return;
    longest = std::max(longest, system->Duration());
  }
  node.DestroyAfter(longest + kGraceTime);
}

void UpdateSortingOrderLayer(Node& node, int sorting_order) {
  for (const Ref<Renderer>& renderer : node.AllInChildren<Renderer>(Search::kAll)) {
    renderer->sorting_order = sorting_order;
  }
}

}  // namespace Lumbrix::ParticleSystemExtension
