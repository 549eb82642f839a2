/*
 * Adds "kind:name" to the world's set, which keeps one of each.
 */
#include "engine/core/misses.h"

#include <fmt/format.h>

#include "engine/core/world.h"

namespace Engine {

void RecordMiss(std::string_view kind, std::string_view name) {
  PerWorld<Misses>().entries.insert(fmt::format("{}:{}", kind, name));
}

}  // namespace Engine
