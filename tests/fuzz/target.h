#pragma once

#include <map>
#include <string>
#include <vector>

namespace Fuzz {

using Inputs = std::vector<std::string>;

// One way in which data from outside gets into the game or its servers. Each has a file in
// targets/.
struct Target {
  // By name. Filled before main() runs, and only read afterwards.
  static std::map<std::string, Target>& All() {
    static std::map<std::string, Target> targets;
    return targets;
  }

  // Sound inputs to start from.
  Inputs (*seeds)();
  // Takes any bytes at all, and throws when they break something.
  void (*run)(const std::string& input);
};

}  // namespace Fuzz

#define FUZZ_TARGET(name, seeds, run)            \
  [[maybe_unused]] const bool k##run##IsTarget = \
      ::Fuzz::Target::All().insert({name, {seeds, run}}).second
