/*
 * Drives nodes and components frame by frame on the headless host and checks what the tree
 * promises about them. A witness component writes the name of each hook into a trail that belongs
 * to the world, and the tests step, take the trail and compare the order. The others look at
 * results directly: paths, placement under a new parent, anchored rectangles, and listeners that
 * change or outlive their event.
 */
#include <gmock/gmock.h>

#include "engine/core/misses.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Trail = std::vector<std::string>;

class Witness final : public Component {
 public:
  // Called from within the update, after it is noted, so that a test can act in the middle of a
  // frame.
  Action on_update;

 private:
  static void Note(const char* hook) { PerWorld<Trail>().push_back(hook); }
  void OnCreated() override { Note("created"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    Call(on_update);
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "return"); }
  void OnQuit() override { Note("quit"); }
};

class SceneTreeTest : public EngineTest {
 protected:
  // Leaves an empty trail behind, so the next expectation sees only what happened since this one.
  static Trail TakeTrail() { return std::exchange(PerWorld<Trail>(), {}); }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f)
      << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(SceneTreeTest, HooksFollowTheNodeAndHandlesGoNullAtTheEndOfTheFrame) {
  const auto parent = Node::Create("parent");
  parent->SetActive(false);
  const auto witness = Node::Create("child", parent)->Add<Witness>();
  Step();
  // A component under an inactive parent is created, but neither enabled nor started.
  EXPECT_THAT(TakeTrail(), ElementsAre("created"));

  parent->SetActive(true);
  Step(2);
  EXPECT_THAT(TakeTrail(), ElementsAre("enable", "start", "update", "update"));

  witness->on_update = [&] {
    // The node goes only at the end of the frame. Until then the handle holds, which the next line
    // relies on, and the disable and destroy hooks come after the update has returned.
    parent->Destroy();
    EXPECT_TRUE(witness);
  };
  Step();
  EXPECT_THAT(TakeTrail(), ElementsAre("update", "disable", "destroy"));
  EXPECT_FALSE(witness);
  EXPECT_THROW(parent->SetActive(true), NullRefError);
  EXPECT_THROW(Node::Create("orphan", parent), NullRefError);
}

TEST_F(SceneTreeTest, AComponentDestroyedWithItsNodeSaysFarewellOnce) {
  const auto node = Node::Create("node");
  node->Add<Witness>()->Destroy();
  // A destroyed component is no longer found, even before the frame ends. As no frame has run, it
  // has had no start or update either.
  EXPECT_FALSE(node->Get<Witness>());
  node->Destroy();
  Step();
  EXPECT_THAT(TakeTrail(), ElementsAre("created", "enable", "disable", "destroy"));
}

TEST_F(SceneTreeTest, AnErrorInOneUpdateDoesNotStopTheOthers) {
  // Calling through an empty handle throws. The error is kept for TakeErrors, and the second node
  // still has its update.
  Node::Create("first")->Add<Witness>()->on_update = [] { Ref<Node>()->Destroy(); };
  bool second_ran = false;
  Node::Create("second")->Add<Witness>()->on_update = [&] { second_ran = true; };
  Step();
  EXPECT_TRUE(second_ran);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("null handle")));
}

TEST_F(SceneTreeTest, NoFrameRunsInTheBackgroundOrAfterQuitting) {
  Node::Create("node")->Add<Witness>();
  Step();
  TakeTrail();
  host.window().Minimise();
  Step(3);
  host.window().Push({.type = Platform::InputEvent::Type::kRestored});
  Step();
  host.window().Push({.type = Platform::InputEvent::Type::kClose});
  Step(3);
  // Three steps in the background add one pause and no update. Closing still lets one update
  // through before the quit, and the two steps left over add nothing.
  EXPECT_THAT(TakeTrail(), ElementsAre("pause", "return", "update", "update", "quit"));
}

// A window manager can mark a window hidden that is still in sight. Until the player presses
// something the game stands still, and then it goes on before it hears the press.
TEST_F(SceneTreeTest, APressBringsBackAWindowThoughtMinimised) {
  using enum Platform::InputEvent::Type;
  Node::Create("node")->Add<Witness>();
  Step();
  TakeTrail();
  host.window().Minimise();
  Step();
  // Moving or letting go is not a press, so the game stays paused through both steps.
  host.window().Push({.type = kPointerMove});
  host.window().Push({.type = kPointerUp});
  Step(2);
  EXPECT_THAT(TakeTrail(), ElementsAre("pause"));
  host.window().Push({.type = kPointerDown});
  Step();
  EXPECT_THAT(TakeTrail(), ElementsAre("return", "update"));
  EXPECT_FALSE(host.window().IsMinimised());
}

TEST_F(SceneTreeTest, OnlyRequiredPathsAreRecordedWhenMissing) {
  const auto top = Node::Create("top");
  const auto leaf = Node::Create("leaf", Node::Create("branch", top));
  EXPECT_EQ(top->Find("branch/leaf"), leaf);
  EXPECT_EQ(leaf->Find("../.."), top);
  EXPECT_FALSE(top->TryFind("optional"));
  EXPECT_FALSE(top->Find<Witness>("branch"));
  // TryFind leaves no record, and paths that were found leave none. Only the Find for a component
  // that "branch" lacks counts as a miss.
  EXPECT_THAT(PerWorld<Misses>().entries, ElementsAre("path:top/branch"));
}

TEST_F(SceneTreeTest, ANewParentCanKeepTheWorldPlacement) {
  const auto pile = Node::Create("pile");
  pile->SetLocalPosition({2, 1});
  pile->SetLocalRotation(90);
  pile->SetLocalScale(2);
  const auto card = Node::Create("card");
  card->SetLocalPosition({2, 5});
  card->SetLocalRotation({0, 180, 10});
  const Vec3 corner = card->LocalToWorld({1, 1});

  // The card is 4 above the pile. Turned back by the pile's 90 degrees that is (4, 0), and halved
  // by its scale (2, 0).
  card->SetParent(pile, Keep::kWorld);
  ExpectNear(card->LocalPosition(), {2, 0, 0});
  ExpectNear(card->LocalToWorld({1, 1}), corner);
  EXPECT_TRUE(card->FacesAway());
  // A node cannot go under its own descendant, which would close a loop in the tree.
  EXPECT_THROW(pile->SetParent(card), std::logic_error);
}

TEST_F(SceneTreeTest, RectanglesFollowTheirParent) {
  const auto panel = Node::Create("panel");
  const auto bar = Node::Create("bar", panel);
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0, 1});
  bar->SetSizeDelta({-20, 30});
  bar->SetAnchoredPosition({10, -5});
  bar->WorldPosition();  // fills the cache that resizing must drop

  panel->SetSizeDelta({200, 100});
  // The anchors span the panel's width, so the bar is 200 - 20 wide, while its height comes from
  // the delta alone. Its top left corner is placed from the panel's, at (-100, 50): (-100 + 10, 50
  // - 5).
  EXPECT_EQ(bar->Size(), Vec2(180, 30));
  ExpectNear(bar->WorldPosition(), {-90, 45, 0});
}

TEST_F(SceneTreeTest, ListenersMayBeReplacedDuringDispatchAndGoWithTheirOwner) {
  auto event = std::make_unique<Event<int>>();
  const auto owner = Node::Create("owner");
  std::vector<int> heard;
  event->Add([&](int) {
    // A dispatch keeps to the listeners it began with. The one cleared here still hears 1, and the
    // three new ones wait for the next call.
    event->Clear();
    event->Add(owner.Get(), [&](int) { heard.push_back(-1); });
    event->Add([&](int) { event.reset(); });
    event->Add([&](int value) { heard.push_back(value); });
  });
  event->Add([&](int value) { heard.push_back(value); });
  event->Invoke(1);

  const std::function<int()> guarded = owner->Guard([] { return 7; });
  owner->Destroy();
  Step();
  // The owner's listener has gone with it. The next one destroys the event in the middle of its
  // own dispatch, and the last must still hear 2.
  event->Invoke(2);
  EXPECT_THAT(heard, ElementsAre(1, 2));
  // With its owner gone, a guarded function returns a default value instead of running.
  EXPECT_EQ(guarded(), 0);
}

}  // namespace
}  // namespace Engine
