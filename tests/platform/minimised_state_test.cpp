/*
 * Runs lists of window and input events through MinimisedState and checks which events come out,
 * in what order, and whether the window counts as minimised at the end. Every case starts from a
 * new state, so none depends on another.
 */
#include "platform/minimised_state.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using ::testing::ElementsAreArray;
using enum InputEvent::Type;

struct Case {
  std::vector<InputEvent> given;
  std::vector<InputEvent::Type> heard;
  bool minimised_after;
};

std::vector<InputEvent::Type> TypesOf(const std::vector<InputEvent>& events) {
  std::vector<InputEvent::Type> types;
  for (const InputEvent& event : events) types.push_back(event.type);
  return types;
}

TEST(MinimisedStateTest, APressTheFocusOrADrawingOnAWindowThoughtMinimisedRestoresItFirst) {
  // A held key repeats without a new press, so this leaves the window minimised where a plain
  // kKeyDown restores it.
  const InputEvent repeat{.type = kKeyDown, .repeat = true};
  // Repeated news is dropped: in the first case four events become two. Where a press restores the
  // window, kRestored is put in before it, and a real kRestored that follows, as after kKeyDown,
  // is not passed on again.
  const std::vector<Case> cases = {
      {{{kMinimised}, {kMinimised}, {kRestored}, {kRestored}}, {kMinimised, kRestored}, false},
      {{{kRestored}, {kPointerDown}}, {kPointerDown}, false},
      {{{kMinimised}, {kPointerMove}, {kPointerUp}, {kKeyUp}, repeat},
       {kMinimised, kPointerMove, kPointerUp, kKeyUp, kKeyDown},
       true},
      {{{kMinimised}, {kPointerDown}, {kPointerUp}},
       {kMinimised, kRestored, kPointerDown, kPointerUp},
       false},
      {{{kMinimised}, {kWheel}}, {kMinimised, kRestored, kWheel}, false},
      {{{kMinimised}, {kKeyDown}, {kRestored}}, {kMinimised, kRestored, kKeyDown}, false},
      {{{kMinimised}, {kFocusGained}}, {kMinimised, kRestored, kFocusGained}, false},
      {{{kMinimised}, {kExposed}, {kExposed}}, {kMinimised, kRestored, kExposed, kExposed}, false},
      {{{kFocusLost}, {kMinimised}, {kText}}, {kFocusLost, kMinimised, kText}, true},
      {{{kExposed}, {kFocusGained}}, {kExposed, kFocusGained}, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    MinimisedState state;
    EXPECT_THAT(TypesOf(state.Follow(cases[i].given)), ElementsAreArray(cases[i].heard)) << i;
    EXPECT_EQ(state.IsMinimised(), cases[i].minimised_after) << i;
  }
}

}  // namespace
}  // namespace Platform
