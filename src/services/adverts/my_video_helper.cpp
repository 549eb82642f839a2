/*
 * Decides whether a placement may offer a rewarded video and books the ones that were watched. A
 * question of availability checks the total limit and the loaded video first, then the placement's
 * own row, in the column for the player's category. Every video goes through Show, which wraps the
 * caller's callback and raises the counters before the caller hears the outcome; the next question
 * reads those daily counters.
 */
#include "services/adverts/my_video_helper.h"

#include "data/my_daily_statistics_helper.h"
#include "data/my_statistics_helper.h"
#include "framework/configs/csv_table.h"
#include "services/adverts/google_ad_helper.h"
#include "services/adverts/my_category_player_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// A counter, and the row of the table that limits it.
struct Placement {
  const char* counter;
  size_t row;
};
// The numbers are positions among the loaded rows, so the table must keep this order; a moved row
// would give a placement the limits of another.
constexpr Placement kTotal{"watch_video", 0};
constexpr Placement kHarvest{"harvst_watch_video", 1};
constexpr Placement kPlayTicket{"play_ticket_watch_video", 2};
constexpr Placement kGameOver{"game_over_watch_video", 3};
constexpr Placement kWheel{"wheel_watch_video", 4};
constexpr const char* kStoreCounter = "store_watch_video";

enum Column { kFreeLimit = 1, kPaidLimit, kNewPlayerLimit, kLowestLevel };

constexpr double kSecondsBetweenStoreVideos = 20;

struct Videos {
  std::vector<CsvRow> limits = CsvTable::Load("video_limit_config.csv");
  // Starts at minus 20 so that the first store video is not held back: at a RealNow of 0.5 the
  // difference is 20.5, already past the 20.
  double watch_video_realtime = -kSecondsBetweenStoreVideos;
};

Column LimitColumn(CategoryType category) {
  switch (category) {
    case CategoryType::kFree:
      return kFreeLimit;
    case CategoryType::kPaid:
      return kPaidLimit;
    default:
      return kNewPlayerLimit;
  }
}

// A placement without a row is never offered.
bool IsWithinLimits(const Placement& placement) {
  const std::vector<CsvRow>& limits = PerWorld<Videos>().limits;
  if (placement.row >= limits.size()) return false;
  const CsvRow& row = limits[placement.row];
  // The level bound is inclusive and the count is strict: with a limit of 3, a video is still
  // offered after two and no longer after three.
  return MySolitaireHelper::GetPlayLevel() >= row.Int(kLowestLevel) &&
         MyDailyStatisticsHelper::GetNumber(placement.counter) <
             row.Int(LimitColumn(MyCategoryPlayerHelper::GetCategoryType()));
}

void Show(const char* placement, MyVideoHelper::Callback callback) {
  // The closure keeps the pointer `placement` and not a copy of its text, so the string must
  // outlive the video, as the constants above do.
  GoogleAdHelper::Get().ShowVideoAd([placement, callback = std::move(callback)](bool completed) {
    if (completed) {
      // Raising the total too makes a video from one placement use up the allowance that all of
      // them share in row 0.
      for (const char* counter : {kTotal.counter, placement}) {
        MyStatisticsHelper::AppendNumber(counter);
        MyDailyStatisticsHelper::AppendNumber(counter);
      }
    }
    Call(callback, completed);
  });
}

}  // namespace

bool MyVideoHelper::TotalAvailable() {
  return IsWithinLimits(kTotal) && GoogleAdHelper::Get().IsVideoReady();
}

bool MyVideoHelper::StoreVideoAvailable() {
  // The store has no row of its own; the total limit and this pause are what hold it back.
  return TotalAvailable() &&
         Time::RealNow() - PerWorld<Videos>().watch_video_realtime > kSecondsBetweenStoreVideos;
}

bool MyVideoHelper::HarvstAvailable() { return TotalAvailable() && IsWithinLimits(kHarvest); }
bool MyVideoHelper::PlayTicketAvailable() {
  return TotalAvailable() && IsWithinLimits(kPlayTicket);
}
bool MyVideoHelper::GameOverAvailable() { return TotalAvailable() && IsWithinLimits(kGameOver); }
bool MyVideoHelper::WheelAvailable() { return TotalAvailable() && IsWithinLimits(kWheel); }

void MyVideoHelper::ShowStoreVideo(Callback callback) {
  Show(kStoreCounter, [callback = std::move(callback)](bool completed) {
    // Set before the caller hears, so a callback that asks again at once finds the pause already
    // running.
    if (completed) PerWorld<Videos>().watch_video_realtime = Time::RealNow();
    Call(callback, completed);
  });
}

void MyVideoHelper::ShowHarvstVideo(Callback callback) {
  Show(kHarvest.counter, std::move(callback));
}
void MyVideoHelper::ShowPlayTicketVideo(Callback callback) {
  Show(kPlayTicket.counter, std::move(callback));
}
void MyVideoHelper::ShowGameOverVideo(Callback callback) {
  Show(kGameOver.counter, std::move(callback));
}
void MyVideoHelper::ShowWheelVideo(Callback callback) { Show(kWheel.counter, std::move(callback)); }

}  // namespace Quindle
