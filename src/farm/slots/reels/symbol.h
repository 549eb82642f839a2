#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace Tumbrelle {
using namespace Engine;

// The name of a symbol's template, and its weight on each reel.
struct SymbolConfig {
  std::string path;
  std::vector<int> frequency;
};

// One kind of picture on the reels. Making one loads its template and reserves copies of it.
struct Symbol {
  Symbol(const std::string& path, std::vector<int> frequency);

  Asset<Template> blueprint;
  std::vector<int> frequency;
};

}  // namespace Tumbrelle
