#pragma once

#include <vector>

#include "data/multi_language.h"

namespace Quindle {

// A text that belongs to one level.
struct SpecialTutorialConfig : MultiLanguage {
  void Bind(JsonFields& fields);

  int level = 0;
};

// Reads the optional table of such texts. No screen shows them.
class MySpecialTutorialHelper {
 public:
  static constexpr const char* kGroupSpecialTutorial = "special_tutorial";
  static constexpr const char* kPlayLevel = "play_level_";

  // Empty when the table is missing.
  static const std::vector<SpecialTutorialConfig>& SpecialTutorialConfigs();
};

}  // namespace Quindle
