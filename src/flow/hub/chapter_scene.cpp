/*
 * Builds the hub in two stages. The first runs at once: it loads the chapter, creates the
 * background and wires the buttons. The second is a routine that waits for the end of the frame,
 * then sets the escape action, calls the caller back and starts the popup queue. From then on a
 * scene listener runs the queue again when the hub is shown. The chapter configuration set at the
 * start is shared by the background, the music and the queue.
 */
#include "flow/hub/chapter_scene.h"

#include "data/my_statistics_helper.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/slots/my_slots_helper.h"
#include "farm/slots/slot_button_ui.h"
#include "flow/hub/hub_paths.h"
#include "flow/hub/level_entry.h"
#include "flow/my_quindle_helper.h"
#include "flow/my_stack_helper.h"
#include "flow/scenes/message_box_scene.h"
#include "flow/settings/setting_scene.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "liveops/store/my_store_helper.h"
#include "services/platform/platform_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr float kPauseBetweenPopups = 0.4f;

constexpr const char* kChapterRunning = "chapter_running";
constexpr std::array kChromeGroups{"left_bottom_layouts", "middle_top_layouts", "right_top_layouts",
                                   "right_bottom_layouts", "middle_left_layouts"};
constexpr float kChromeSlideTime = 0.5f;
constexpr float kCoinsShrinkTime = 0.25f;

}  // namespace

REGISTER_COMPONENT(ChapterScene);

Ref<ChapterScene> ChapterScene::Open() {
  const auto hub = MySceneManager::GetDefault().Navigation<ChapterScene>("chapter_scene");
  hub->StartBuilder();
  return hub;
}

Ref<ChapterScene> ChapterScene::Find() {
  return MySceneManager::GetDefault().FindScene<ChapterScene>();
}

void ChapterScene::StartBuilder(std::function<void(ChapterScene&)> callback) {
  MySolitaireHelper::LoadChapterConfigs();
  // Must be set before the background is made, since that looks for its template in this chapter's
  // bundles.
  chapter_config = MySolitaireHelper::GetDefaultChapterConfig();

  MyStatisticsHelper::StartStatistics();
  MyQuindleHelper::DownloadAssetbundles();
  MySlotsHelper::DownloadPlayers();

  CreateBackground();
  BuildAreas();
  // The routine suspends until the end of the frame, so Open returns a built hub whose callback
  // and queue have yet to run.
  StartRoutine(StartQueue(std::move(callback)));
}

void ChapterScene::BuildAreas() {
  OnClick(HubPaths::kCoins, [] { MyStoreHelper::ShowStore(true); });
  OnClick(HubPaths::kChapters, [this] { OpenChapterList(); });
  UpdatePlayChapters();
  BuildFarmButtons();

  OnClick(HubPaths::kSettingButton, &SettingScene::Open);
  OnClick(HubPaths::kPlayButton, [this] { OnPlayClick(); });
  OnClick(HubPaths::kBetButton, [this] { OnBetClick(); });
  LevelEntry::FollowCost(*this, [this] { UpdatePlayUI(); });
  UpdatePlayUI();
  UpdateSlotUI(false);
}

void ChapterScene::UpdateSlotUI(bool play_tutorial) {
  if (const auto button = node().Find<SlotButtonUI>(HubPaths::kSlotButton))
    button->Refresh(play_tutorial);
}

void ChapterScene::CreateBackground() {
  const std::vector<std::string>& bundles = chapter_config.room_bundles_details;
  // A chapter without a home background uses its play background instead; if there is no canvas,
  // nothing is created.
  auto background = LoaderHelper::TryGetAsset<Template>(bundles, "home_background");
  if (!background) background = LoaderHelper::GetAsset<Template>(bundles, "play_background");
  const Ref<Node> canvas = node().Find("background_canvas");
  // As the first sibling it is drawn behind whatever the canvas already holds.
  if (background && canvas) Instantiate(background, canvas)->SetAsFirstSibling();
}

void ChapterScene::PlayBackground() {
  MyAudioHelper::PlayBackground(chapter_config.room_bundles_details, "game_background.mp3");
}

Routine ChapterScene::StartQueue(std::function<void(ChapterScene&)> callback) {
  co_await EndOfFrame();
  on_esc_click = [this] { AskToQuit(); };
  // Called before the queue is started, so a popup that the callback opens is on top by then and
  // holds the queue back.
  Call(callback, *this);
  AddListener(this, [this](const std::string& state, BaseScene&) {
    if (state != kShowed) return;
    // The state is checked again after the pause, because the hub may have been left or covered in
    // those 0.4 s.
    MyStackHelper::DelayRunning(kPauseBetweenPopups, Guard([this] {
                                  if (SceneState() == kShowed) RunQueueIfOnTop();
                                }));
  });
  // The first run; the listener above serves the later returns to the hub.
  RunQueueIfOnTop();
}

// A hub that was opened with a popup over it, such as a chapter's reward, waits for that to close.
void ChapterScene::RunQueueIfOnTop() {
  if (MySceneManager::GetDefault().GetTopScene() == this)
    MyStackHelper::UpdateStack(chapter_config);
}

void ChapterScene::UpdateChapterUI(bool visable) {
  // Showing and hiding share one id, so a change of direction stops the tweens under way instead
  // of letting two pull at the same node.
  KillTweens(kChapterRunning);
  if (const Ref<Node> coins = node().Find(HubPaths::kCoins)) {
    const Tween scaling =
        visable ? TransformExtension::PopIn(*coins) : coins->ScaleTo(0, kCoinsShrinkTime);
    scaling.SetId(kChapterRunning);
  }
  for (const char* name : kChromeGroups) {
    const Ref<Node> group = node().Find(std::string(HubPaths::kSafeArea) + "/" + name);
    if (!group) continue;
    // Hiding doubles the distance from the world's origin: a group at (-4, 3) goes to (-8, 6), and
    // one at the origin would not move. Showing goes to the anchored position (0, 0), so the
    // template must have each group at rest there.
    const Tween slide =
        visable ? group->AnchoredMoveTo({0, 0}, kChromeSlideTime)
                : group->MoveWorldTo(Vec2(group->WorldPosition()) * 2.f, kChromeSlideTime);
    slide.SetId(kChapterRunning);
  }
}

void ChapterScene::AskToQuit() {
  const auto box = MySceneManager::GetDefault().Popup<MessageBoxScene>(
      MessageBoxScene::kTwoButtons, SceneEffects::ScaleFadeInEffect,
      SceneEffects::ScaleFadeOutEffect);
  box->StartMessage(Localize("title_quit_game"), Localize("message_quit_game"),
                    Localize("btn_quit_game"), Localize("btn_cancel"),
                    [box](const std::string& answer) {
                      box->CloseSelf();
                      // An answer other than the left button just closes the box, and the game
                      // goes on.
                      if (answer == MessageBoxScene::kLeft) PlatformHelper::ApplicationQuit();
                    });
}

}  // namespace Quindle
