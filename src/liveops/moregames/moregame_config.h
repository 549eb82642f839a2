#pragma once

#include <algorithm>
#include <string>
#include <string_view>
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

// A game's texts in one language besides English.
struct MoregameTexts {
  void Bind(JsonFields& fields) {
    fields("language", language)("game_title", game_title)("game_description", game_description);
  }

  std::string language;  // as in the names of text tables: "ChineseSimplified"
  std::string game_title;
  std::string game_description;
};

// What the interstitial shows of a game. It comes from the game's bundle, as its two pictures do.
// Its own texts are English.
struct MoregameConfig {
  static constexpr std::string_view kOwnLanguage = "English";

  void Bind(JsonFields& fields) {
    fields("identifier", identifier)("game_link", game_link)("game_icon", game_icon);
    fields("game_feature", game_feature)("game_title", game_title);
    fields("game_description", game_description)("weights", weights);
    fields("translations", translations);
  }

  // Puts its texts in that language in place of the English ones. A game that cannot speak to the
  // player in the player's language is not promoted, so without them this is false.
  bool Translate(std::string_view language) {
    if (language == kOwnLanguage) return true;
    const auto found = std::ranges::find(translations, language, &MoregameTexts::language);
    if (found == translations.end()) return false;
    game_title = found->game_title;
    game_description = found->game_description;
    return true;
  }

  std::string identifier;
  std::string game_link;
  std::string game_icon;
  std::string game_feature;
  std::string game_title;
  std::string game_description;
  int weights = 0;
  std::vector<MoregameTexts> translations;
};

}  // namespace Quindle
