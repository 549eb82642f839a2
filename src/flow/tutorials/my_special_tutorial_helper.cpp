/*
 * Loads level texts from a JSON table into a per-world object and hands out a reference to its
 * list.
 */
#include "flow/tutorials/my_special_tutorial_helper.h"

#include "framework/helpers/loader_helper.h"

namespace Quindle {
namespace {

struct Table {
  Table() {
    const auto text = LoaderHelper::TryGetText("special_tutorial_config.xlsx.json");
    // A text that does not parse counts like a missing one: the list stays empty.
    if (const auto json = text ? JsonValue::Parse(*text) : std::nullopt) {
      special_tutorial_configs = FromJson<std::vector<SpecialTutorialConfig>>(*json);
    }
  }

  std::vector<SpecialTutorialConfig> special_tutorial_configs;
};

}  // namespace

void SpecialTutorialConfig::Bind(JsonFields& fields) {
  MultiLanguage::Bind(fields);
  fields("level", level);
}

const std::vector<SpecialTutorialConfig>& MySpecialTutorialHelper::SpecialTutorialConfigs() {
  return PerWorld<Table>().special_tutorial_configs;
}

}  // namespace Quindle
