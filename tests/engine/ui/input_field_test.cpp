/*
 * Types into a text field through window events and checks its text, the clipboard, the
 * end-of-edit report and the place of the caret. Edit builds a fresh field and taps it, which
 * starts the typing, so Write and Press need an Edit before them. The caret is a node of its own
 * under the label, and its edges show where it is drawn.
 */
#include "engine/ui/input_field.h"

#include <gmock/gmock.h>

#include "support/ui_test.h"

namespace Engine {
namespace {

using enum Platform::Key;
using ::testing::ElementsAre;

class InputFieldTest : public UiTest {
 protected:
  // The settings are pasted into the InputField's JSON object after other members, so they must be
  // a list of members without braces.
  void Edit(const char* settings) {
    Build(fmt::format(R"({{"name": "field", "size": [300, 120], "components": {{"Image": {{}},
        "InputField": {{"label": "label", "caret": "label/caret", {}}}}},
      "children": [{{"name": "label", "anchor": "stretch",
        "components": {{"Text": {{"align": "top_left"}}}}, "children": [{{"name": "caret"}}]}}]}})",
                      settings));
    field = Find<InputField>("field");
    Tap({0, 0});
  }
  void Write(std::string text) { Send({.type = Type::kText, .text = std::move(text)}); }
  void Press(std::initializer_list<Platform::Key> keys) {
    for (const auto key : keys) Send({.type = Type::kKeyDown, .key = key});
  }

  Ref<InputField> field;
};

TEST_F(InputFieldTest, EditsByCharactersWithinItsLimit) {
  Edit(R"("limit": 5, "text": "农场")");
  Write("ab");
  // From "农场ab" two steps left put the caret before the "a". Backspace then takes the whole
  // three-byte "场" and Delete the "a".
  Press({kLeft, kLeft, kBackspace, kDelete});
  EXPECT_EQ(field->GetText(), "农b");

  // The line break, the invalid byte and the tab are dropped. Two characters are there already, so
  // the limit of 5 leaves room for "x", "y" and "田", and the "z"s are lost.
  host.clipboard().SetText("x\n\xFF\ty田zzz");
  Press({kPaste});
  EXPECT_EQ(field->GetText(), "农xy田b");

  // Backspace and Delete on the emptied field must do nothing, and the cut text stays on the
  // clipboard.
  Press({kSelectAll, kCut, kBackspace, kDelete});
  EXPECT_EQ(field->GetText(), "");
  EXPECT_EQ(host.clipboard().GetText(), "农xy田b");
}

TEST_F(InputFieldTest, EachWayOfEndingIsReportedOnceAndGivesUpTheKeyboard) {
  const Action endings[] = {[&] { Press({kEnter}); },
                            [&] {
                              // The field reaches only to x = 150, so this tap lands outside it.
                              Tap({500, 0});
                            },
                            [&] { canvas->Destroy(); }};
  for (const Action& end : endings) {
    Edit(R"("text": "a")");
    std::vector<std::string> reported;
    field->on_end_edit.Add([&](const std::string& text) { reported.push_back(text); });
    EXPECT_TRUE(host.window().TakesTextInput());
    Write("b");
    end();
    // Typing after the end must neither reach the text nor cause a second report.
    Write("c");
    EXPECT_THAT(reported, ElementsAre("ab"));
    EXPECT_FALSE(host.window().TakesTextInput());
  }
}

TEST_F(InputFieldTest, TheCaretStaysInSightAndMovesBetweenLines) {
  Edit(R"("multiline": false)");
  Write(std::string(80, 'w'));
  // The letters are far wider than the field, so the text scrolls and the caret sits at the right
  // edge, 150. Home scrolls back to -150.
  EXPECT_EQ(Edges("field/label/caret")[0], 150);
  Press({kHome});
  EXPECT_EQ(Edges("field/label/caret")[0], -150);

  Edit(R"("multiline": true, "text": "a\nb\nc\nd")");
  // In a multiline field Enter adds a line instead of ending the edit. The caret is then on an
  // empty fifth line, held at the bottom edge, and two steps up lead to the start of "c".
  Press({kEnter});
  EXPECT_EQ(Edges("field/label/caret")[1], -60);
  Press({kUp, kUp});
  Write("!");
  EXPECT_EQ(field->GetText(), "a\nb\n!c\nd\n");
}

}  // namespace

}  // namespace Engine
