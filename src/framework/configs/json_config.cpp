/*
 * Parses a text asset as JSON, keeping a missing asset, which callers can replace with a default,
 * apart from a malformed one, which throws.
 */
#include "framework/configs/json_config.h"

#include <stdexcept>

#include "framework/helpers/loader_helper.h"

namespace Lumbrix {

std::optional<JsonValue> LoadJson(std::string_view file_name) {
  const std::optional<std::string> text = LoaderHelper::GetText(file_name);
  if (!text) return std::nullopt;
  std::optional<JsonValue> json = JsonValue::Parse(*text);
  if (!json) throw std::runtime_error(std::string(file_name) + " is not valid JSON");
  return json;
}

}  // namespace Lumbrix
