#include "flow/app/save_watcher.h"

#include "engine/engine.h"
#include "flow/app/refusal_words.h"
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

// Only a full disk is the player's to mend by making room; any other refusal says its reason.
std::string Warning(const Platform::Status& refused, const char* full, const char* other) {
  if (refused.no_room()) return Localize(full);
  return Localize(other, RefusalWords(refused));
}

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
  for (Platform::Status copied = GetHost().preferences().KeepCopy(); !copied;
       copied = GetHost().preferences().KeepCopy()) {
    MemoryStringExtensions::ShowAsToast(
        Warning(copied, "message_copy_failed", "message_copy_refused"), kWarningSeconds,
        {0, kWarningHeight});
    co_await RealSeconds(kSecondsBetweenAttempts);
  }
}

Routine SaveWatcher::WarnUntilStored() {
  co_await RealSeconds(kSecondsBeforeWarning);
  for (Platform::Status stored = PlayerPrefsHelper::TryFlush(); !stored;
       stored = PlayerPrefsHelper::TryFlush()) {
    MemoryStringExtensions::ShowAsToast(
        Warning(stored, "message_save_failed", "message_save_refused"), kWarningSeconds,
        {0, kWarningHeight});
    co_await RealSeconds(kSecondsBetweenAttempts);
  }
  is_warning = false;
}

}  // namespace Quindle
