/*
 * Ties the switches of a start file to their JSON names; members such as `play_level` are not
 * bound, so code must set them.
 */
#include "solitaire/configs/solitaire_start.h"

#include "framework/json/json_record.h"

namespace Quindle {

void SolitaireStart::Bind(JsonFields& fields) {
  fields("forcibly_tutorial_level", forcibly_tutorial_level);
  fields("step_more_available", step_more_available)("wild_available", wild_available);
  fields("setting_available", setting_available)("streak_available", streak_available);
  fields("undo_available", undo_available)("undo_tutorial", undo_tutorial);
}

}  // namespace Quindle
