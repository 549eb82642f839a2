#include "flow/my_stack_helper.h"

#include <algorithm>

#include "flow/hub_popup_steps.h"
#include "framework/input/escape_input_helper.h"
#include "framework/input/hand_system_helper.h"
#include "platform/random.h"
#include "solitaire/configs/chapter_config.h"

namespace Quindle {
namespace {

constexpr float kFirstDelay = 0.05f;
constexpr float kUsualDelay = 0.01f;

// The tokens held, by the number each was given. A reset starts a new list, so that a token of
// before it finds nothing to take away from the next hub's.
struct Tokens {
  std::vector<std::pair<int, std::string>> held;
  int taken = 0;
};

struct PopupQueue {
  std::vector<MyStackHelper::StackMethodClass> stack_method_defaults = HubPopupSteps();
  std::shared_ptr<Tokens> tokens = std::make_shared<Tokens>();
  float duration_stack = kFirstDelay;
  // Counts the resets, so that a run asked for by a hub that a reset took away is dropped: it would
  // open its popup over the title, where the next hub clears it with its token still held.
  int resets = 0;
};

void RunSteps(const ChapterConfig& chapter_config) {
  if (MyStackHelper::HasStack()) return;
  auto steps = MyStackHelper::StackMethods();
  std::ranges::stable_sort(steps, {}, &MyStackHelper::StackMethodClass::sort_order);
  for (const auto& step : steps) {
    if (step.stack_method(chapter_config)) return;
  }
}

}  // namespace

// What copies of one `Hold` share: how to let go, which is done once.
struct MyStackHelper::Hold::Held {
  explicit Held(Action release) : release(std::move(release)) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  // May run as the world goes, so what it lets go of is reached through handles that tell.
  ~Held() {
    Protect("letting go of a hold", [this] { LetGo(); });
  }

  void LetGo() {
    if (const Action done = std::exchange(release, {})) done();
  }

  Action release;
};

void MyStackHelper::Hold::Release() const {
  if (held) held->LetGo();
}

void MyStackHelper::UpdateStack(const ChapterConfig& chapter_config) {
  const float delay = std::exchange(PerWorld<PopupQueue>().duration_stack, kUsualDelay);
  DelayRunning(delay, [chapter_config, resets = PerWorld<PopupQueue>().resets] {
    if (resets == PerWorld<PopupQueue>().resets) RunSteps(chapter_config);
  });
}

void MyStackHelper::UpdateStack(float duration) {
  PerWorld<PopupQueue>().duration_stack = duration;
}

std::vector<MyStackHelper::StackMethodClass>& MyStackHelper::StackMethods() {
  return PerWorld<PopupQueue>().stack_method_defaults;
}

MyStackHelper::Hold MyStackHelper::AppendStack(std::string_view stack) {
  const std::shared_ptr<Tokens>& tokens = PerWorld<PopupQueue>().tokens;
  const int number = ++tokens->taken;
  tokens->held.emplace_back(number, stack);
  return Hold(std::make_shared<Hold::Held>([list = std::weak_ptr(tokens), number] {
    if (const auto alive = list.lock()) {
      std::erase_if(alive->held, [number](const auto& token) { return token.first == number; });
    }
  }));
}

bool MyStackHelper::HasStack() { return !PerWorld<PopupQueue>().tokens->held.empty(); }

std::vector<std::string> MyStackHelper::Stack() {
  std::vector<std::string> names;
  for (const auto& [number, name] : PerWorld<PopupQueue>().tokens->held) names.push_back(name);
  return names;
}

void MyStackHelper::RestSolitaire() {
  PopupQueue& queue = PerWorld<PopupQueue>();
  queue.tokens = std::make_shared<Tokens>();
  ++queue.resets;
  EscapeInputHelper::Get().ClearBusy();
  HandSystemHelper::Get().ClearBusy();
}

MyStackHelper::Hold MyStackHelper::AppendInputBusy() {
  std::string key = GetHost().random().NewGuid();
  const Ref<EscapeInputHelper> escape = EscapeInputHelper::Get();
  const Ref<HandSystemHelper> hand = HandSystemHelper::Get();
  escape->AppendBusy(key);
  hand->AppendBusy(key);
  return Hold(std::make_shared<Hold::Held>([escape, hand, key = std::move(key)] {
    if (escape) escape->RemoveBusy(key);
    if (hand) hand->RemoveBusy(key);
  }));
}

void MyStackHelper::DelayRunning(float duration, Action callback) {
  After(duration, [busy = AppendInputBusy(), callback = std::move(callback)] {
    busy.Release();
    Call(callback);
  });
}

void MyStackHelper::AppendInputBusy(float duration, Action callback) {
  DelayRunning(duration, std::move(callback));
}

}  // namespace Quindle
