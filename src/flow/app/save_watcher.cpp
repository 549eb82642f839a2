#include "flow/app/save_watcher.h"

#include "engine/engine.h"
#include "framework/extensions/memory_string_extensions.h"
#include "framework/helpers/player_prefs_helper.h"
#include "framework/localization/localization_helper.h"
#include "platform/preferences.h"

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
  // Without the spare copy the next damage to the save would lose all of it.
  if (const Platform::Status copied = GetHost().preferences().CopyStatus(); !copied) {
    LogHandledError("the spare copy of the saved game cannot be kept: " + copied.error());
    StartRoutine(WarnUntilCopied());
  }
}

Routine SaveWatcher::WarnUntilCopied() {
  co_await RealSeconds(kSecondsBeforeWarning);
  while (!GetHost().preferences().KeepCopy()) {
    MemoryStringExtensions::ShowAsToast(Localize("message_copy_failed"), kWarningSeconds,
                                        {0, kWarningHeight});
    co_await RealSeconds(kSecondsBetweenAttempts);
  }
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
