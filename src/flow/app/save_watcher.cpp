#include "flow/app/save_watcher.h"

#include "engine/engine.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/localization/localization_helper.h"

namespace Quindle {
namespace {

// The failure may bring a toast of its own, which would crowd this one out.
constexpr float kSecondsBeforeWarning = 1;
constexpr float kWarningSeconds = 6;
constexpr float kSecondsBetweenAttempts = 20;
// Clear of other toasts.
constexpr float kWarningHeight = 2.5f;

}  // namespace

void SaveWatcher::OnCreated() {
  PlayerPrefsHelper::FlushFailed().Add(this, [this] {
    if (!std::exchange(is_warning, true)) StartRoutine(WarnUntilStored());
  });
}

Routine SaveWatcher::WarnUntilStored() {
  co_await RealSeconds(kSecondsBeforeWarning);
  while (!PlayerPrefsHelper::Flush()) {
    MemoryStringExtensions::ShowAsToast(Localize("message_save_failed"), kWarningSeconds,
                                        {0, kWarningHeight});
    co_await RealSeconds(kSecondsBetweenAttempts);
  }
  is_warning = false;
}

}  // namespace Quindle
