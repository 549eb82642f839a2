/*
 * Checks when a key press counts as a click on a button. Each case lays out two buttons with an
 * optional node over them, sends a key and compares the names that the click handlers collected.
 * The key goes by the same reach as a tap, so covering nodes, locked buttons and a disabled
 * raycaster matter. A text field with the focus takes the key first.
 */
#include "engine/ui/key_shortcut.h"

#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input_field.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using enum Platform::Key;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two buttons that Enter may press, "left" shown before "right", and whatever a case lays over
// them.
class KeyShortcutTest : public UiTest {
 protected:
  // The text given is appended to a JSON list of nodes, so it is either empty or starts with a
  // comma. The "left" shortcut names no key and relies on Enter being the default.
  void BuildButtons(const std::string& over_them) {
    Build(R"({"name": "left", "position": [-300, 0], "size": [200, 100],
               "components": {"Image": {}, "Button": {}, "KeyShortcut": {}}},
             {"name": "right", "position": [300, 0], "size": [200, 100],
               "components": {"Image": {}, "Button": {}, "KeyShortcut": {"key": "enter"}}})" +
          over_them);
    // Names from an earlier case would otherwise count in the next one.
    pressed.clear();
    for (const char* name : {"left", "right"}) {
      Find<Button>(name)->on_click.Add([this, name] { pressed.emplace_back(name); });
    }
  }
  void Press(Platform::Key key) { Send({.type = Type::kKeyDown, .key = key}); }

  std::vector<std::string> pressed;
};

TEST_F(KeyShortcutTest, TheKeyPressesOnlyWhatATapWouldReachAndOfThoseTheLastShown) {
  // With both in reach, "right" wins as the later one. The cover spans x from 100 to 500, which
  // hides "right" (200 to 400) and leaves "left" free. The shade is fully transparent but still
  // catches taps, so nothing is pressed, whereas an image that is no raycast target hides nothing.
  const struct {
    const char* over_them;
    std::vector<std::string> pressed;
  } cases[] = {
      {"", {"right"}},
      {R"(, {"name": "cover", "position": [300, 0], "size": [400, 300], "components": {"Image": {}}})",
       {"left"}},
      {R"(, {"name": "shade", "size": [1920, 1080], "components": {"Image": {"color": "#00000000"}}})",
       {}},
      {R"(, {"name": "see_through", "size": [1920, 1080],
            "components": {"Image": {"raycast_target": false}}})",
       {"right"}},
  };
  for (const auto& each : cases) {
    BuildButtons(each.over_them);
    Press(kEnter);
    EXPECT_EQ(pressed, each.pressed) << each.over_them;
  }

  BuildButtons("");
  // A button that cannot be pressed passes the key on to the next candidate. Space belongs to
  // neither button and adds nothing.
  Find<Button>("right")->interactable = false;
  Press(kEnter);
  Press(kSpace);
  EXPECT_THAT(pressed, ElementsAre("left"));

  canvas->Get<GraphicRaycaster>()->SetEnabled(false);  // the screen takes no input
  // The list is not cleared here, so the single "left" is still the one from before.
  Press(kEnter);
  EXPECT_THAT(pressed, ElementsAre("left"));
}

TEST_F(KeyShortcutTest, AFieldBeingTypedInKeepsItsKeys) {
  BuildButtons(R"(, {"name": "field", "position": [0, 300], "size": [300, 100],
      "components": {"Image": {}, "InputField": {"label": "label"}},
      "children": [{"name": "label", "anchor": "stretch", "components": {"Text": {}}}]})");
  // The field lies above both buttons, so this tap gives it the focus without clicking either.
  Tap({0, 300});
  Press(kEnter);  // ends the typing, and no more
  EXPECT_THAT(pressed, IsEmpty());
  Press(kEnter);
  EXPECT_THAT(pressed, ElementsAre("right"));

  Tap({0, 300});
  // Both questions below concern the frame of this one step. Escape ends the editing in that very
  // frame, yet it must still count as used by the field, or a shortcut elsewhere would react to
  // the same press.
  host.window().Push({.type = Type::kKeyDown, .key = kEscape});
  Step();
  const Input& input = PerWorld<Input>();
  EXPECT_TRUE(input.KeyPressed(kEscape));
  EXPECT_FALSE(input.KeyPressedOutsideFocus(kEscape));
  EXPECT_FALSE(Find<InputField>("field")->IsEditing());
}

}  // namespace
}  // namespace Engine
