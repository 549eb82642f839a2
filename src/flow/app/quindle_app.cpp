#include "flow/app/quindle_app.h"

#include "data/game_data_helper.h"
#include "farm/slots/my_slots_helper.h"
#include "flow/app/save_watcher.h"
#include "flow/my_quindle_helper.h"
#include "framework/helpers/log_helper.h"
#include "framework/input/escape_input_helper.h"
#include "framework/scenes/ui_effect_helper.h"
#include "liveops/moregames/my_moregame_helper.h"
#include "services/adverts/google_ad_helper.h"

namespace Quindle {
namespace {

constexpr double kMinutesAwayBeforeReset = 30;

// The back key does nothing while an interstitial for another game is up.
void StartCrossPromotion() {
  constexpr const char* kBusyKey = "MyMoregameHelper";
  MyMoregameHelper::Initialized(
      false, PlatformStyle::kGooglePlay, [] { EscapeInputHelper::Get().AppendBusy(kBusyKey); },
      [] { EscapeInputHelper::Get().RemoveBusy(kBusyKey); });
}

}  // namespace

REGISTER_COMPONENT(QuindleApp);

void QuindleApp::OnAppStart() {
  UIEffectHelper::Get(UIEffectHelper::kTopOrder);
  LogHelper::LogWarning("当前使用正式机");
  node().GetOrAdd<SaveWatcher>();
  StartCrossPromotion();
  MySlotsHelper::Initialize();
  MyQuindleHelper::JoinApplication(Guard([this] { start_application = true; }));
}

void QuindleApp::OnAppResume() { GameDataHelper::Get().Save(); }

void QuindleApp::OnAppActive(TimeSpan time_span) {
  if (!start_application || time_span.TotalMinutes() <= kMinutesAwayBeforeReset) return;
  // A player who comes back to a video carries on: starting afresh would close the screen that
  // pays for it.
  if (GoogleAdHelper::Get().IsVideoShowing()) return;
  MyQuindleHelper::ResetApplication();
}

void QuindleApp::OnAppExit() { GameDataHelper::Get().Save(); }

}  // namespace Quindle
