#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "farm/boosters/ticket_booster_config.h"
#include "framework/lumbrix.h"

namespace Quindle {

// One thing to buy in an offer.
struct SaleGroupItemConfig {
  std::string purchasing_id;
  std::vector<TicketBoosterConfig> boosters;
};

// One offer: a page of the sale popup, with at least one item.
struct SaleGroupConfig {
  // The first item's product, whose price is the group's place on the price ladder.
  const std::string& purchasing_id() const { return sale_configs.front().purchasing_id; }
  float MinPrice() const;
  // How much more the offer gives, for a chapter whose levels cost `level_tickets`.
  std::string SalingText(int level_tickets) const;

  // Entries such as "1000=50%", separated by '#'. The last one serves every other level price.
  std::string saling_content;
  std::string identifier;
  std::string template_name;
  // Less than 1: until the type's `expired_date`.
  int duration_minute = 0;
  std::vector<SaleGroupItemConfig> sale_configs;
  // The end of a running offer. It comes from the save, not from the table.
  DateTime expired_time;
};

// One table of offers. Its first line holds the type's own values, each after a label, and the
// second is a header. From there on a line with an identifier opens a group, and each line directly
// below it without one adds an item.
struct SaleTypeConfig {
  static SaleTypeConfig Parse(std::string_view table);

  // Whether today lies between the two dates.
  bool Available() const;

  int start_level = 0;
  // From one start to the earliest next one.
  int duration_days = 0;
  DateTime start_date = DateTime::MinValue();
  DateTime expired_date = DateTime::MaxValue();
  std::vector<SaleGroupConfig> sale_group_configs;
};

}  // namespace Quindle
