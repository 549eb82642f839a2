#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Quindle {

// A row of pokers.csv: how a kind of card gets its number, and the templates it is built from.
struct PokerConfig {
  bool number_available() const { return type == "number"; }  // dealt a card number
  bool random_available() const { return type == "suit"; }    // dealt a suit

  std::string type;
  std::string prefab;
  std::string background;
  std::string front;
  std::string collider;
};

// A row of extras.csv.
struct PokerExtraConfig {
  std::string prefab;  // empty for a type that has no object of its own
  std::string parent;  // "background", "front", or anything else for the card itself
};

// A row of modify_poker.csv: the face and back of a card that carries a certain attachment.
struct ModifyPoker {
  std::string front;
  std::string background;
};

// The four tables that turn the kind names of a level file into templates. They have no header
// line; a row with too few cells is skipped, and of two rows with one key the first holds. Reached
// through `PerWorld<CardTables>()`, which reads them once.
class CardTables {
 public:
  template <class Row>
  using Table = std::map<std::string, Row, std::less<>>;

  CardTables();
  CardTables(std::string_view pokers, std::string_view extras, std::string_view locks,
             std::string_view modify_pokers);

  // Null for a kind that is not listed.
  const PokerConfig* FindCard(std::string_view card_type) const;

  Table<PokerConfig> poker_configs;
  Table<PokerExtraConfig> poker_extra_configs;
  Table<std::string> lock_configs;  // the template of each lock item
  Table<ModifyPoker> modify_poker_fronts;
};

}  // namespace Quindle
