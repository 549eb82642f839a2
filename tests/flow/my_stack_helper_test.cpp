/*
 * Exercises the queue that decides which popup opens next. Steps are asked by rising order until
 * one opens something, and none is asked while a token is held. A request does not run at once, so
 * a delay, a token or a reset that follows it can still hold it back or drop it. The steps of
 * these tests only note their order and give a fixed answer.
 */
#include "flow/my_stack_helper.h"

#include "framework/input/escape_input_helper.h"
#include "framework/input/hand_system_helper.h"
#include "solitaire/configs/chapter_config.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

class PopupQueueTest : public ContentTest {
 protected:
  PopupQueueTest() { MyStackHelper::StackMethods().clear(); }

  void AddStep(int order, bool opens) {
    MyStackHelper::StackMethods().push_back({order, [=, this](const ChapterConfig&) {
                                               asked.push_back(order);
                                               return opens;
                                             }});
  }
  std::vector<int> RunQueue() {
    MyStackHelper::UpdateStack(ChapterConfig());
    RunFor(0.1);
    // Hands over the notes and leaves the list empty, so each call returns what was asked since
    // the call before.
    return std::exchange(asked, {});
  }
  // Touch and the escape key have to be blocked and freed together, which every call checks along
  // the way.
  static bool Blocked() {
    EXPECT_EQ(HandSystemHelper::Get().IsBusying(), EscapeInputHelper::Get().IsBusying());
    return HandSystemHelper::Get().IsBusying();
  }

  std::vector<int> asked;
};

TEST_F(PopupQueueTest, AsksStepsInOrderUntilOneOpensAndNoneWhileATokenIsHeld) {
  // Added out of order on purpose. Step 5 declines, 30 opens, and 90 is never reached.
  AddStep(90, true);
  AddStep(30, true);
  AddStep(5, false);
  EXPECT_EQ(RunQueue(), std::vector({5, 30}));

  const MyStackHelper::Hold first = MyStackHelper::AppendStack("wheel");
  const MyStackHelper::Hold second = MyStackHelper::AppendStack("wheel");
  second.Release();
  // Both tokens have the same name. A second release of the same one may not free the other, so
  // the queue stays held until the first goes.
  second.Release();
  EXPECT_TRUE(RunQueue().empty());
  first.Release();
  EXPECT_EQ(RunQueue(), std::vector({5, 30}));
}

TEST_F(PopupQueueTest, ATokenGoesWithThePopupThatKeepsItInACallback) {
  struct Popup final : Component {
    Action on_collect;
  };
  AddStep(1, true);
  const Ref<Popup> popup = Node::Create("popup")->Add<Popup>();
  // The callback owns the token. Destroying the popup destroys the callback and what it captured,
  // and this has to free the queue although Release is never called.
  popup->on_collect = [token = MyStackHelper::AppendStack("popup")] { token.Release(); };
  EXPECT_TRUE(RunQueue().empty());
  popup->node().Destroy();
  Step();
  EXPECT_EQ(RunQueue(), std::vector({1})) << "a popup destroyed uncollected kept its token";
}

TEST_F(PopupQueueTest, ALongerDelayBlocksInputAndHoldsForOneRun) {
  AddStep(1, true);
  MyStackHelper::UpdateStack(0.5f);
  EXPECT_TRUE(RunQueue().empty());
  EXPECT_TRUE(Blocked());
  // Together with the 0.1 seconds inside RunQueue this makes 0.55, just past the delay.
  RunFor(0.45);
  EXPECT_FALSE(Blocked());
  // One entry is from the run that waited, the other from this call. The request made during the
  // delay added no run of its own.
  EXPECT_EQ(RunQueue(), std::vector({1, 1}));
}

TEST_F(PopupQueueTest, AResetDropsTokensAndBlocksButDelayedActionsStillRun) {
  bool ran = false;
  const MyStackHelper::Hold interrupted = MyStackHelper::AppendStack("interrupted show");
  MyStackHelper::DelayRunning(1, [&] { ran = true; });
  MyStackHelper::RestSolitaire();
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(MyStackHelper::HasStack());
  const MyStackHelper::Hold next = MyStackHelper::AppendStack("next hub's show");
  // This token is from before the reset, and releasing it late may not take away the newer one.
  interrupted.Release();
  EXPECT_EQ(MyStackHelper::Stack(), std::vector<std::string>{"next hub's show"});

  // The first delay ends after one second, when this one still has another to go. Its action runs,
  // but the block now belongs to the second.
  MyStackHelper::DelayRunning(2);
  RunFor(1.1);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Blocked()) << "the old delay released the new one's block";
}

TEST_F(PopupQueueTest, ARunAskedForBeforeAResetIsDropped) {
  AddStep(1, true);
  MyStackHelper::UpdateStack(ChapterConfig());
  MyStackHelper::RestSolitaire();
  RunFor(0.1);
  EXPECT_TRUE(asked.empty()) << "the old hub's run opened a popup over the title";
  // The reset drops the pending run and keeps the steps, so a new request works as usual.
  EXPECT_EQ(RunQueue(), std::vector({1}));
}

}  // namespace
}  // namespace Quindle
