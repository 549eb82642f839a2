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

struct PopupQueue {
  std::vector<MyStackHelper::StackMethodClass> stack_method_defaults = HubPopupSteps();
  std::vector<std::string> stack_strings;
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

void MyStackHelper::AppendStack(std::string_view stack) {
  PerWorld<PopupQueue>().stack_strings.emplace_back(stack);
}

void MyStackHelper::ClearStack(std::string_view stack) {
  auto& tokens = PerWorld<PopupQueue>().stack_strings;
  if (const auto held = std::ranges::find(tokens, stack); held != tokens.end()) tokens.erase(held);
}

bool MyStackHelper::HasStack() { return !PerWorld<PopupQueue>().stack_strings.empty(); }

const std::vector<std::string>& MyStackHelper::Stack() {
  return PerWorld<PopupQueue>().stack_strings;
}

void MyStackHelper::RestSolitaire() {
  PopupQueue& queue = PerWorld<PopupQueue>();
  queue.stack_strings.clear();
  ++queue.resets;
  EscapeInputHelper::Get().ClearBusy();
  HandSystemHelper::Get().ClearBusy();
}

std::string MyStackHelper::AppendInputBusy() {
  std::string animation = GetHost().random().NewGuid();
  EscapeInputHelper::Get().AppendBusy(animation);
  HandSystemHelper::Get().AppendBusy(animation);
  return animation;
}

void MyStackHelper::DeleteInputBusy(const std::string& animation) {
  EscapeInputHelper::Get().RemoveBusy(animation);
  HandSystemHelper::Get().RemoveBusy(animation);
}

void MyStackHelper::DelayRunning(float duration, Action callback) {
  After(duration, [animation = AppendInputBusy(), callback = std::move(callback)] {
    DeleteInputBusy(animation);
    if (callback) callback();
  });
}

void MyStackHelper::AppendInputBusy(float duration, Action callback) {
  DelayRunning(duration, std::move(callback));
}

}  // namespace Quindle
