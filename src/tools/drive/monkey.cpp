#include "tools/drive/monkey.h"

#include "engine/core/scene_tree.h"
#include "engine/core/view.h"
#include "engine/ui/selectable.h"
#include "flow/my_stack_helper.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "framework/localization/localization_helper.h"
#include "solitaire/pokers/poker.h"
#include "tools/drive/command.h"
#include "tools/drive/reach.h"

namespace Drive {
namespace {

using Platform::InputEvent;
using Platform::Key;

constexpr double kStuckSeconds = 30;
// Long enough for a newcomer's forced lessons.
constexpr double kLongestWayHomeSeconds = 20 * 60;
constexpr double kQuietAtHomeSeconds = 5;
// After that it leaves whatever it would otherwise have played on.
constexpr double kPatientSeconds = 10 * 60;
constexpr float kLongestPause = 0.5f;
constexpr float kLongestGapBetweenTaps = 0.12f;
constexpr int kMostMovesInMood = 200;

// Of the moods; the rest are wild.
constexpr float kPlayingShare = 0.3f;
constexpr float kCuriousShare = 0.7f;
constexpr float kCarelessShare = 0.15f;
// Of the moves.
constexpr float kImpulseShare = 0.1f;
constexpr float kWildImpulseShare = 0.5f;
constexpr float kHomesickBackShare = 0.2f;
constexpr float kStrayTapShare = 0.1f;
constexpr float kCardShare = 0.7f;

constexpr std::array kWaysOut{"close_btn", "btn_close"};

constexpr std::array kTexts{"Daisy", "a@b.example", " ", "{0}<b>%s\"\\", "小鸡🐔"};
constexpr std::array kEditingKeys{Key::kEnter, Key::kBackspace, Key::kLeft, Key::kSelectAll};

bool IsOnHub() {
  return TopScreen().Name() == "chapter_scene" &&
         !TopScreen().InChildren<Quindle::TutorialOverlay>();
}

// What keeps the hub from being quiet, if anything does at this moment.
std::string Unrest(Driver& driver) {
  if (const std::string reason = driver.BusyReason(); !reason.empty()) return ": " + reason;
  const auto& tokens = Quindle::MyStackHelper::Stack();
  return tokens.empty() ? "" : fmt::format(": it waits for {}", fmt::join(tokens, ", "));
}

}  // namespace

Monkey::Monkey(Driver& driver) : driver(driver), random(driver.host().random().Bits()) {}

void Monkey::Move() {
  if (--moves_in_mood < 0) ChangeMood();
  ++visits[TopScreen().Name()];
  Act();
  Pause(random.Range(0.f, kLongestPause));
  if (driver.loop().HasQuit()) driver.StartGame();
  if (driver.loop().IsPaused()) driver.host().window().Restore();
}

void Monkey::GoHome() {
  double waited = 0;
  for (double quiet = 0; quiet < kQuietAtHomeSeconds; waited += kLongestPause) {
    if (waited > kLongestWayHomeSeconds) {
      throw Failure(IsOnHub() ? "the hub's popup queue never goes on" + Unrest(driver)
                              : "there is no way from " + TopScreen().Name() + " to the hub" +
                                    Unrest(driver));
    }
    const bool at_rest = driver.BusyReason().empty() && !Quindle::MyStackHelper::HasStack();
    quiet = IsOnHub() && at_rest ? quiet + kLongestPause : 0;
    impatient = waited > kPatientSeconds;
    if (IsOnHub()) {
      Pause(kLongestPause);
    } else {
      mood = Mood::kHomesick;
      moves_in_mood = 1;
      player.careless = false;
      Move();
    }
  }
  impatient = false;
}

void Monkey::ChangeMood() {
  mood = Chance(kPlayingShare)   ? Mood::kPlaying
         : Chance(kCuriousShare) ? Mood::kCurious
                                 : Mood::kWild;
  moves_in_mood = random.Range(0, kMostMovesInMood);
  player.careless = Chance(kCarelessShare);
}

void Monkey::Act() {
  if (TopScreen().Name() == "synchronize_confirm_scene" && Chance(0.2f)) return TypeConfirmation();
  if (driver.host().window().TakesTextInput() && Chance(0.5f)) return Type();
  if (mood == Mood::kHomesick && Chance(kHomesickBackShare)) return PressBackCasually();
  if (Chance(mood == Mood::kWild ? kWildImpulseShare : kImpulseShare)) return ActOnImpulse();
  driver.Tap(Target());
}

void Monkey::ActOnImpulse() {
  const Vec2 point = Anywhere();
  const Vec2 pixel = PerWorld<View>().WorldToScreen(point);
  switch (random.Range(0, 10)) {
    case 0:
      return PressBackCasually();
    case 1:
      driver.Tap(Target());
      return PressBackCasually();
    case 2:
      return driver.Drag(Target(), point);
    case 3:
      return driver.host().window().Push({.type = InputEvent::Type::kWheel,
                                          .x = pixel.x,
                                          .y = pixel.y,
                                          .wheel_y = random.Range(-9.f, 9.f)});
    case 4:
    case 5:
      return TapWithinOneFrame();
    default:
      return TapTwice();
  }
}

// The second tap is aimed before the screen has answered the first.
void Monkey::TapTwice() {
  const Vec2 first = Target();
  const Vec2 second = Chance(0.5f) ? first : RareControl();
  driver.Tap(first);
  driver.RunFor(random.Range(0.f, kLongestGapBetweenTaps));
  driver.Tap(second);
}

// As after a stall, when all that the player did meanwhile arrives at once.
void Monkey::TapWithinOneFrame() {
  const Vec2 first = Target();
  for (const Vec2 point : {first, Chance(0.5f) ? first : RareControl()}) {
    const Vec2 pixel = PerWorld<View>().WorldToScreen(point);
    driver.host().window().Push({InputEvent::Type::kPointerDown, pixel.x, pixel.y});
    driver.host().window().Push({InputEvent::Type::kPointerUp, pixel.x, pixel.y});
  }
  Chance(kImpulseShare) ? PressBackCasually() : driver.Step();
}

// Back in a level offers to give it up. A casual player on the way home plays the level out, and
// only a wild one presses back there on a whim, until the way home has taken too long: were it
// pressed as often as elsewhere, nearly every level would be given up and the campaign never played
// on.
void Monkey::PressBackCasually() {
  if (TopScreen().Name() != "play_scene" || mood == Mood::kWild || impatient) PressBack();
}

void Monkey::PressBack() {
  if (may_quit || TopScreen().Name() != "chapter_scene") driver.Press(Key::kEscape);
}

void Monkey::Type() {
  if (Chance(0.5f)) return driver.Press(kEditingKeys[random.Bits() % kEditingKeys.size()]);
  driver.host().window().Push(
      {.type = InputEvent::Type::kText, .text = kTexts[random.Bits() % kTexts.size()]});
  driver.Step();
}

// The choice between two saves is the one screen that chance would never get past.
void Monkey::TypeConfirmation() {
  const Vec2 go_on = CenterOf(FindNode("**/btn_continue"));
  driver.Tap(CenterOf(FindNode("**/content")));
  driver.Press(Key::kSelectAll);
  driver.host().window().Push(
      {.type = InputEvent::Type::kText, .text = Lumbrix::Localize("facebook_syn_confirm_btn")});
  driver.Tap(go_on);
}

void Monkey::Pause(double seconds) {
  const bool was_busy = !driver.BusyReason().empty();
  const bool was_locked = LockedSpells::IsLocked(driver);
  driver.RunFor(seconds);
  const std::string reason = driver.BusyReason();
  busy_seconds = was_busy && !reason.empty() ? busy_seconds + seconds : 0;
  if (was_locked && LockedSpells::IsLocked(driver)) {
    spells.Locked(seconds);
  } else {
    spells.Over();
  }
  if (busy_seconds > kStuckSeconds) {
    throw Failure(fmt::format("for {} s on {}, {}", kStuckSeconds, TopScreen().Name(), reason));
  }
}

Vec2 Monkey::Target() {
  if (Chance(kStrayTapShare)) return Anywhere();
  const bool in_level = bool(TopScreen().InChildren<Quindle::Poker>());
  if (mood == Mood::kWild) return in_level && Chance(kCardShare) ? AnyCard() : RareControl();
  if (mood == Mood::kCurious && !(in_level && Chance(kCardShare))) return RareControl();
  // A casual player would go on to the next level of a trail rather than leave it.
  if (mood == Mood::kHomesick && impatient) {
    for (const char* way_out : kWaysOut) {
      if (const std::optional<Vec2> point = ReachableButton(way_out)) return *point;
    }
  }
  const std::optional<Vec2> next = player.NextTap();
  return next ? *next : Anywhere();
}

Vec2 Monkey::RareControl() {
  std::vector<std::pair<float, Ref<Node>>> controls;
  const auto taps = [&, screen = TopScreen().Name()](const Node& node) -> int& {
    return taps_by_control[screen + "/" + node.Name()];
  };
  // Sheets, bubbles and tips lie outside the top screen.
  for (const Ref<Selectable>& control : RootNode().AllInChildren<Selectable>()) {
    const Node& node = control->node();
    if (!node.IsActiveInHierarchy() || !control->IsInteractable()) continue;
    controls.emplace_back(random.Value() * static_cast<float>(1 + taps(node)), control->node());
  }
  std::ranges::stable_sort(controls, {}, [](const auto& control) { return control.first; });
  for (const auto& [rank, node] : controls) {
    if (!IsReachable(*node)) continue;
    ++taps(*node);
    return CenterOf(*node);
  }
  return Anywhere();
}

Vec2 Monkey::AnyCard() {
  const auto cards = TopScreen().AllInChildren<Quindle::Poker>();
  const Vec2 point = cards[random.Bits() % cards.size()]->node().WorldPosition();
  return VisibleArea().Contains(point) ? point : Anywhere();
}

Vec2 Monkey::Anywhere() {
  const Rect area = VisibleArea();
  const float x = random.Range(area.min.x, area.max.x);
  return {x, random.Range(area.min.y, area.max.y)};
}

}  // namespace Drive
