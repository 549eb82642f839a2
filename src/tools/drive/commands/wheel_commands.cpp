// Holding a wheel to what it shows, wherever chance stops it.

#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "farm/boosters/booster_number_ui.h"
#include "farm/boosters/my_booster_helper.h"
#include "tools/drive/command.h"
#include "tools/drive/node_paths.h"
#include "tools/drive/screens.h"

namespace Drive {
namespace {

using namespace Quindle;
using Inventory = std::map<std::string, std::int64_t>;

// Lists the boosters the player has none of as well, so two inventories have the same keys and can
// be compared whole.
Inventory CurrentInventory() {
  Inventory inventory;
  for (const char* booster : MyConstHelper::kBoosters) {
    inventory[booster] = MyBoosterHelper::GetBoosterNumber(booster);
  }
  return inventory;
}

// Read off the screen, as the player would.
BoosterConfig PrizeUnderPointer(const Node& wheel) {
  const auto prizes = wheel.AllInChildren<BoosterNumberUI>();
  if (prizes.empty()) throw Failure("the wheel shows no prizes");
  // The prize highest in the world counts as the one under the pointer, however far the wheel has
  // turned.
  const Node& top = std::ranges::max(prizes, {}, [](const auto& prize) {
                      return prize->node().WorldPosition().y;
                    })->node();
  std::string digits = top.InChildren<Text>()->GetText();
  // Thousands separators must go, or stoll would stop at the comma and read "1,500" as 1.
  std::erase(digits, ',');
  for (const std::string booster : MyConstHelper::kBoosters) {
    const auto icon = PerWorld<Assets>().Get<Sprite>("icon_" + booster + ".png");
    if (top.InChildren<Image>()->GetSprite() == icon) return {booster, std::stoll(digits)};
  }
  throw Failure("the prize under the pointer is no booster");
}

void CollectWheel(Driver& driver, Arguments&) {
  const Ref<Node> wheel = FindNode("/**/wheel_bg");
  // Taken before the wheel pays, so that adding the prize gives what the player should own.
  Inventory promised = CurrentInventory();
  BoosterConfig prize;
  driver.RunWhile([&] {
    if (TopScreen().Name() == "booster_get_scene") return "";
    // Overwritten at each check until the prize screen is on top, so what remains is the last
    // reading before it opened.
    prize = PrizeUnderPointer(*wheel);
    return "the wheel has given no prize";
  });
  promised[prize.booster] += prize.number;

  driver.Settle();
  driver.Tap(CenterOf(FindNode("**/btn_green_long")));
  // Compares all boosters: with 3 owned and a prize of 5 there must be 8, and a change in any
  // other kind fails too.
  if (CurrentInventory() != promised) {
    throw Failure("the wheel did not pay " + std::to_string(prize.number) + " " + prize.booster);
  }
}
DRIVE_COMMAND(CollectWheel, "collect-wheel",
              ": collects a spinning wheel's prize; fails unless it is the one under the pointer");

}  // namespace
}  // namespace Drive
