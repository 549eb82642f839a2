/*
 * Puts payment before progress when it sorts the player, then uses the category to decide whether
 * a level's end brings an advert. The category is worked out afresh at each call.
 */
#include "services/adverts/my_category_player_helper.h"

#include "data/my_statistics_helper.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "liveops/moregames/my_moregame_helper.h"
#include "liveops/store/my_store_helper.h"
#include "services/adverts/google_ad_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// Past either of these, a player is no longer new. The table has no header.
struct NewPlayerLimits {
  NewPlayerLimits() {
    auto lines =
        StringExtension::Split(LoaderHelper::GetText("category_player.csv").value_or(""), '\n');
    // A missing or short table is padded with empty lines, so both indexes below exist.
    lines.resize(2);
    play_level_limit = StringExtension::ReadSplit32(lines[0], 1);
    play_daily_limit = StringExtension::ReadSplit32(lines[1], 1);
  }

  int play_level_limit = 0;
  int play_daily_limit = 0;
};

}  // namespace

CategoryType MyCategoryPlayerHelper::GetCategoryType() {
  if (MyStoreHelper::IsPaidPlayer()) return CategoryType::kPaid;
  const NewPlayerLimits& limits = PerWorld<NewPlayerLimits>();
  // Passing one limit is enough, and the comparison is strict: with a level limit of 10, level 11
  // is established, while level 10 is so only if the daily count is past its own limit.
  const bool established = limits.play_daily_limit < MyStatisticsHelper::PlayDailyNumber() ||
                           limits.play_level_limit < MySolitaireHelper::GetPlayLevel();
  return established ? CategoryType::kFree : CategoryType::kNone;
}

void MyCategoryPlayerHelper::ShowInterstitialAd(const ChapterConfig& chapter_config) {
  if (GetCategoryType() == CategoryType::kPaid || !chapter_config.interstitialAd_available) return;
  if (!GoogleAdHelper::Get().ShowInterstitialAd()) MyMoregameHelper::Show();
}

}  // namespace Quindle
