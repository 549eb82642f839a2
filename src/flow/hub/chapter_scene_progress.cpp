/*
 * Draws the chapter part of the hub: its name, two pictures, and the star count with its bar.
 * UpdatePlayChapters fills it at once and may leave a routine behind that waits for the next
 * chapter's picture. Label and bar are both set in ShowStars, which keeps them in step.
 */
#include <fmt/format.h>

#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/chapter_view_scene.h"
#include "flow/hub/hub_paths.h"
#include "framework/helpers/loader_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

// Both ends of the bar lie under the chapters' pictures.
constexpr float kBarWidth = 426;
constexpr float kBarShowsFrom = 0.09f;
constexpr float kBarShowsTo = 0.91f;

constexpr const char* kThumbnail = "chapter_thumbnail_small.png";
constexpr float kThumbnailRetryTime = 0.5f;

std::string InChapters(std::string_view path) {
  return fmt::format("{}/{}", HubPaths::kChapters, path);
}

// The share is mapped onto the visible stretch of the bar. With 10 of 20 stars, Lerp gives 0.5 and
// the width is 213. No stars means width 0, not the 0.09 of the bar where Lerp starts.
float BarWidth(int play_stars, int star_number) {
  if (play_stars <= 0) return 0;
  const float share = static_cast<float>(play_stars) / static_cast<float>(star_number);
  return kBarWidth * Lerp(kBarShowsFrom, kBarShowsTo, share);
}

}  // namespace

void ChapterScene::UpdatePlayChapters() {
  StartNumberDefault(0);
  SetText(InChapters("name_label"), chapter_config.multi_language());
  if (const auto picture = node().Find<Image>(InChapters("play_chapter_thumbnail"))) {
    picture->SetSprite(
        LoaderHelper::GetAsset<Sprite>(chapter_config.room_bundles_details, kThumbnail));
  }
  const auto next = MySolitaireHelper::GetNextChapterConfig(chapter_config);
  const auto next_picture = node().Find<Image>(InChapters("next_chapter_thumbnail"));
  if (next && next_picture) StartRoutine(ShowNextThumbnail(next_picture, *next));
}

// Holds back level_star stars from the saved count: with 12 saved and 3 held back, it shows 9.
void ChapterScene::StartNumberDefault(int level_star) {
  ShowStars(MySolitaireHelper::GetChapterData(chapter_config).play_stars - level_star);
}

void ChapterScene::ShowStars(int play_stars, float seconds) {
  SetText(InChapters("content/label"),
          fmt::format("{}/{}", play_stars, chapter_config.star_number));
  const Ref<Node> bar = node().Find(InChapters("progress"));
  if (!bar) return;
  // Only the width follows the stars; the height is kept from the node.
  const Vec2 size(BarWidth(play_stars, chapter_config.star_number), bar->SizeDelta().y);
  if (seconds > 0) {
    bar->SizeDeltaTo(size, seconds);
  } else {
    bar->SetSizeDelta(size);
  }
}

// The next chapter's bundle may still be on its way.
Routine ChapterScene::ShowNextThumbnail(Ref<Image> picture, ChapterConfig next) {
  SpriteRef thumbnail;
  // Asks again every half second and shows the default picture meanwhile. The arguments are copies
  // because the routine goes on after UpdatePlayChapters has returned.
  while (!(thumbnail = LoaderHelper::TryGetAsset<Sprite>(next.room_bundles_details, kThumbnail))) {
    picture->SetSprite(LoaderHelper::GetAsset<Sprite>("chapter_thumbnail_small_default.png"));
    co_await Seconds(kThumbnailRetryTime);
  }
  picture->SetSprite(thumbnail);
}

void ChapterScene::OpenChapterList() { ChapterViewScene::Open()->StartView(chapter_config); }

}  // namespace Quindle
