#pragma once

#include <string>
#include <vector>

#include "data/multi_language.h"
#include "framework/scenes/base_scene.h"

namespace Quindle {

// A picture of the story and its text, in which "#" starts a new page.
struct MonologueConfig : MultiLanguage {
  void Bind(JsonFields& fields) {
    MultiLanguage::Bind(fields);
    fields("file_name", file_name);
  }

  std::string file_name;
};

// Tells the story of "monologue.xlsx.json", typing each page in under its picture. It cannot be
// skipped.
class MonologueScene final : public BaseScene {
 public:
  // Closes itself at the end, and then calls back.
  void StartMonologue(Action callback);

 private:
  std::vector<MonologueConfig> monologue_configs;
};

}  // namespace Quindle
