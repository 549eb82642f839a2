#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Lumbrix {
class JsonFields;
}

namespace Quindle {

// The base of every record that is about one booster.
struct BoosterClass {
  bool operator==(const BoosterClass&) const = default;

  std::string booster;
};

// An amount of one booster: a count, and minutes during which it is free. Rewards and prices are
// passed around as lists of these.
struct BoosterConfig : BoosterClass {
  BoosterConfig() = default;
  BoosterConfig(std::string booster, std::int64_t number, std::int64_t minute = 0)
      : BoosterClass{std::move(booster)}, number(number), minute(minute) {}

  void Bind(Lumbrix::JsonFields& fields);
  bool operator==(const BoosterConfig&) const = default;

  std::int64_t number = 0;
  std::int64_t minute = 0;
};

// A row of "booster_config.csv": what a new player has of a booster.
struct BoosterDetalConfig : BoosterConfig {
  int level = 0;
};

}  // namespace Quindle
