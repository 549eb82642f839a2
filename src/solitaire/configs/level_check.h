#pragma once

#include <optional>
#include <string>

namespace Quindle {

struct LevelConfig;

// Why the level cannot be played: it has no cards, or asks for a card that does not exist. Kinds
// that the tables do not hold are left to `LevelConfig::IsSupportVersion`.
std::optional<std::string> FindLevelProblem(const LevelConfig& level);

}  // namespace Quindle
