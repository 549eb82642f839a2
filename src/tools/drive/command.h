// What a file of driver commands needs.
#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "tools/drive/arguments.h"
#include "tools/drive/driver.h"
#include "tools/drive/node_paths.h"
#include "tools/drive/registry.h"
#include "tools/drive/screens.h"

namespace Drive {

using namespace Engine;
using Json = nlohmann::ordered_json;

}  // namespace Drive
