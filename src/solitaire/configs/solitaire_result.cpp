/*
 * Ties the members of a level's result to their JSON names; `window_closed` and
 * `level_completed_prefab` are not bound, so they are neither read nor written with the rest.
 */
#include "solitaire/configs/solitaire_result.h"

#include "framework/json/json_record.h"

namespace Quindle {

void SolitaireResult::Bind(Lumbrix::JsonFields& fields) {
  fields("player_quit", player_quit)("remain_hand", remain_hand)("level_hand", level_hand);
  fields("level_completed", level_completed)("level_star", level_star)("total_score", total_score);
  fields("booster_coins", booster_coins)("booster_slot", booster_slot);
  fields("level_tickets", level_tickets)("streak_number", streak_number);
  fields("streak_numbers", streak_numbers)("play_boosters", play_boosters);
}

}  // namespace Quindle
