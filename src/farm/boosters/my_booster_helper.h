#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "farm/boosters/booster_config.h"
#include "farm/boosters/my_const_helper.h"
#include "framework/lumbrix.h"

namespace Quindle {

class GameDataHelper;

// The inventory: how much the player has of each booster, and until when it is free. It lives in
// the save document, and each change is stored by the end of the frame in which it is made. A
// booster that was never written has what "booster_config.csv" gives a new player.
class MyBoosterHelper {
 public:
  // Whether "booster_config.csv" lists it.
  static bool IsKnown(std::string_view booster);

  static std::int64_t GetBoosterNumber(std::string_view booster);
  static std::int64_t GetBoosterNumber(const GameDataHelper& document, std::string_view booster);

  // Zero when it is not free. The first question starts a new player's free period.
  static TimeSpan GetBoosterRemainTime(std::string_view booster);
  static bool IsFreeing(std::string_view booster);

  // Free now, or enough of it.
  static bool HasBooster(std::string_view booster, std::int64_t number);
  static bool HasBooster(const std::vector<BoosterConfig>& boosters);

  // False, and no change, when there is too little. Nothing is spent while it is free.
  static bool UseBooster(std::string_view booster, std::int64_t number);
  // The same without telling the listeners.
  static bool UseBoosterSilence(std::string_view booster, std::int64_t number);

  // Grants. A count stops at 0, and minutes extend a free period that is still running.
  static void RecordBooster(std::string_view booster, std::int64_t number, std::int64_t minutes,
                            bool notify);
  static void RecordBooster(const BoosterConfig& booster, bool notify);
  static void RecordBoosters(const std::vector<BoosterConfig>& boosters, bool notify);

  // Sets the count without telling the listeners.
  static void SetBooser(std::string_view booster, std::int64_t count);
  // Back to what a new player has.
  static void ClearBooster(std::string_view booster);
  // Leaves nothing of any configured booster, and tells the listeners.
  static void ClearBoosters();

  // The listener goes when its owner does; its group is the owner's InstanceId.
  static void AddBoosterListener(std::string_view booster, const Object* owner, Action action);
  static void AddBoosterListener(std::string_view booster, std::int64_t group, Action action);
  static void RemoveBoosterListener(std::int64_t group);
  // Calls those who were listening to the booster when the call began.
  static void BoosterInvoke(std::string_view booster);
};

}  // namespace Quindle
