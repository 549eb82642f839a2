// The records of a level's layout file. docs/levels.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lumbrix.h"

namespace Lumbrix {
class JsonFields;
}

namespace Quindle {

// The card kinds and attachments that the program itself asks the tables for.
inline constexpr char kNormalCard[] = "normal";
inline constexpr char kWildCard[] = "wild";
inline constexpr char kJackpotCard[] = "jackpot";
inline constexpr char kLadybugExtra[] = "laybug";
inline constexpr char kCoinExtra[] = "coin";
inline constexpr char kRopeExtra[] = "rope";

// One attachment of a card.
struct ExtraConfig {
  void Bind(JsonFields& fields);

  std::string identifier;  // links it to the cards and attachments with the same tag
  std::string type;        // a key of extras.csv
  int number = 0;          // its starting count or amount
  int total = 0;           // what a countdown starts again from
};

// One card: its kind, its value and its place on the board.
struct CardConfig {
  void Bind(JsonFields& fields);
  // An ordinary card that carries nothing.
  bool normal_poker() const { return extras.empty() && card_type == kNormalCard; }

  int board_group = 0;
  std::string identifier;
  std::string card_type;  // a key of pokers.csv
  Vec3 position{0};
  float angle = 0;
  int number = 0;             // 0 leaves it to the deal
  std::string number_string;  // what the deal gives it
  int sorting_order = 0;
  bool front = false;   // face up
  std::string content;  // the tag by which a tutorial finds it
  std::vector<ExtraConfig> extras;
};

// An upright rectangle of the board.
struct ViewConfig {
  void Bind(JsonFields& fields);
  // A point on an edge is outside.
  bool Contains(Vec2 point) const;

  Vec2 position{0};  // the centre
  float width = 0;
  float height = 0;
};

// One thing that a board lock asks for.
struct LockItemConfig {
  static constexpr char kNumber[] = "number";  // a rank, 1..13
  static constexpr char kSuit[] = "suit";      // a suit counted from 0
  static constexpr char kColor[] = "color";    // 0 is black, 1 is red

  void Bind(JsonFields& fields);

  std::string type;  // a key of locks.csv
  int number = 0;
};

// A cloud that covers part of the board until each of its items has been matched by a played card.
struct LockConfig {
  void Bind(JsonFields& fields);

  int board_group = 0;
  Vec2 position{0};
  std::vector<LockItemConfig> locks;
  ViewConfig back;   // the cards in here are locked
  ViewConfig front;  // the cards in here are dealt what the items ask for
  std::string content;
};

// A level's layout.
struct LevelConfig {
  // Absent, with a warning in the log that names `file_name`, when the level cannot be played.
  static std::optional<LevelConfig> Get(std::string_view content, std::string_view file_name);
  // The same, with the reason put into `problem`.
  static std::optional<LevelConfig> Read(std::string_view content, std::string& problem);

  void Bind(JsonFields& fields);
  // Whether the card tables know every kind of card, attachment and lock item in it.
  bool IsSupportVersion() const;
  LevelConfig Clone() const { return *this; }

  std::vector<CardConfig> cards;  // the bottom card first
  std::vector<LockConfig> locks;
  std::vector<std::string> hands;  // the number strings of the draw pile, the first drawn first
};

}  // namespace Quindle
