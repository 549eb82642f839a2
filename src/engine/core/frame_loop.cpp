#include "engine/core/frame_loop.h"

#include "engine/core/game_time.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/view.h"
#include "engine/draw/scene_drawing.h"
#include "engine/routines/routine_runner.h"
#include "engine/tweens/tween_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "platform/host.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "platform/window.h"

namespace Engine {
namespace {

struct QuitRequest {
  bool made = false;
};

// What the player did after a finished tap, within the same frame. It waits for the next, because
// the game must answer one tap (cover the screen, lock its input) before it hears another.
struct Backlog {
  std::vector<InputEvent> events;
};

bool IsFromPlayersHands(const InputEvent& event) {
  using enum InputEvent::Type;
  return event.type == kPointerDown || event.type == kPointerMove || event.type == kPointerUp ||
         event.type == kWheel || event.type == kKeyDown || event.type == kKeyUp ||
         event.type == kText;
}

std::vector<InputEvent> TakeOneFrameOf(std::vector<InputEvent> arrived) {
  using enum InputEvent::Type;
  std::vector<InputEvent>& backlog = PerWorld<Backlog>().events;
  arrived.insert(arrived.begin(), backlog.begin(), backlog.end());
  backlog.clear();

  std::vector<InputEvent> events;
  bool tapped = false;
  for (InputEvent& event : arrived) {
    if (event.type == kMinimised || event.type == kFocusLost) backlog.clear();
    const bool waits = tapped && (event.type == kPointerDown || !backlog.empty());
    tapped |= event.type == kPointerUp;
    (waits && IsFromPlayersHands(event) ? backlog : events).push_back(std::move(event));
  }
  return events;
}

void LayOut() {
  Canvas::FitAll();
  Layout::Flush();
}

}  // namespace

FrameLoop::FrameLoop(Platform::Host& host) : world(host) { FitView(); }

void FrameLoop::Step(double seconds) {
  if (has_quit) return;
  if (!paused) Time::BeginFrame(seconds);
  ReadInput();
  if (!paused) {
    auto& tree = PerWorld<SceneTree>();
    auto& routines = PerWorld<RoutineRunner>();
    Protect("a network callback", [&] { world.host().http().Poll(); });
    tree.RunStarts();
    tree.RunUpdates();
    routines.Resume();
    PerWorld<TweenRunner>().Update();
    Protect("layout", LayOut);
    Protect("drawing", DrawFrame);
    routines.ResumeAtEndOfFrame();
    tree.RunDestruction();
  }
  if (PerWorld<QuitRequest>().made) Quit();
}

// What follows, the world's teardown and the devices' closing, is not the player's to wait for.
void FrameLoop::Quit() {
  if (std::exchange(has_quit, true)) return;
  PerWorld<SceneTree>().NotifyQuit();
  StorePreferences();
  world.host().window().Hide();
}

void FrameLoop::ReadInput() {
  auto events = TakeOneFrameOf(world.host().window().PollEvents());
  FitView();
  auto& input = PerWorld<Input>();
  input.BeginFrame(std::move(events));
  for (const InputEvent& event : input.Events()) Handle(event);
  // What the last frame made after its layout must be in place before it can be hit.
  Protect("layout", LayOut);
  Protect("input", [&] { PerWorld<EventSystem>().Process(input.Events()); });
}

void FrameLoop::Handle(const InputEvent& event) {
  using enum InputEvent::Type;
  if (event.type == kClose) RequestQuit();
  if (event.type == kMinimised || event.type == kRestored) SetPaused(event.type == kMinimised);
  if (event.type == kFocusGained || event.type == kFocusLost) {
    PerWorld<SceneTree>().NotifyFocus(event.type == kFocusGained);
  }
}

void FrameLoop::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  PerWorld<SceneTree>().NotifyPause(paused);
  if (paused) {
    StorePreferences();
  } else {
    Time::BeginFrame(0);  // the time spent in the background is not game time
  }
}

void FrameLoop::FitView() {
  const auto size = world.host().window().Size();
  PerWorld<View>().SetScreenSize({size.width, size.height});
}

void FrameLoop::StorePreferences() {
  const auto stored = world.host().preferences().Flush();
  if (!stored) LogWarning("the preferences were not stored: " + stored.error());
}

void RequestQuit() { PerWorld<QuitRequest>().made = true; }

}  // namespace Engine
