/*
 * Opens message boxes as popups of the default scene manager, fills them in and drives them by
 * taps and the back key. The callbacks append to a local list, string or counter, so each check
 * covers how many answers came as well as what they were. Open has to come first, since the box
 * and the parts below its background are looked up through it.
 */
#include "flow/scenes/message_box_scene.h"

#include "support/scene_test.h"

namespace Quindle {
namespace {

class MessageBoxTest : public SceneTest {
 protected:
  void Open(const char* name) {
    box = MySceneManager::GetDefault().Popup<MessageBoxScene>(name);
    RunFor(kOpeningTime);
  }
  Ref<Node> Part(const std::string& name) { return box->node().Find("normal_canvas/bg/" + name); }

  Ref<MessageBoxScene> box;
};

TEST_F(MessageBoxTest, OneButtonIgnoresTheBackKeyAndMayHideItsCloseButton) {
  for (const bool closable : {true, false}) {
    std::vector<bool> answers;
    Open(MessageBoxScene::kOneButton);
    box->StartMessage("Title", "Words", "Fine", closable,
                      [&](bool yes) { answers.push_back(yes); });
    EXPECT_EQ(TextOf(Part("popup_desc")), "Words");
    Back();
    Tap(*Part("close_btn"));
    Tap(*Part("btn_green_long"));
    // The closable box answers false for its close button and then true for the green one. In the
    // other round the tap on the close button adds nothing, which leaves only true.
    EXPECT_EQ(answers, (closable ? std::vector{false, true} : std::vector{true}));
  }
}

TEST_F(MessageBoxTest, TheBackKeyGivesTheRightHandAnswer) {
  std::string answers;
  Open(MessageBoxScene::kTwoButtons);
  box->StartMessage("Title", "Words", "Quit", "Stay", [&](const std::string& a) { answers += a; });
  EXPECT_EQ(TextOf(Part("btn_red_long")), "Quit");
  Back();
  Tap(*Part("btn_red_long"));
  // The back key gives "right" first and the red button then adds "left", so one string checks
  // both the values and their order.
  EXPECT_EQ(answers, "rightleft");
}

TEST_F(MessageBoxTest, ANoticeAnswersItsButtonAndTheBackKey) {
  int answers = 0;
  Open(MessageBoxScene::kNotice);
  box->StartNotice("Title", "Words", "Fine", [&] { ++answers; });
  EXPECT_EQ(TextOf(Part("message_label_scroll")), "Words");
  Back();
  Tap(*Part("btn_green_long"));
  EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace Quindle
