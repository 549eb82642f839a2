/*
 * Decides which wheel the hub shows, and keeps the stars and the count of free wheels played in
 * one group of the save document. StartWheel loads the chapter's tables, then tries a spin already
 * paid for, then the free wheel. BeginShow and EndShow bracket a show: the token holds the popup
 * stack and the hub's interface stays off until the last wheel reports false.
 */
#include "farm/wheel/my_wheel_helper.h"

#include <fmt/format.h>

#include "data/game_data_helper.h"
#include "data/sane_count.h"
#include "farm/boosters/my_const_helper.h"
#include "farm/wheel/paid_spins.h"
#include "farm/wheel/wheel_scene.h"
#include "flow/hub/chapter_scene.h"
#include "flow/my_stack_helper.h"
#include "framework/helpers/loader_helper.h"
#include "liveops/sales/my_sale_helper.h"
#include "server/synchronize_helper.h"

namespace Quindle {
namespace {

constexpr const char* kPlayWheels = "play_wheels";
constexpr const char* kNumber = "number";
constexpr const char* kPlayTimes = "play_times";
constexpr const char* kToken = "play_wheel";

// The count of wheels played selects the price: 10 stars while it is 0, and 20 from then on.
constexpr int kStarsForFirstWheel = 10;
constexpr int kStarsForLaterWheels = 20;

// The hub is not free until every wheel has been spun, so play never piles up this many.
constexpr int kMostStars = 5 * kStarsForLaterWheels;
constexpr int kDemoWheels = 4;
// All demo slices weigh the same, so none is favoured.
constexpr float kDemoWeight = 10;

struct WheelTables {
  std::vector<WheelConfig> normal_wheel_configs;
  std::vector<SuperWheelConfig> super_wheel_configs;
};

void LoadTables(const ChapterConfig& chapter) {
  const auto read = [&chapter](const char* name) {
    // A table that cannot be read counts as empty text, which leaves the chapter without those
    // wheels instead of keeping the previous chapter's.
    return LoaderHelper::TryGetText(chapter.room_bundles_thumbnails, name).value_or("");
  };
  PerWorld<WheelTables>() = {WheelConfig::Parse(read("wheel_config.csv")),
                             SuperWheelConfig::Parse(read("super_wheel_config.csv"))};
}

// The first gold wheel stands in for a product that the table has lost.
std::optional<SuperWheelConfig> GoldWheelOf(const std::string& product) {
  const std::vector<SuperWheelConfig>& wheels = PerWorld<WheelTables>().super_wheel_configs;
  // Needed before the fallback below, since front() of an empty vector is undefined.
  if (wheels.empty()) return std::nullopt;
  const auto found = std::ranges::find(wheels, product, &SuperWheelConfig::purchasing_id);
  return found == wheels.end() ? wheels.front() : *found;
}

int PlayTimes() {
  return SaneCount(GameDataHelper::Get().GetGroupValue(kPlayWheels, kPlayTimes).AsInt());
}

// The wheels' callbacks carry the token from one wheel to the next, so that it goes with the last.
MyStackHelper::Hold BeginShow() {
  if (const auto hub = ChapterScene::Find()) hub->UpdateChapterUI(false);
  return MyStackHelper::AppendStack(kToken);
}

// Undoes BeginShow. By now SpendStars has stored the price of a free wheel, so the upload comes
// after that change.
void EndShow(const MyStackHelper::Hold& token) {
  token.Release();
  SynchronizeHelper::Get().Upload(false);
  if (const auto hub = ChapterScene::Find()) hub->UpdateChapterUI(true);
}

// The prize has just been granted, so it is stored together with its price.
void SpendStars(int stars_left) {
  GameDataHelper& data = GameDataHelper::Get();
  // Raising this count also raises TotalNumber from 10 to 20 after the first wheel. That is why
  // stars_left is passed in, worked out when the wheel opened: 13 stars leave 3, whereas
  // subtracting the new price here would leave none.
  data.SetGroupValue(kPlayWheels, kPlayTimes, PlayTimes() + 1);
  data.SetGroupValue(kPlayWheels, kNumber, stars_left);
  data.Save();
  if (const auto hub = ChapterScene::Find()) hub->UpdateWheelUI();
}

bool StartPaidSpin() {
  const std::optional<PaidSpin> spin = PaidSpins::Next();
  const auto wheel = spin ? GoldWheelOf(spin->purchasing_id) : std::nullopt;
  // Nothing has been held or removed yet, so a spin without a wheel stays on record and StartWheel
  // can go on to the free one. BeginShow runs only once a wheel is certain.
  if (!wheel) return false;
  WheelScene::Open(*wheel, [token = BeginShow()](bool) { EndShow(token); })->StartPaidSpin(*spin);
  return true;
}

// Each wheel's callback opens the next number, and the one after wheel 4 runs the caller's
// callback instead. A gold wheel reports just once, with false, so the chain does not branch.
void StartDemoWheel(int number, Action callback) {
  if (number > kDemoWheels) return Call(callback);
  const TicketBoosterConfig prizes[] = {
      {MyConstHelper::kBoosterCoins, 10000}, {MyConstHelper::kBoosterFreePlay, 20},
      {MyConstHelper::kBoosterUndo, 20},     {MyConstHelper::kBoosterCoins, 400000},
      {MyConstHelper::kBoosterWild, 20},     {MyConstHelper::kBoosterMoreSteps, 20}};
  SuperWheelConfig wheel{fmt::format("kw_super_wheel_{}", number), {}};
  for (const auto& prize : prizes) wheel.wheel_configs.push_back({kDemoWeight, {prize}});
  WheelScene::Open(wheel, [number, callback](bool) { StartDemoWheel(number + 1, callback); });
}

}  // namespace

void MyWheelHelper::SetWheelNumber(int stars) {
  // Adds to the count, despite the name. The limit applies on reading: 95 stars and 10 more are
  // stored as 105 but read back as 100.
  GameDataHelper::Get().SetGroupValue(kPlayWheels, kNumber, CurrentNumber() + stars);
}

int MyWheelHelper::CurrentNumber() {
  return std::clamp(GameDataHelper::Get().GetGroupValue(kPlayWheels, kNumber).AsInt(), 0,
                    kMostStars);
}

int MyWheelHelper::TotalNumber() {
  return PlayTimes() <= 0 ? kStarsForFirstWheel : kStarsForLaterWheels;
}

bool MyWheelHelper::StartWheel(const ChapterConfig& chapter_config) {
  // The tables come first, because a paid spin finds its wheel in them.
  LoadTables(chapter_config);
  if (StartPaidSpin()) return true;
  if (!Available()) return false;

  // True means that the free wheel has ended, by its prize or by the close button, and spends the
  // stars. False follows once no gold wheel is left, and ends the show.
  DebugStartWheel([stars_left = CurrentNumber() - TotalNumber(), token = BeginShow()](
                      bool free_play) { free_play ? SpendStars(stars_left) : EndShow(token); });
  return true;
}

void MyWheelHelper::DebugStartWheel(WheelCallback callback) {
  // The empty product is what makes this wheel free.
  WheelScene::Open({"", PerWorld<WheelTables>().normal_wheel_configs}, std::move(callback));
}

std::optional<SuperWheelConfig> MyWheelHelper::SuperWheelConfig() {
  std::vector<std::string> products;
  for (const auto& wheel : PerWorld<WheelTables>().super_wheel_configs) {
    products.push_back(wheel.purchasing_id);
  }
  // Also covers a ladder that picks a product the table lacks, by way of the first wheel.
  return GoldWheelOf(MySaleHelper::RandomPurchasing(std::move(products)));
}

void MyWheelHelper::StartDemoWheels(Action callback) { StartDemoWheel(1, std::move(callback)); }

}  // namespace Quindle
