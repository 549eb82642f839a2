#include "debug/emulator/emulator_arguments.h"

#include "framework/extensions/number_text.h"
#include "framework/extensions/string_extension.h"

namespace Quindle {
namespace {

using namespace Lumbrix;

std::string ValueOf(const std::vector<std::string>& arguments, std::string_view key) {
  for (const std::string& argument : arguments) {
    const std::vector<std::string> parts = StringExtension::Split(argument, '=');
    if (parts.size() == 2 && parts[0] == key) return std::string(StringExtension::Trim(parts[1]));
  }
  return "";
}

}  // namespace

EmulatorArguments EmulatorArguments::Parse(const std::vector<std::string>& arguments) {
  return {.level_config = ValueOf(arguments, "level_config"),
          .level_configs = ValueOf(arguments, "level_configs"),
          .number = ParseNumber<int>(ValueOf(arguments, "number")).value_or(0)};
}

}  // namespace Quindle
