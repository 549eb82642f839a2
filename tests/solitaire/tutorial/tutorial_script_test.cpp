/*
 * Feeds small JSON scripts to the tutorial reader and checks what it hands out: steps in order
 * through TakeNext, a look at the steps not yet taken through FindAhead, and watch steps through
 * TakeWatched alone.
 */
#include "solitaire/tutorial/tutorial_script.h"

#include "support/content_test.h"

namespace Quindle {
namespace {

using TutorialScriptTest = ContentTest;

TEST_F(TutorialScriptTest, ReadsStepsWithTheirDefaultsAndTidiesTheirTexts) {
  TutorialScript script(R"([
      {"tutorial_type": "欢迎文字", "contents": {"英语": "\u00a0One\\ntwo\u00a0three "}},
      {"tutorial_type": "结束语", "position": -120, "sound_guid_tip": "off"}])");
  const TutorialConfig first = *script.TakeNext();
  EXPECT_EQ(first.multi_language(), "One\ntwo three");
  EXPECT_EQ(first.dialog_position.y, 300);
  EXPECT_TRUE(first.sound_guid_tip);
  EXPECT_FALSE(script.FindAhead(TutorialType::welcome_text_type));
  EXPECT_TRUE(script.FindAhead(TutorialType::message_description_type));

  const TutorialConfig second = *script.TakeNext();
  EXPECT_EQ(second.dialog_position.y, -120);
  EXPECT_FALSE(second.sound_guid_tip);
  EXPECT_FALSE(script.TakeNext());
  // Broken JSON acts as a script without steps.
  EXPECT_FALSE(TutorialScript("[{").TakeNext());
}

TEST_F(TutorialScriptTest, AWatchStepIsOutsideTheOrderAndAnswersOneOfItsCardsOnce) {
  TutorialScript script(
      R"([{"tutorial_type": "监听指定牌被翻开", "tutorial_target": "hen#egg#"}])");
  // The trailing # must not create an empty name that matches "", and "eg" must not match part of
  // "egg". Taking "egg" uses up the whole step, so "hen" finds nothing.
  EXPECT_FALSE(script.TakeNext());
  EXPECT_FALSE(script.TakeWatched("eg"));
  EXPECT_FALSE(script.TakeWatched(""));
  EXPECT_TRUE(script.TakeWatched("egg"));
  EXPECT_FALSE(script.TakeWatched("hen"));
}

}  // namespace
}  // namespace Quindle
