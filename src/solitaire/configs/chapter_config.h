#pragma once

#include <string>
#include <vector>

#include "data/multi_language.h"

namespace Quindle {

// One row of the chapter table: its levels, prices and coin tables. `multi_language()` is its name.
struct ChapterConfig : MultiLanguage {
  // The chapter at position `dex` of the table.
  static ChapterConfig FromRow(const JsonValue& row, int dex);

  // The fields that the table holds as they are.
  void Bind(JsonFields& fields);
  // Whether this version of the app may play it.
  bool VersionAvailable() const;
  // Whether its scenery is on the device.
  bool AssetAvailable() const;

  std::vector<std::string> room_bundles_details;
  std::vector<std::string> room_bundles_thumbnails;
  int chapter_dex = 0;
  std::string identifier;
  int level_start = 0;
  int level_end = 0;    // included
  int star_number = 0;  // the stars that complete it
  bool play_bet_available = false;
  bool interstitialAd_available = false;
  // Prices in coins, for each unit of bet. The entry price also scales the chapter's rewards.
  int level_tickets = 0;
  int level_wild = 0;
  int level_hand = 0;
  int level_undo = 0;
  float streak_coins = 0;       // a streak's coin reward, as a share of the entry price
  std::vector<int> play_coins;  // what the first, second and later cards of a run pay
  int harvst_coins = 0;
  std::string version;  // the lowest app version that may play it; empty for any
};

// The saved progress of one chapter.
struct ChapterData {
  void Bind(JsonFields& fields);

  std::string chapter;
  int play_stars = 0;
  int play_level = 0;   // levels started in it
  bool reward = false;  // its reward has been taken
};

}  // namespace Quindle
