#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {
class Bundle;
}

namespace Quindle {

// Every bundle that the game ships with in `folder`, the shared ones first. Throws, naming the
// file, when one is missing or damaged.
std::vector<std::shared_ptr<const Engine::Bundle>> OpenShippedBundles(
    const std::filesystem::path& folder);

// Makes all their assets known to the current world at once, for tools that do not start the game.
void LoadShippedBundles();

}  // namespace Quindle
