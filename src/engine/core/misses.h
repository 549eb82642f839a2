#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Engine {

// The game skips a missing child, asset, text or sound in silence. Each is noted here, once, so
// that tests can tell an optional part from a typing mistake.
struct Misses {
  // "kind:name", such as "asset:poker/99.png" or "path:play_scene/normal_canvas/wild_btn".
  std::set<std::string> entries;
};

void RecordMiss(std::string_view kind, std::string_view name);

}  // namespace Engine
