#pragma once

#include <string>
#include <vector>

#include "framework/json/json_record.h"
#include "framework/lumbrix.h"

namespace Quindle {

// One entry of the catalogue of promoted games.
struct DeveloperPackage {
  void Bind(JsonFields& fields) {
    fields("identifier", identifier)("hash_code", hash_code);
    fields("asset_bundle", asset_bundle)("weights", weights);
  }

  std::string identifier;    // the game's package name
  std::string hash_code;     // the version of its bundle
  std::string asset_bundle;  // the bundle's file name
  int weights = 0;
};

// The catalogue: "developer_games.txt".
struct DeveloperPackages {
  void Bind(JsonFields& fields) { fields("packages", packages); }

  std::vector<DeveloperPackage> packages;
};

// What the interstitial shows of a game. It comes from the game's bundle, as its two pictures do.
struct MoregameConfig {
  void Bind(JsonFields& fields) {
    fields("identifier", identifier)("game_link", game_link)("game_icon", game_icon);
    fields("game_feature", game_feature)("game_title", game_title);
    fields("game_description", game_description)("weights", weights);
  }

  std::string identifier;
  std::string game_link;
  std::string game_icon;
  std::string game_feature;
  std::string game_title;
  std::string game_description;
  int weights = 0;
};

}  // namespace Quindle
