/*
 * Builds bubbles that point at a widget, with either a message or a list of rewards in them. Each
 * is made from a template on a canvas, filled, pointed at its widget and popped in, in that order.
 * The kinds differ in what closes them and in when a press begins to count. Their tween callbacks
 * capture the bubble by reference and are passed through its Guard.
 */
#include <fmt/format.h>

#include "framework/effects/bubble.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/my_canvas_helper.h"
#include "framework/scenes/ui_canvas.h"
#include "framework/scenes/ui_effect_helper.h"

namespace Lumbrix {
namespace {

constexpr float kSpeechOvershoot = 1.1f;
// Reward bubbles rest at three quarters of full size, and their overshoot is on the same measure:
// 0.8 against a rest of 0.75, as speech has 1.1 against 1.
constexpr float kRewardOvershoot = 0.8f;
constexpr float kRewardScale = 0.75f;
constexpr float kReadingTime = 3;

constexpr std::string_view kFlippedSpeech = "message_label_flip_ui";
constexpr std::string_view kPlainRow = "reward_booster_ui";

// Over the widget's scene and under the next popup.
Bubble& CreateBubble(const Node& widget, std::string_view template_name, std::string message) {
  // A widget whose scene yields no tutorial canvas gets its bubble on the shared effects node
  // instead.
  const auto canvas = MyCanvasHelper::FindTutorialCanvas(widget.InParents<BaseScene>());
  const Ref<Node> body =
      Instantiate(template_name, canvas ? canvas->node() : UIEffectHelper::Get().node());
  // An empty message leaves the template's label alone, so a template used without a message need
  // not have one.
  if (!message.empty()) UIExtensions::SetText(*body, "label", std::move(message));
  return *body->GetOrAdd<Bubble>();
}

// Does what the speech bubbles have in common but does not show them: the caller still has to pop
// the bubble in and choose how it closes.
Bubble& CreateSpeech(const Node& widget, std::string message, std::string_view template_name,
                     Vec2 offset, Action closed) {
  Bubble& bubble = CreateBubble(widget, template_name, std::move(message));
  bubble.PointAt(widget, offset, 1);
  bubble.closing_scale = kSpeechOvershoot;
  bubble.on_closed = std::move(closed);
  return bubble;
}

void FillRow(Node& row, std::string_view picture, std::string amount) {
  UIExtensions::SetImage(row, "icon", picture);
  UIExtensions::SetText(row, "number", std::move(amount));
}

void AddBoosterRow(const Ref<Node>& rows, const RewardAmount& reward) {
  // A booster named "gem" looks for "reward_gem_ui" and falls back to the plain row when there is
  // no such template.
  const auto own = PerWorld<Assets>().TryGet<Template>(fmt::format("reward_{}_ui", reward.booster));
  const Ref<Node> row = own ? Instantiate(own, rows) : Instantiate(kPlainRow, rows);
  // A row that can show a reward itself takes over here; the icon and number below are for rows
  // that cannot.
  if (const Ref<RewardRow> view = row->Get<RewardRow>()) return view->ShowReward(reward);
  // Minutes win over the number: a reward with 30 minutes and a number of 5 shows only the 30
  // minutes.
  FillRow(*row, fmt::format("icon_{}.png", reward.booster),
          reward.minute > 0 ? StringExtension::ToNumbersMinutes(reward.minute)
                            : StringExtension::ToLongString(reward.number));
}

void ShowRewards(Bubble& bubble, const Node& widget, const std::vector<RewardAmount>& boosters,
                 const std::vector<RewardAmount>& default_boosters, Vec2 offset) {
  // A template without a "layouts" child still gives a working bubble, just with no rows. The rows
  // go in before the bubble is pointed and popped in, so both steps work on its finished content.
  if (const Ref<Node> rows = bubble.node().Find("layouts")) {
    for (const RewardAmount& reward : boosters) AddBoosterRow(rows, reward);
    for (const RewardAmount& reward : default_boosters) {
      // The booster is passed on as the picture's full name here, with no "icon_" or ".png" put
      // around it, and minutes are not looked at.
      FillRow(*Instantiate(kPlainRow, rows), reward.booster,
              StringExtension::ToLongString(reward.number));
    }
  }
  bubble.PointAt(widget, offset, kRewardScale);
  bubble.closing_scale = kRewardOvershoot;
  // Presses count only from the end of the pop-in, so one made while the bubble is still growing
  // does not close it.
  bubble.PopIn(kRewardOvershoot, kRewardScale).OnComplete(bubble.Guard([&bubble] {
    bubble.CloseOnPress();
  }));
}

}  // namespace

void MyEffectHelper::CreateMessage(const Node& widget, std::string message,
                                   std::string_view template_name, Vec2 offset, Action closed) {
  Bubble& bubble =
      CreateSpeech(widget, std::move(message), template_name, offset, std::move(closed));
  // The back key is set up before the pop-in starts, while presses have to wait until it is over.
  bubble.CloseOnBackKey();
  bubble.PopIn(kSpeechOvershoot, 1).OnComplete(bubble.Guard([&bubble] { bubble.CloseOnPress(); }));
}

void MyEffectHelper::CreateFlipMessage(const Node& widget, std::string message, Vec2 offset,
                                       Action closed) {
  CreateMessage(widget, std::move(message), kFlippedSpeech, offset, std::move(closed));
}

void MyEffectHelper::CreateDefaultMessage(const Node& widget, std::string message,
                                          std::string_view template_name, Vec2 offset,
                                          Action closed) {
  Bubble& bubble =
      CreateSpeech(widget, std::move(message), template_name, offset, std::move(closed));
  // Unlike CreateMessage, this listens for presses from the start. The reading time is counted
  // from the end of the pop-in, so an untouched bubble stays up for a little more than three
  // seconds.
  bubble.CloseOnPress();
  Sequence()
      .Append(bubble.PopIn(kSpeechOvershoot, 1))
      .AppendInterval(kReadingTime)
      .OnComplete(bubble.Guard([&bubble] { bubble.Close(); }));
}

void MyEffectHelper::CreateDefaultFlipMessage(const Node& widget, std::string message, Vec2 offset,
                                              Action closed) {
  CreateDefaultMessage(widget, std::move(message), kFlippedSpeech, offset, std::move(closed));
}

void MyEffectHelper::CreateBoosters(const Node& widget, const std::vector<RewardAmount>& boosters,
                                    const std::vector<RewardAmount>& default_boosters,
                                    Vec2 offset) {
  // A widget left of the world's centre gets the bubble that reaches right, and one at the centre
  // or beyond it the flipped one, so that the bubble extends towards the middle.
  const bool on_the_left = widget.WorldPosition().x < 0;
  const auto template_name = on_the_left ? "message_boosters_ui" : "message_boosters_flip_ui";
  ShowRewards(CreateBubble(widget, template_name, ""), widget, boosters, default_boosters, offset);
}

void MyEffectHelper::CreateBoosters(const Node& widget, std::string message,
                                    const std::vector<RewardAmount>& boosters,
                                    const std::vector<RewardAmount>& default_boosters,
                                    Vec2 offset) {
  // The version with a message uses this one template on both sides of the screen.
  ShowRewards(CreateBubble(widget, "message_boosters_label_ui", std::move(message)), widget,
              boosters, default_boosters, offset);
}

}  // namespace Lumbrix
