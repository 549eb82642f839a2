/*
 * Reads rows of the chapter table and answers whether a chapter can be played here. `FromRow`
 * binds the plain fields first, then bounds the figures and derives the rest from them and from
 * the row's position, so a config filled through `Bind` alone has no bundle names, run coins or
 * availability flags.
 */
#include "solitaire/configs/chapter_config.h"

#include "data/sane_count.h"
#include "data/version.h"
#include "framework/extensions/number_text.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/loader_helper.h"
#include "platform/device.h"

namespace Quindle {

// Positions in the table, from 0.
constexpr int kFirstChapterWithBets = 1;
constexpr int kFirstChapterWithAdverts = 7;

// Lists are made of all of a chapter's levels and their bundles.
constexpr int kLastLevel = 10'000;

ChapterConfig ChapterConfig::FromRow(const JsonValue& row, int dex) {
  ChapterConfig chapter = FromJson<ChapterConfig>(row);
  // "100#x#50" gives 100 and 50: a cell that is no number is dropped, and the later ones move up a
  // place.
  for (const auto& cell : StringExtension::Split(row["play_coins"].ToText().value_or(""), '#')) {
    if (const auto coins = ParseNumber<int>(cell)) chapter.play_coins.push_back(SaneCount(*coins));
  }
  for (int* figure : {&chapter.star_number, &chapter.level_tickets, &chapter.level_wild,
                      &chapter.level_hand, &chapter.level_undo, &chapter.harvst_coins}) {
    *figure = SaneCount(*figure);
  }
  chapter.level_start = std::clamp(chapter.level_start, 0, kLastLevel);
  chapter.level_end = std::clamp(chapter.level_end, 0, kLastLevel);
  chapter.room_bundles_details = {chapter.identifier + "_details.assetbundle"};
  chapter.room_bundles_thumbnails = {chapter.identifier + "_thumbnails.assetbundle"};
  chapter.chapter_dex = dex;
  // Positions count from 0, so the first chapter has no bets and adverts begin with the eighth.
  chapter.play_bet_available = dex >= kFirstChapterWithBets;
  chapter.interstitialAd_available = dex >= kFirstChapterWithAdverts;
  return chapter;
}

void ChapterConfig::Bind(JsonFields& fields) {
  MultiLanguage::Bind(fields);
  fields("identifier", identifier)("level_start", level_start)("level_end", level_end);
  fields("star_number", star_number)("level_tickets", level_tickets)("level_wild", level_wild);
  fields("level_hand", level_hand)("level_undo", level_undo)("streak_coins", streak_coins);
  fields("harvst_coins", harvst_coins);
}

bool ChapterConfig::VersionAvailable() const {
  return version.empty() ||
         Version::Parse(version) <= Version::Parse(GetHost().device().app_version);
}

bool ChapterConfig::AssetAvailable() const {
  // The thumbnails are not asked for, and a config that lists no detail bundles passes.
  return std::ranges::all_of(room_bundles_details, &LoaderHelper::IsOnDevice);
}

void ChapterData::Bind(JsonFields& fields) {
  // These names are the keys in the save; renaming one loses the progress stored under it.
  fields("chapter", chapter)("play_stars", play_stars)("reward", reward)("play_level", play_level);
}

}  // namespace Quindle
