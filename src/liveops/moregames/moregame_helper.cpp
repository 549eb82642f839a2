/*
 * Loads the store links from a JSON table and hands them out by reference, as an empty list if
 * loading fails.
 */
#include "liveops/moregames/moregame_helper.h"

#include "framework/configs/json_config.h"
#include "framework/lumbrix.h"

namespace Quindle {
namespace {

using Links = OrderedMap<std::string>;

struct StoreGames {
  Links links = LoadJsonAs<Links>("google_play_games.json").value_or(Links());
};

}  // namespace

const Links& MoregameHelper::store_games() { return PerWorld<StoreGames>().links; }

}  // namespace Quindle
