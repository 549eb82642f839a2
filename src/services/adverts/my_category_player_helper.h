#pragma once

namespace Quindle {

struct ChapterConfig;

enum class CategoryType {
  kNone,  // a new player
  kPaid,  // has bought something
  kFree,  // an established player who has not
};

// Sorts the player into a category, by "category_player.csv", and shows the advert between levels
// to those who have not paid.
class MyCategoryPlayerHelper {
 public:
  static CategoryType GetCategoryType();
  // For when the player leaves a won level.
  static void ShowInterstitialAd(const ChapterConfig& chapter_config);
};

}  // namespace Quindle
