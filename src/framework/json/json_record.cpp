#include "framework/json/json_record.h"

#include <fmt/format.h>

#include "framework/extensions/number_text.h"

namespace Lumbrix::JsonDetail {

bool ToFlag(const JsonValue& json) {
  return ParseBool(json.AsText().value_or("")).value_or(json.ToNumber() != 0);
}

double Widen(float number) { return ParseNumber<double>(fmt::to_string(number)).value_or(number); }

}  // namespace Lumbrix::JsonDetail
