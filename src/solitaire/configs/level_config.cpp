/*
 * Maps a level file onto the records and decides whether it can be used. `Get` logs what `Read`
 * reports; `Read` parses the JSON into the records, whose `Bind` functions name the fields, then
 * has `FindLevelProblem` test the values. `IsSupportVersion` is a separate question that loading
 * does not ask, so a caller has to put it itself.
 */
#include "solitaire/configs/level_config.h"

#include "engine/core/log.h"
#include "framework/json/json_record.h"
#include "solitaire/configs/level_check.h"
#include "solitaire/deck/card_tables.h"

namespace Quindle {

void ExtraConfig::Bind(JsonFields& fields) {
  fields("identifier", identifier)("type", type)("number", number)("total", total);
}

void CardConfig::Bind(JsonFields& fields) {
  fields("board_group", board_group)("identifier", identifier)("card_type", card_type);
  fields("position", position)("angle", angle)("number", number)("number_string", number_string);
  fields("sorting_order", sorting_order)("front", front)("content", content)("extras", extras);
}

void ViewConfig::Bind(JsonFields& fields) {
  fields("position", position)("width", width)("height", height);
}

bool ViewConfig::Contains(Vec2 point) const {
  const Vec2 distance = glm::abs(point - position);
  // With the centre at x 1 and a width of 4, the inside runs from -1 to 3, both ends left out. A
  // width or height of 0 contains nothing.
  return distance.x < width / 2 && distance.y < height / 2;
}

void LockItemConfig::Bind(JsonFields& fields) { fields("type", type)("number", number); }

void LockConfig::Bind(JsonFields& fields) {
  fields("board_group", board_group)("position", position)("locks", locks);
  fields("back", back)("front", front)("content", content);
}

void LevelConfig::Bind(JsonFields& fields) {
  fields("cards", cards)("locks", locks)("hands", hands);
}

std::optional<LevelConfig> LevelConfig::Get(std::string_view content, std::string_view file_name) {
  std::string problem;
  std::optional<LevelConfig> level = Read(content, problem);
  if (!level) LogWarning(fmt::format("{}: {}", file_name, problem));
  return level;
}

std::optional<LevelConfig> LevelConfig::Read(std::string_view content, std::string& problem) {
  std::string fault;
  std::optional<LevelConfig> level = ParseJson<LevelConfig>(content, &fault);
  // Written on success too, as an empty text that replaces whatever the caller passed in; that
  // emptiness decides whether the level is returned.
  problem = level ? FindLevelProblem(*level).value_or("") : "the level is not JSON: " + fault;
  return problem.empty() ? level : std::nullopt;
}

bool LevelConfig::IsSupportVersion() const {
  const CardTables& tables = PerWorld<CardTables>();
  // The draw pile is not looked at, as its entries are number strings and name no kind.
  for (const CardConfig& card : cards) {
    if (!tables.poker_configs.contains(card.card_type)) return false;
    for (const ExtraConfig& extra : card.extras) {
      if (!tables.poker_extra_configs.contains(extra.type)) return false;
    }
  }
  for (const LockConfig& lock : locks) {
    for (const LockItemConfig& item : lock.locks) {
      if (!tables.lock_configs.contains(item.type)) return false;
    }
  }
  return true;
}

}  // namespace Quindle
