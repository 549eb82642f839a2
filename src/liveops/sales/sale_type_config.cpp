/*
 * Turns the text of a sale table into a type with its offers, and works out an offer's price, its
 * label and whether the type's dates include today. Parse reads the first line itself and passes
 * all lines to ParseGroups, where the order of lines and the blank ones between them decide which
 * items belong together.
 */
#include "liveops/sales/sale_type_config.h"

#include "data/my_csv_helper.h"
#include "framework/configs/csv_table.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/my_system_helper.h"
#include "framework/json/json_value.h"
#include "services/purchases/orvel_purchasing_helper.h"

namespace Quindle {
namespace {

using StringExtension::Split;

// The values stand in the odd columns, since a label precedes each of them.
enum TypeColumn { kStartLevel = 1, kDurationDays = 3, kStartDate = 5, kExpiredDate = 7 };
enum GroupColumn { kIdentifier, kTemplate, kMinutes, kSalingContent, kProduct, kFirstBooster };
constexpr std::size_t kFirstGroupLine = 2;

std::vector<SaleGroupConfig> ParseGroups(const std::vector<std::string>& lines) {
  std::vector<SaleGroupConfig> groups;
  bool in_group = false;
  for (std::size_t line = kFirstGroupLine; line < lines.size(); ++line) {
    const CsvRow row(lines[line]);
    if (StringExtension::Trim(row.Line()).empty()) {
      in_group = false;
      continue;
    }
    // std::exchange runs first and sets the flag on each line that is not blank. The first such
    // line after a gap opens a group even without an identifier, so `groups.back()` below always
    // exists. Lines in a row with the identifiers "x", none and "y" give x two items and y one.
    if (!std::exchange(in_group, true) || !row.Text(kIdentifier).empty()) {
      groups.push_back({.saling_content = row.Text(kSalingContent),
                        .identifier = row.Text(kIdentifier),
                        .template_name = row.Text(kTemplate),
                        .duration_minute = row.Int(kMinutes)});
    }
    // The line that opens a group also holds its first item, which is what lets purchasing_id()
    // call front().
    groups.back().sale_configs.push_back(
        {row.Text(kProduct), MyCSVHelper::TicketBoosterConfigs(row.Line(), kFirstBooster)});
  }
  return groups;
}

}  // namespace

float SaleGroupConfig::MinPrice() const {
  return OrvelPurchasingHelper::Get().GetPrice(purchasing_id());
}

std::string SaleGroupConfig::SalingText(int level_tickets) const {
  const std::vector<std::string> entries = Split(saling_content, '#');
  // The "=" is part of the prefix so that 100 does not match "1000=50%".
  const std::string prefix = std::to_string(level_tickets) + "=";
  const auto own = std::ranges::find_if(
      entries, [&prefix](const std::string& entry) { return entry.starts_with(prefix); });
  return Split(own == entries.end() ? entries.back() : *own, '=').back();
}

SaleTypeConfig SaleTypeConfig::Parse(std::string_view table) {
  const std::vector<std::string> lines = Split(table, '\n');
  // Relies on Split giving at least one element even for the empty text that MySaleHelper passes
  // for a missing table.
  const CsvRow type(lines.front());
  // A date that cannot be read leaves that end of the period open.
  const auto date = [&type](int column) { return JsonValue(type.Text(column)).AsDateTime(); };
  return {.start_level = type.Int(kStartLevel),
          .duration_days = type.Int(kDurationDays),
          .start_date = date(kStartDate).value_or(DateTime::MinValue()),
          .expired_date = date(kExpiredDate).value_or(DateTime::MaxValue()),
          .sale_group_configs = ParseGroups(lines)};
}

bool SaleTypeConfig::Available() const {
  const DateTime now = MySystemHelper::Now();
  // Both ends count as inside the period.
  return start_date <= now && now <= expired_date;
}

}  // namespace Quindle
