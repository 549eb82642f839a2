/*
 * Builds the board from the saved count of cleared nodes and lets the player into the next level.
 * OnStart wires the buttons and the timer, then reads the count once and passes it to the methods
 * that draw the stones, the dotted path and the chests ahead, so that they agree with one another.
 * The play button is kept apart in UpdatePlayUI, which the timer and the watch on the cost can
 * call again, while the trail is drawn once per opening. A tap on play checks the event and the
 * cost before DiceHelper takes over.
 */
#include "farm/dice/dice_scene.h"

#include <fmt/format.h>

#include "data/quindle_player_helper.h"
#include "engine/draw/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "farm/avatars/player_avatar_ui.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/dice/dice_helper.h"
#include "farm/rewards/reward_bubble.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/hub/level_entry.h"
#include "flow/my_loading_helper.h"
#include "flow/tutorials/tutorial_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/ui/ui_remain_label.h"
#include "liveops/store/my_store_helper.h"

namespace Quindle {
namespace {

constexpr const char* kPlayButton = "normal_canvas/Root/play_btn";
constexpr const char* kTimer = "normal_canvas/Root/timer/label";
constexpr const char* kWalkedDot = "assets/builds/play_dices/ui-textures/light_point.png";
constexpr const char* kDotAhead = "assets/builds/play_dices/ui-textures/empty_point.png";

constexpr Color kChestNodeColor{0x99 / 255.f, 0x03 / 255.f, 1};
constexpr Color kPlainNodeColor{0xE6 / 255.f, 0, 0};
constexpr Vec2 kChestPosition{55, -30};
constexpr Vec2 kAboveChest{40, 100};

// The pin stands on its stone, and even at its largest stays below the row of stones above.
constexpr Vec2 kAvatarPosition{0, 0};
constexpr float kAvatarScale = 0.62f;
constexpr float kAvatarSwellScale = 0.66f;
constexpr float kAvatarRestTime = 2;
constexpr float kAvatarSwellTime = 0.5f;

std::vector<BoosterConfig> EntryCost() {
  return LevelEntry::Cost(DiceHelper::GetChapterConfig(), /*bet=*/1);
}

void PlaceAvatar(const Ref<Node>& spot) {
  Node& avatar = *Instantiate("level_player_avatar", spot);
  avatar.SetLocalPosition(kAvatarPosition);
  avatar.SetLocalScale(kAvatarScale);
  avatar.InChildren<PlayerAvatarUI>()->UpdatePlayer(
      QuindlePlayerHelper::Get().device_farm_player());
  // One round lasts 2 + 0.5 + 0.5 = 3 seconds and ends at the scale it began with, so the loop has
  // no jump.
  Sequence()
      .AppendInterval(kAvatarRestTime)
      .Append(avatar.ScaleTo(kAvatarSwellScale, kAvatarSwellTime))
      .Append(avatar.ScaleTo(kAvatarScale, kAvatarSwellTime))
      .SetLoops(kEndless)
      .SetTarget(avatar);
}

}  // namespace

REGISTER_COMPONENT(DiceScene);

Ref<DiceScene> DiceScene::Open() {
  return MySceneManager::GetDefault().Navigation<DiceScene>("dice_scene");
}

void DiceScene::ReturnToHub() {
  MyLoadingHelper::LoadingScene([] { ChapterScene::Open()->PlayBackground(); });
}

// Index 0 gives lihe-1.png. The board and the reward popup share this numbering and so show a
// chest with the same picture.
std::string DiceScene::ChestPicture(int index) { return fmt::format("lihe-{}.png", index + 1); }

void DiceScene::OnStart() {
  MyAudioHelper::PlayBackground(DiceHelper::GetChapterConfig().room_bundles_details,
                                "game_background.mp3");
  on_esc_click = &ReturnToHub;
  OnClick("normal_canvas/Root/close_btn", on_esc_click);
  OnClick(HubPaths::kCoins, [] { MyStoreHelper::ShowStore(true); });
  OnClick(kPlayButton, [this] { OnPlayClick(); });
  node().Find<UIRemainLabel>(kTimer)->SetString(DiceHelper::Remain(), [this] {
    // A tutorial that lets only the play button through must not lose it.
    if (!TutorialHelper::IsShowing(*this)) UpdatePlayUI();
  });

  const int cleared = DiceHelper::GetPlayLevel();
  ShowNodes(cleared);
  ShowPath(cleared);
  ShowChests(cleared);
  LevelEntry::FollowCost(*this, [this] { UpdatePlayUI(); });
  UpdatePlayUI();
}

Ref<Node> DiceScene::FindNode(int number) {
  return node().Find(fmt::format("normal_canvas/Root/levels/level_{}", number));
}

void DiceScene::ShowNodes(int cleared) {
  for (int number = 1; number <= DiceHelper::kNodes; ++number) {
    const Ref<Node> spot = FindNode(number);
    const Ref<Text> label = spot->Find<Text>("level_number");
    label->SetText(std::to_string(number));
    label->color = DiceHelper::IsRewardPlayLevel(number) ? kChestNodeColor : kPlainNodeColor;
    // With 3 cleared, stones 1 to 3 are marked cleared, 4 is next and the avatar stands on 3. With
    // none cleared there is no avatar, and with all 20 cleared no stone is next.
    UIExtensions::SetShown(*spot, "cleared", number <= cleared);
    UIExtensions::SetShown(*spot, "next", number == cleared + 1);
    if (number == cleared) PlaceAvatar(spot);
  }
}

// Two dots follow each node. The walked path ends, and the one ahead begins, on the first dot after
// the last cleared node.
void DiceScene::ShowPath(int cleared) {
  const auto walked = node().Find<LineRenderer>("background_canvas/normal_line");
  const auto ahead = node().Find<LineRenderer>("background_canvas/empty_line");
  const auto extend = [](LineRenderer& line, const Node& to) {
    // The points are in the line's own space, so the world position is converted. They are only
    // ever added, so the path must be drawn just once on a board.
    line.points.push_back(line.node().WorldToLocal(to.WorldPosition()));
  };
  for (int number = 1; number <= DiceHelper::kNodes; ++number) {
    extend(number <= cleared ? *walked : *ahead, *FindNode(number));
    for (const int place : {1, 2}) {
      const auto dot = node().Find<Image>(
          fmt::format("normal_canvas/Root/level_points/level_point_{}_{}", number, place));
      // With 3 cleared, dot 3_1 is passed and 3_2 is not. Dot 3_1 goes to both lines, which makes
      // them meet there: the walked one ends on it, and the other runs on through 3_2 to stone 4.
      const bool passed = number < cleared || (number == cleared && place == 1);
      dot->SetSprite(LoaderHelper::GetAsset<Sprite>(passed ? kWalkedDot : kDotAhead));
      if (passed) extend(*walked, dot->node());
      if (number >= cleared) extend(*ahead, dot->node());
    }
  }
}

void DiceScene::ShowChests(int cleared) {
  const std::vector<int> chest_nodes = DiceHelper::RewardLevels();
  for (int i = 0; i < std::ssize(chest_nodes); ++i) {
    const int number = chest_nodes[i];
    const Ref<Node> spot = FindNode(number);
    // Passed chests are skipped but still counted by i, so those ahead keep their pictures. A
    // chest whose node has no stone is left out.
    if (number <= cleared || !spot) continue;
    const Ref<Image> chest = Instantiate("level_point_reward_box", spot)->InChildren<Image>();
    chest->SetSprite(LoaderHelper::GetAsset<Sprite>(ChestPicture(i)));
    chest->node().SetLocalPosition(kChestPosition);
    // GetRewards has a value here because the number comes from the same table.
    chest->node().InParents<Button>()->on_click.Add(
        this, [chest, boosters = DiceHelper::GetRewards(number).value()] {
          ShowRewardBubble(chest->node(), boosters, kAboveChest);
        });
  }
}

void DiceScene::UpdatePlayUI() {
  const Ref<Button> button = node().Find<Button>(kPlayButton);
  button->node().SetActive(DiceHelper::Availability());
  // A hidden button needs no price, and the tutorial must not start with nothing to point at.
  if (!button->node().IsActive()) return;
  LevelEntry::ShowCost(EntryCost(), button->node().Find("play_boosters"));

  if (DiceHelper::IsPlayTutorial()) return;
  // The flag is set before the tutorial opens, so further calls of this method do not open
  // another. It is stored with the event and cleared by StartEvent, so a new event shows the
  // tutorial again.
  DiceHelper::SetPlayTutorial();
  TutorialHelper::StartButtonTutorial(button, Localize("tutorial_play_dice_activity"), {0, 0},
                                      Direction::kUp, {0, 0}, nullptr,
                                      TutorialHelper::kRectangleMask)
      ->LingerWhenFinished();
}

void DiceScene::OnPlayClick() {
  // The event may have ended since the board opened.
  if (!DiceHelper::Availability()) return UpdatePlayUI();
  const std::vector<BoosterConfig> cost = EntryCost();
  if (!MyBoosterHelper::HasBooster(cost)) return MyStoreHelper::ShowStore(false);
  // The cost can be captured by reference because PlayDiceLevel calls the payment before it
  // returns.
  DiceHelper::PlayDiceLevel([&cost] { LevelEntry::Pay(cost); });
}

}  // namespace Quindle
