#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix::ParticleSystemExtension {

// Destroys the node a little after its active particle systems have run out. A node that has none,
// or one that loops, stays.
void DestoryParticleSystem(Node& node);

// Gives every renderer on and below the node this drawing order, inactive ones too.
void UpdateSortingOrderLayer(Node& node, int sorting_order);

}  // namespace Lumbrix::ParticleSystemExtension
