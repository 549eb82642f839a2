/*
 * Both kinds of advert are one component here, told apart by a flag. Loading waits a moment and
 * then reports success or failure. Showing uses up the loaded state and either opens a sheet with
 * a countdown or, with a scripted viewer, ends on the next frame. On the sheet the countdown gives
 * the reward and the sheet's answer reports the closing, so the two arrive separately.
 */
#include "services/stand_ins/stand_in_adverts.h"

#include <cmath>

#include "engine/ui/image.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"
#include "platform/http_client.h"
#include "services/stand_ins/system_sheet.h"

namespace Quindle {
namespace {

constexpr float kLoadSeconds = 0.2f;
constexpr float kVideoSeconds = 5;
constexpr float kInterstitialSeconds = 3;

class StandInAdvert final : public Advert {
 public:
  static Ref<Advert> Create(const std::string& unit_id, bool rewarded) {
    const Ref<StandInAdvert> advert = Node::Create(unit_id)->Add<StandInAdvert>();
    advert->rewarded = rewarded;
    return advert;
  }

  void Load() override { StartRoutine(Fetch()); }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    // Clearing the flag makes a second call do nothing until another load has succeeded.
    if (std::exchange(loaded, false)) StartRoutine(Play());
  }

 private:
  Routine Fetch();
  Routine Play();
  Routine CountDown(Ref<SystemSheet> sheet);

  bool rewarded = false;
  bool loaded = false;
};

Routine StandInAdvert::Fetch() {
  co_await RealSeconds(kLoadSeconds);
  // Checked after the wait, so going offline while loading counts as a failure.
  loaded = PerWorld<StandInAdverts>().available && !GetHost().http().IsOffline();
  if (loaded) {
    on_loaded.Invoke();
  } else {
    on_failed_to_load.Invoke("there is no advert to show");
  }
}

Routine StandInAdvert::Play() {
  using enum StandInAdverts::Viewer;
  const StandInAdverts::Viewer viewer = PerWorld<StandInAdverts>().viewer;
  if (viewer == kPlayer) {
    const auto sheet = SystemSheet::Open("advert_sheet",
                                         Guard([this](const std::string&) { on_closed.Invoke(); }));
    sheet->StartRoutine(CountDown(sheet));
    co_return;
  }
  co_await NextFrame();
  // The reward comes before the closing, so whoever acts on the closing already knows of it.
  if (rewarded && viewer == kWatchesToTheEnd) on_rewarded.Invoke();
  on_closed.Invoke();
}

// Runs on the sheet, and so ends when that is closed.
Routine StandInAdvert::CountDown(Ref<SystemSheet> sheet) {
  Node& root = sheet->node();
  const float seconds = rewarded ? kVideoSeconds : kInterstitialSeconds;
  // Unscaled time keeps the countdown running while the game's own time is stopped.
  for (float left = seconds; left > 0; left -= Time::UnscaledDelta()) {
    const char* key = rewarded ? "stand_in_advert_reward_in" : "stand_in_advert_ends_in";
    // Rounded up, so 4.2 seconds left reads as 5, and 0 is never shown.
    UIExtensions::SetText(root, "bg/status", Localize(key, static_cast<int>(std::ceil(left))));
    root.Find<Image>("bg/track/fill")->fill_amount = 1 - left / seconds;
    co_await NextFrame();
  }
  if (!rewarded) co_return sheet->Answer(SystemSheet::kCloseButton);

  // The loop ends without drawing its last step, so the bar is filled here. The sheet then stays
  // until the player closes it.
  root.Find<Image>("bg/track/fill")->fill_amount = 1;
  UIExtensions::SetText(root, "bg/status", Localize("stand_in_advert_earned"));
  on_rewarded.Invoke();
}

}  // namespace

Ref<Advert> StandInAdverts::CreateRewardedVideo(const std::string& unit_id) {
  return StandInAdvert::Create(unit_id, true);
}

Ref<Advert> StandInAdverts::CreateInterstitial(const std::string& unit_id) {
  return StandInAdvert::Create(unit_id, false);
}

}  // namespace Quindle
