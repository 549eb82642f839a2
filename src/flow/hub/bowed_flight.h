#pragma once

#include "framework/lumbrix.h"

// The flight of stars, tickets and chips from where they were won to where they are counted.
namespace Quindle::BowedFlight {

inline constexpr float kLongestFlightTime = 1.2f;
inline constexpr float kTimeBetweenLaunches = 0.1f;

// Along a curve that bows to one side, between points of the world. The item is destroyed when it
// arrives.
void Fly(const Ref<Node>& item, Vec3 start, Vec3 end, Action on_arrival);

}  // namespace Quindle::BowedFlight
