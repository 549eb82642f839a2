/*
 * Maps a booster amount to the JSON fields "booster", "number" and "minute".
 */
#include "farm/boosters/booster_config.h"

#include "framework/json/json_record.h"

namespace Quindle {

void BoosterConfig::Bind(Lumbrix::JsonFields& fields) {
  fields("booster", booster)("number", number)("minute", minute);
}

}  // namespace Quindle
