/*
 * Loads the four card tables from CSV text into maps keyed by the first cell of each row. The
 * default constructor reads the assets, lets the other constructor fill the maps, and then drops
 * the rows whose templates cannot be located. Tables built straight from text skip that last step.
 */
#include "solitaire/deck/card_tables.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "framework/extensions/string_extension.h"
#include "framework/lumbrix.h"

namespace Quindle {
namespace {

using Cells = std::vector<std::string>;

// A missing table reads as empty text, which leaves its map empty rather than failing.
std::string TableText(std::string_view file_name) {
  const auto asset = PerWorld<Assets>().Get<TextAsset>(file_name);
  return asset ? asset->text : "";
}

// The rows that have at least that many cells, trimmed.
std::vector<Cells> Rows(std::string_view text, size_t cell_count) {
  std::vector<Cells> rows;
  for (const std::string& line : StringExtension::Split(text, '\n')) {
    Cells cells = StringExtension::Split(line, ',');
    // Blank lines fall out here too. Cells beyond the count are kept but not used by the tables.
    if (cells.size() < cell_count) continue;
    for (std::string& cell : cells) cell = std::string(StringExtension::Trim(cell));
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Asks only whether each name can be located; no template is instantiated for the check.
bool AreTemplates(std::initializer_list<std::string_view> names) {
  return std::ranges::all_of(names, [](std::string_view name) {
    return PerWorld<Assets>().Locate(Assets::FullName<Template>(name)).has_value();
  });
}

}  // namespace

CardTables::CardTables()
    : CardTables(TableText("pokers.csv"), TableText("extras.csv"), TableText("locks.csv"),
                 TableText("modify_poker.csv")) {
  // A downloaded table may name templates that only a later version has. Without their rows, the
  // levels that need them are refused instead of breaking in the deal.
  std::erase_if(poker_configs, [](const auto& row) {
    const PokerConfig& kind = row.second;
    return !AreTemplates({kind.prefab, kind.background, kind.front, kind.collider});
  });
  // An extra with an empty prefab is a valid row, for a type without an object, and must not be
  // looked up as a template.
  std::erase_if(poker_extra_configs, [](const auto& row) {
    return !row.second.prefab.empty() && !AreTemplates({row.second.prefab});
  });
  std::erase_if(modify_poker_fronts, [](const auto& row) {
    return !AreTemplates({row.second.front, row.second.background});
  });
  std::erase_if(lock_configs, [](const auto& row) { return !AreTemplates({row.second}); });
}

CardTables::CardTables(std::string_view pokers, std::string_view extras, std::string_view locks,
                       std::string_view modify_pokers) {
  for (const Cells& row : Rows(pokers, 6)) {
    // The cells after the key follow the member order of PokerConfig: type, prefab, background,
    // front, collider. Reordering the members would shift the columns without an error.
    poker_configs.insert({row[0], {row[1], row[2], row[3], row[4], row[5]}});
  }
  for (const Cells& row : Rows(extras, 3)) poker_extra_configs.insert({row[0], {row[1], row[2]}});
  for (const Cells& row : Rows(locks, 2)) lock_configs.insert({row[0], row[1]});
  for (const Cells& row : Rows(modify_pokers, 3)) {
    modify_poker_fronts.insert({row[0], {row[1], row[2]}});
  }
}

const PokerConfig* CardTables::FindCard(std::string_view card_type) const {
  const auto row = poker_configs.find(card_type);
  return row == poker_configs.end() ? nullptr : &row->second;
}

}  // namespace Quindle
