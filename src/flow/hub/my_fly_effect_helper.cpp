/*
 * Keeps the counts won in a level until the hub can show them, then plays them as flights. Each
 * queue step takes its count out, so it is played once, and starts a routine on the hub. The
 * routine is given the action from TakeOverHub, and the queue and input stay held until that
 * action is called or destroyed. ShowOnlineEffect needs no hub: it lands a badge on a given node,
 * and also serves as the end of the slot show.
 */
#include "flow/hub/my_fly_effect_helper.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "farm/slots/my_slots_helper.h"
#include "flow/hub/bowed_flight.h"
#include "flow/hub/chapter_scene.h"
#include "flow/hub/hub_paths.h"
#include "flow/my_stack_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/scenes/ui_canvas.h"
#include "framework/scenes/ui_effect_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

using namespace BowedFlight;

constexpr float kWaitForCurtain = 0.5f;
constexpr float kBarGrowTime = 0.05f;
constexpr const char* kStarPunch = "level_star_ui_running";
constexpr float kStarPunchScale = 1.2f;
constexpr float kPunchTime = 0.15f;

// This many tickets fly however many were won; the true number is on the badge that follows.
constexpr int kTicketsShown = 5;
constexpr float kBadgeDelay = 0.5f;
// Offsets from the target in world space: the badge appears 2 away along x, draws back to 2.5,
// then lands.
constexpr Vec3 kBadgeStart{2, 0, 0};
constexpr Vec3 kBadgeRunUp{2.5f, 0, 0};
constexpr float kBadgeRunUpTime = 0.3f;
constexpr float kBadgeLandTime = 0.4f;
constexpr float kButtonPunchScale = 1.1f;

struct PendingCounts {
  int level_star_number = 0;
  int level_slot_number = 0;
};

Ref<Node> EffectCanvas() { return UIEffectHelper::Get(UIEffectHelper::kTopOrder).node(); }

// The sound comes first, then on_arrival, which may be null, as it is for the slot tickets.
void FlyAndChime(const Ref<Node>& item, Vec3 start, Vec3 end, Action on_arrival) {
  Fly(item, start, end, [on_arrival = std::move(on_arrival)] {
    MyAudioHelper::PlaySound("star_fly");
    Call(on_arrival);
  });
}

// Ends at scale 1 whatever the scale was before, so it suits nodes that rest at 1. Both halves
// together take 0.3 seconds.
Sequence Punch(Node& target, float scale) {
  return Sequence().Append(target.ScaleTo(scale, kPunchTime)).Append(target.ScaleTo(1, kPunchTime));
}

// Holds the popup queue and all input, until the action that it gives back is called, or is
// destroyed uncalled with the hub that plays the show.
Action TakeOverHub(const char* token, const ChapterConfig& chapter_config) {
  return [token = MyStackHelper::AppendStack(token), chapter_config,
          busy = MyStackHelper::AppendInputBusy()] {
    // The token goes before UpdateStack, so this show no longer holds the queue when it is told to
    // go on. Input is freed last.
    token.Release();
    MyStackHelper::UpdateStack(chapter_config);
    busy.Release();
  };
}

}  // namespace

void MyFlyEffectHelper::SetLevelStar(int number) {
  PerWorld<PendingCounts>().level_star_number = number;
}

void MyFlyEffectHelper::SetLevelSlot(int number) {
  PerWorld<PendingCounts>().level_slot_number = number;
}

void MyFlyEffectHelper::ResetNumber() { PerWorld<PendingCounts>() = {}; }

bool MyFlyEffectHelper::ShowLevelStarEffect(const ChapterConfig& chapter_config) {
  // The count is cleared even if no hub is found, so the show is then dropped and not put off.
  const int stars = std::exchange(PerWorld<PendingCounts>().level_star_number, 0);
  if (stars <= 0) return false;
  if (const Ref<ChapterScene> hub = ChapterScene::Find()) {
    hub->StartRoutine(UpdateLevelStar(hub, chapter_config, stars,
                                      TakeOverHub("stack_show_star", chapter_config)));
  }
  return true;
}

Routine MyFlyEffectHelper::UpdateLevelStar(Ref<ChapterScene> chapter_scene,
                                           ChapterConfig chapter_config, int level_star,
                                           Action complete_call) {
  co_await Seconds(kWaitForCurtain);
  const Ref<Node> from = chapter_scene->node().Find(HubPaths::kPlayButton);
  const Ref<Node> icon = chapter_scene->node().Find(HubPaths::kStar);
  // The saved count already includes the new stars. With 12 saved and 3 won, it starts from 9 and
  // the landings show 10, 11 and 12.
  const int before = MySolitaireHelper::GetChapterData(chapter_config).play_stars - level_star;
  // If either node is missing nothing flies, but the routine still reaches complete_call and lets
  // the queue go.
  for (int star = 1; from && icon && star <= level_star; ++star) {
    if (star > 1) co_await Seconds(kTimeBetweenLaunches);
    FlyAndChime(Instantiate("level_star_ui", chapter_scene->GetUICanvas()->node()),
                from->WorldPosition(), icon->WorldPosition(),
                [chapter_scene, icon, count = before + star] {
                  chapter_scene->ShowStars(count, kBarGrowTime);
                  // The last star's punch may still be running. It is stopped and the scale reset,
                  // so that punches do not work against each other.
                  KillTweens(kStarPunch);
                  icon->SetLocalScale(1);
                  Punch(*icon, kStarPunchScale).SetId(kStarPunch);
                });
  }
  // Counted from the last launch and long enough for the slowest flight, so the stars have landed
  // before the queue moves on.
  co_await Seconds(kLongestFlightTime);
  complete_call();
}

bool MyFlyEffectHelper::ShowSlotEffect(const ChapterConfig& chapter_config) {
  // Taken before the checks below, so tickets that cannot be shown now are not shown later either.
  const int tickets = std::exchange(PerWorld<PendingCounts>().level_slot_number, 0);
  const Ref<ChapterScene> hub = ChapterScene::Find();
  if (tickets <= 0 || !hub) return false;
  const Ref<Node> from = hub->node().Find(HubPaths::kPlayButton);
  const Ref<Node> button = hub->node().Find(HubPaths::kSlotButton);
  if (!from || !button || !button->IsActive() || !MySlotsHelper::UploadAvailable()) return false;

  const Action release = TakeOverHub("stack_show_slot", chapter_config);
  hub->StartRoutine(UpdateLevelSlot(from, button, kTicketsShown, [button, tickets, release] {
    // The button may have gone out of sight during the flights. No badge comes then, and release
    // has to be called here or the hub would stay held; otherwise the badge calls it on landing.
    if (!ShowOnlineEffect(button, "fly_level_slot_ui", tickets, button->Guard(release))) release();
  }));
  return true;
}

// Here level_star is the number of tickets to launch, not a count of stars.
Routine MyFlyEffectHelper::UpdateLevelSlot(Ref<Node> start_transform, Ref<Node> next_transform,
                                           int level_star, Action complete_call) {
  for (int ticket = 0; ticket < level_star; ++ticket) {
    if (ticket > 0) co_await Seconds(kTimeBetweenLaunches);
    FlyAndChime(Instantiate("level_slot_ui", EffectCanvas()), start_transform->WorldPosition(),
                next_transform->WorldPosition(), nullptr);
  }
  co_await Seconds(kLongestFlightTime);
  complete_call();
}

bool MyFlyEffectHelper::ShowOnlineEffect(const Ref<Node>& rect_transform, std::string template_name,
                                         int number, Action on_completed) {
  if (!rect_transform || !rect_transform->IsActive()) return false;
  const Action land_badge = [target = rect_transform, template_name = std::move(template_name),
                             number, on_completed = std::move(on_completed)] {
    const Ref<Node> badge = Instantiate(template_name, EffectCanvas());
    if (const auto label = badge->InChildren<Text>()) label->SetText(fmt::format("x{}", number));
    // Read after the delay, so the badge goes to where the target is by then.
    const Vec3 place = target->WorldPosition();
    badge->SetWorldPosition(place + kBadgeStart);
    const Tween landing = Sequence()
                              .Append(badge->MoveWorldTo(place + kBadgeRunUp, kBadgeRunUpTime))
                              .Append(badge->MoveWorldTo(place, kBadgeLandTime))
                              .AppendCallback([badge] { badge->Destroy(); })
                              .Append(Punch(*target, kButtonPunchScale))
                              .OnComplete([] { MyAudioHelper::PlaySound("star_fly"); })
                              .OnComplete(on_completed);
    // The sequence lasts 0.3 + 0.4 + 0.15 + 0.15, 1 second in all, and the queue is delayed by as
    // much.
    MyStackHelper::DelayRunning(landing.Duration());
  };
  MyStackHelper::DelayRunning(kBadgeDelay, rect_transform->Guard(land_badge));
  return true;
}

}  // namespace Quindle
