/*
 * Builds the list of chapters and, when given a next chapter, plays its unlocking. StartView sets
 * up closing and starts StartViewLogic, which fills the list, centres the current chapter, and
 * either ends there or goes on to Unlock. Unlock changes the save early in its animation and
 * leaves for the new hub through the loading scene. BuildList has to run first, because the later
 * steps find their entries in the map it fills.
 */
#include "flow/hub/chapter_view_scene.h"

#include <fmt/format.h>

#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "flow/hub/chapter_switch.h"
#include "flow/my_loading_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/my_scene_manager.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

constexpr float kPause = 0.5f;
constexpr float kScrollTime = 0.25f;
constexpr float kLockBreakScale = 5;
constexpr float kLockBreakTime = 0.5f;

void ShowProgress(Node& entry, const ChapterConfig& chapter) {
  const int stars = MySolitaireHelper::GetChapterData(chapter).play_stars;
  UIExtensions::SetText(entry, "chapter_progress/label",
                        fmt::format("{}/{}", stars, chapter.star_number));
  if (const Ref<Node> bar = entry.Find("chapter_progress/progress")) {
    const float share =
        static_cast<float>(stars) / static_cast<float>(std::max(chapter.star_number, 1));
    // The bar's present width is taken as full: 5 of 20 stars leave a quarter of it. A second run
    // on the same entry would shrink it again.
    bar->SetSizeDelta(bar->SizeDelta() * Vec2(share, 1));
  }
}

void FillEntry(Node& entry, const ChapterConfig& chapter, bool is_current) {
  const bool completed = MySolitaireHelper::ChapterCompleted(chapter);
  // The current chapter counts as available before it is completed; one that is neither current
  // nor completed gets the silver look and the dark tint.
  const bool available = completed || is_current;
  UIExtensions::SetShown(entry, "gold", available);
  UIExtensions::SetShown(entry, "silver", !available);
  UIExtensions::SetShown(entry, "chapter_completed", completed);
  UIExtensions::SetShown(entry, "chapter_progress", is_current && !completed);
  if (is_current && !completed) ShowProgress(entry, chapter);
  // Gold and silver each have their own name label, and both are set whichever is shown.
  for (const char* name : {"gold/chapter_name", "silver/chapter_name"}) {
    UIExtensions::SetText(entry, name, chapter.multi_language());
  }

  const auto own =
      LoaderHelper::TryGetAsset<Sprite>(chapter.room_bundles_thumbnails, "chapter_thumbnail.png");
  const Ref<Image> picture = entry.Get<Image>();
  picture->SetSprite(own ? own : LoaderHelper::GetAsset<Sprite>("chapter_thumbnail_default.png"));
  if (!available) picture->color = kLockedTint;
}

}  // namespace

REGISTER_COMPONENT(ChapterViewScene);

Ref<ChapterViewScene> ChapterViewScene::Open() {
  return MySceneManager::GetDefault().Popup<ChapterViewScene>("chapter_view_scene");
}

void ChapterViewScene::StartView(ChapterConfig chapter_config,
                                 std::optional<ChapterConfig> next_config,
                                 std::function<void(bool)> callback) {
  // just_looking is worked out here, while next_config is still whole; it is moved into the
  // routine below. The close button shares this handler.
  on_esc_click = [this, just_looking = !next_config, callback = std::move(callback)] {
    CloseSelf();
    Call(callback, just_looking);
  };
  OnClick("normal_canvas/bg/close_btn", on_esc_click);
  StartRoutine(StartViewLogic(std::move(chapter_config), std::move(next_config)));
}

Routine ChapterViewScene::StartViewLogic(ChapterConfig chapter_config,
                                         std::optional<ChapterConfig> next_config) {
  // A local of the routine, so it is held across the waits and let go at whichever co_return ends
  // it.
  const InputLock lock(*this);
  BuildList(chapter_config);
  co_await EndOfFrame();
  // For an identifier that is not in the list, operator[] adds a null entry, which this test also
  // catches.
  if (const Ref<Node> entry = play_chapters[chapter_config.identifier]) {
    TransformExtension::CenterToSelected(*entry, 0);
  }
  // With no other chapter to go to, or one whose assets or version are not available, the popup
  // stays a plain list.
  if (!next_config || next_config->identifier == chapter_config.identifier) co_return;
  if (!next_config->AssetAvailable() || !next_config->VersionAvailable()) co_return;
  co_await Seconds(kPause);
  co_await Unlock(chapter_config, *next_config);
  co_await Seconds(kPause);
}

Routine ChapterViewScene::Unlock(ChapterConfig finished, ChapterConfig next) {
  const Ref<Node> entry = play_chapters[next.identifier];
  if (!entry) co_return;
  TransformExtension::CenterToSelected(*entry, kScrollTime);
  // The save changes here, once the entry is known to exist and before the first wait. What
  // follows is only show.
  const ChapterSwitch chapter_switch(finished, next);
  co_await Seconds(kScrollTime);

  if (const auto padlock = entry->Find<Image>("silver/lock")) {
    MyAudioHelper::PlaySound("open_lock");
    padlock->node().ScaleTo(kLockBreakScale, kLockBreakTime);
    padlock->FadeTo(0, kLockBreakTime);
    // Undoes the dark tint that FillEntry gave the locked entry, in step with the fading padlock.
    entry->Get<Image>()->ColorTo(kWhite, kLockBreakTime);
  }
  co_await Seconds(kLockBreakTime);
  // The callback holds its own copy of the switch, so it does not depend on this routine's locals.
  MyLoadingHelper::LoadingScene([chapter_switch] { chapter_switch.ShowNewHub(); });
}

void ChapterViewScene::BuildList(const ChapterConfig& current) {
  const Ref<Node> content = node().Find("normal_canvas/bg/chapters/viewport/content");
  if (!content) return;
  for (const ChapterConfig& chapter : MySolitaireHelper::chapter_configs()) {
    const Ref<Node> entry = Instantiate("chapter_thumbnail_ui", content);
    entry->SetName(chapter.identifier);
    FillEntry(*entry, chapter, chapter.identifier == current.identifier);
    play_chapters[chapter.identifier] = entry;
  }
  Instantiate("chapter_thumbnail_coming_soon_ui", content);
}

}  // namespace Quindle
