#pragma once

#include <cstdint>
#include <vector>

#include "platform/time_span.h"
#include "proto/dice.pb.h"

namespace Backend {

// The made-up rivals that fill a room, as they stand after playing for that long. Nothing about
// them is stored: the same seed gives the same players, and a longer time never a lower score.
std::vector<Quindle::ProtoData::Dice::Record> ComputerPlayers(std::uint64_t seed, int count,
                                                              Platform::TimeSpan played);

}  // namespace Backend
