#pragma once

#include <string>
#include <vector>

#include "framework/lumbrix.h"

namespace Lumbrix::AssetBundleExtensions {

// A bundle without a name is the manifest.
std::string FileName(const Bundle& bundle);

// The deepest folder that all the paths start with; empty when they share none.
std::string GetRootPath(std::vector<std::string> paths);
inline std::string GetRootPath(const Bundle& bundle) { return GetRootPath(bundle.Paths()); }

}  // namespace Lumbrix::AssetBundleExtensions
