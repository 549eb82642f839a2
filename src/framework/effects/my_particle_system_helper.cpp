/*
 * Creates a particle effect, puts it at a sorting order and arranges for it to be destroyed. All
 * the overloads end in Create; they differ in whether the parent's transform applies to the
 * effect.
 */
#include "framework/effects/my_particle_system_helper.h"

#include "framework/extensions/particle_system_extension.h"
#include "framework/helpers/log_helper.h"

namespace Lumbrix {
namespace {

Ref<Node> Create(std::string_view name, const Ref<Node>& parent, int sorting_order) {
  try {
    const Ref<Node> effect = Engine::Instantiate(name, parent);
    ParticleSystemExtension::UpdateSortingOrderLayer(*effect, sorting_order);
    ParticleSystemExtension::DestoryParticleSystem(*effect);
    return effect;
  } catch (const std::exception&) {
    // Logs the name, which the exception may not carry, and rethrows the same exception for the
    // caller to handle.
    LogHelper::LogFormat("asset {0} no find!", name);
    throw;
  }
}

}  // namespace

Ref<Node> MyParticleSystemHelper::Instantiate(std::string_view name, Point position,
                                              int sorting_order) {
  return Instantiate(name, nullptr, position, sorting_order);
}

Ref<Node> MyParticleSystemHelper::Instantiate(std::string_view name, const Ref<Node>& parent,
                                              int sorting_order) {
  // Only this overload checks for an empty name; the others pass it on to Create.
  return name.empty() ? nullptr : Create(name, parent, sorting_order);
}

Ref<Node> MyParticleSystemHelper::Instantiate(std::string_view name, const Ref<Node>& parent,
                                              Point position, int sorting_order) {
  const Ref<Node> effect = Create(name, nullptr, sorting_order);
  // Created loose and then attached, the effect does not take on the parent's scale: under a
  // parent scaled by 2, its local scale is halved.
  effect->SetParent(parent, Keep::kWorld);
  effect->SetWorldPosition(position);
  return effect;
}

}  // namespace Lumbrix
