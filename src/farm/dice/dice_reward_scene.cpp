/*
 * Shows what a won node adds to the trail. StartReward fills the popup and starts GrowBar, which
 * moves the bar by one node and then decides what the next tap does: close the popup, or run
 * OpenChest when the goal has been reached. OpenChest swaps the bar for the rewards and leaves
 * Collect as the next tap, which grants them and leaves. The steps hand over through next_tap,
 * which stays empty until the running routine has finished, so earlier taps do nothing.
 */
#include "farm/dice/dice_reward_scene.h"

#include <fmt/format.h>

#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "farm/dice/dice_helper.h"
#include "farm/dice/dice_scene.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/input_lock.h"
#include "framework/scenes/my_scene_manager.h"

namespace Quindle {
namespace {

constexpr const char* kRoot = "normal_canvas/Root";
constexpr const char* kRows = "normal_canvas/Root/reward_boosters";
constexpr const char* kChest = "reward_box";
constexpr const char* kBar = "progress_bg";
constexpr const char* kMessage = "message_label";

constexpr float kEntranceDelay = 0.5f;
constexpr float kGrowTime = 0.25f;
constexpr float kSettleTime = 0.15f;
constexpr float kOvershoot = 1.1f;

constexpr Vec2 kFullBar{590, 58};
constexpr float kPauseBeforeStep = 0.75f;
constexpr float kStepTime = 0.5f;

constexpr float kLetterTracking = 0.12f;  // of the font size, between letters along the arc
constexpr float kUnboundedWidth = 100000;
constexpr float kLetterDelay = 0.015f;
constexpr float kLetterStartScale = 0.8f;
constexpr float kLetterEchoScale = 1.05f;

Tween GrowIn(Node& node) {
  // The node is hidden at once, so a delay put on the tween does not show it at full size first.
  node.SetLocalScale(0);
  return node.ScaleTo(1, kGrowTime);
}

Sequence Vanish(Node& node, float shrink_time) {
  return Sequence()
      .Append(node.ScaleTo(kOvershoot, kSettleTime))
      .Append(node.ScaleTo(0, shrink_time));
}

Sequence BounceIn(const Ref<Node>& letter) {
  letter->SetLocalScale(0);
  // One letter takes 0.25 + 3 * 0.15 = 0.7 seconds: from 0.8 up to 1.1, back to 1, and through a
  // small echo at 1.05.
  return Sequence()
      .AppendCallback(letter->Guard([letter] { letter->SetLocalScale(kLetterStartScale); }))
      .Append(letter->ScaleTo(kOvershoot, kGrowTime))
      .Append(letter->ScaleTo(1, kSettleTime))
      .Append(letter->ScaleTo(kLetterEchoScale, kSettleTime))
      .Append(letter->ScaleTo(1, kSettleTime));
}

std::vector<std::string> Letters(const std::string& text) {
  std::vector<std::string> letters;
  for (size_t offset = 0; offset < text.size();) {
    const size_t first = offset;
    Utf8::Next(text, offset);
    letters.push_back(text.substr(first, offset - first));
  }
  return letters;
}

Vec2 BarSize(int cleared, int goal) {
  // With 3 of 5 cleared the bar is 590 * 0.6 = 354 wide. A goal of 0 means that no chest is ahead,
  // and gives a full bar without dividing by zero.
  const float share = goal > 0 ? static_cast<float>(cleared) / static_cast<float>(goal) : 1;
  return {kFullBar.x * share, kFullBar.y};
}

}  // namespace

REGISTER_COMPONENT(DiceRewardScene);

Ref<DiceRewardScene> DiceRewardScene::Open() {
  return MySceneManager::GetDefault().Popup<DiceRewardScene>("dice_reward_scene", nullptr);
}

Ref<Node> DiceRewardScene::Part(std::string_view path) { return node().Find(kRoot)->Find(path); }

void DiceRewardScene::StartReward(int play_level) {
  const auto boosters = DiceHelper::GetRewards(play_level + 1);
  StartReward(play_level, boosters ? Reward(*boosters) : Reward());
}

void DiceRewardScene::StartReward(int play_level, Reward chest) {
  ShowReward(kRows, std::move(chest));
  node().Find(kRows)->SetActive(false);
  // next_tap is emptied before it runs, so a second tap cannot repeat the step, and the step is
  // free to set its successor.
  on_esc_click = [this] { Call(std::exchange(next_tap, nullptr)); };
  OnClick(kRoot, on_esc_click);

  const std::vector<int> nodes = DiceHelper::RewardLevels();
  // play_level is the count before the win, so a chest on the node just won is still ahead here:
  // with chests at 5 and 10, a count of 4 gives the goal 5, and a count of 5 gives 10.
  const auto next = std::ranges::find_if(nodes, [=](int node) { return node > play_level; });
  const bool any_left = next != nodes.end();
  const int index = any_left ? static_cast<int>(next - nodes.begin()) : 0;
  UIExtensions::SetImage(*Part(kChest), ".", DiceScene::ChestPicture(index));
  GrowIn(*Part(kChest)).SetDelay(kEntranceDelay);

  CreateTitleLabel(Localize("dice_reward_title"));
  GrowIn(*Part(kMessage));
  GrowIn(*Part("button_label"));
  StartRoutine(GrowBar(play_level, any_left ? *next : 0));
}

Routine DiceRewardScene::GrowBar(int play_level, int goal) {
  const InputLock lock(*this);
  const Ref<Node> bar = Part(kBar);
  const Ref<Node> fill = bar->Find("progress");
  UIExtensions::SetText(*bar, "label", fmt::format("{}/{}", play_level, goal));
  fill->SetSizeDelta(BarSize(play_level, goal));
  co_await GrowIn(*bar).SetDelay(kEntranceDelay);
  co_await Seconds(kPauseBeforeStep);

  MyAudioHelper::PlaySound("progress_grow_up");
  co_await fill->SizeDeltaTo(BarSize(play_level + 1, goal), kStepTime);
  UIExtensions::SetText(*bar, "label", fmt::format("{}/{}", play_level + 1, goal));
  if (play_level + 1 == goal) {
    next_tap = [this] { StartRoutine(OpenChest()); };
  } else {
    next_tap = [this] { CloseSelf(nullptr); };
  }
}

Routine DiceRewardScene::OpenChest() {
  const InputLock lock(*this);
  Vanish(*Part(kBar), kSettleTime);
  Vanish(*Part(kMessage), kSettleTime);
  // Waiting for the chest alone covers all three: it takes 0.15 + 0.25 = 0.4 seconds, the bar and
  // the message 0.3 each.
  co_await Vanish(*Part(kChest), kGrowTime);

  CreateTitleLabel(Localize("dice_package_title"));
  const Ref<Node> rows = node().Find(kRows);
  rows->SetActive(true);
  FitRows(kRows);
  co_await TransformExtension::PopIn(*rows);
  next_tap = [this] { Collect(); };
}

void DiceRewardScene::Collect() {
  GrantReward();
  // The event may have ended while the popup was open, and the player then goes to the hub instead
  // of the board. The reward is granted first in either case.
  if (DiceHelper::TimeRunning()) {
    CloseSelf(nullptr);
  } else {
    DiceScene::ReturnToHub();
  }
}

// Each letter stands on the arc as far along it as it would stand on a straight line, so that a
// narrow letter or a blank leaves no wider gap than a broad one.
Sequence DiceRewardScene::CreateTitleLabel(const std::string& title) {
  const Ref<Node> holder = Part("title_label");
  holder->DestroyChildren();
  const std::vector<std::string> letters = Letters(title);
  const Sequence entrance;
  if (letters.empty()) return entrance;

  std::vector<Ref<Text>> labels;
  for (const std::string& letter : letters) {
    labels.push_back(Instantiate("prefabs/title_label", holder)->InChildren<Text>());
    labels.back()->SetText(letter);
  }
  TextStyle line = labels.front()->Style();
  // The title must be laid out as one line, with tags read as plain text, so that the placed
  // characters match the letters one for one.
  line.wrap = line.ellipsis = line.tags = false;
  line.min_size = 0;
  const TextLayout layout(title, line, {{0, 0}, {kUnboundedWidth, line.size * 2}});
  const std::vector<PlacedCharacter>& placed = layout.characters();
  const float tracking = kLetterTracking * line.size;
  const float length = placed.back().pen.x + placed.back().advance - placed.front().pen.x +
                       tracking * static_cast<float>(placed.size() - 1);
  const float radius = labels.front()->node().LocalPosition().y;

  for (size_t i = 0; i < labels.size() && i < placed.size(); ++i) {
    const float middle = placed[i].pen.x - placed.front().pen.x + placed[i].advance / 2 +
                         tracking * static_cast<float>(i);
    Node& letter = *labels[i]->node().Parent();
    // Arc length divided by radius is the angle in radians. With a length of 600 and a radius of
    // 1200, a letter whose middle is at 0 turns by 0.25, about 14.3 degrees, and one at 300 stays
    // upright. The parent is what turns, while the bounce scales the label beneath it.
    letter.SetLocalRotation(glm::degrees((length / 2 - middle) / radius));
    entrance.Insert(kEntranceDelay + kLetterDelay * static_cast<float>(i),
                    BounceIn(labels[i]->node()));
  }
  holder->SetLocalRotation(0);
  return entrance;
}

}  // namespace Quindle
