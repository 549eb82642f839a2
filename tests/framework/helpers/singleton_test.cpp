/*
 * Covers objects of which one is shared: components, saved data, the running program, the focus
 * listener and the object pool. Get creates the instance on first use, so tests control its life
 * by destroying the node or restarting. Program and focus events are raised through the scene
 * tree, with the host clock moved between them to set the time away.
 */
#include "framework/helpers/app_active_helper.h"
#include "framework/helpers/objects_helper.h"
#include "framework/helpers/program.h"
#include "framework/helpers/singleton_data.h"
#include "support/content_test.h"

namespace Lumbrix {
namespace {

using ::testing::ElementsAre;
using SingletonTest = ContentTest;

class Radio final : public SingletonBehaviour<Radio> {};
REGISTER_COMPONENT(Radio);

struct Ledger : SingletonData<Ledger> {
  // The name given here becomes the key in the stored JSON.
  void Bind(JsonFields& fields) { fields("eggs", eggs); }
  int eggs = 3;
};

class App final : public Program {
 public:
  std::vector<std::string> heard;

 private:
  // The program must already be reachable through Get when its start is announced.
  void OnAppStart() override { heard.push_back(&Program::Get() == this ? "start" : "stranger"); }
  void OnAppResume() override { heard.push_back("away"); }
  void OnAppActive(TimeSpan away) override { heard.push_back(std::to_string(away.Minutes())); }
  void OnAppExit() override { heard.push_back("exit"); }
};

TEST_F(SingletonTest, ComponentIsMadeOnceAndAgainAfterItWasDestroyed) {
  const Ref<Radio> first = Radio::Get();
  EXPECT_EQ(first->node().Name(), "Radio");
  EXPECT_EQ(&Radio::Get(), first.Get());
  first->node().Destroy();
  EXPECT_NE(&Radio::Get(), first.Get());
}

TEST_F(SingletonTest, DataIsStoredAsBase64AndFallsBackToDefaults) {
  Ledger::Get().eggs = 12;
  Ledger::Get().FlushData();
  EXPECT_EQ(host.preferences().GetString("Ledger"), "eyJlZ2dzIjoxMn0=");  // {"eggs":12}

  const std::map<std::string, int> eggs_of{
      {"eyJlZ2dzIjoxMn0=", 12}, {"", 3}, {"not Base64!", 3}, {"bm90IEpTT04=", 3}};
  for (const auto& [stored, eggs] : eggs_of) {
    // Restarting comes before the preference is written, so that Get reads it afresh instead of
    // answering with the instance already loaded.
    Restart();
    host.preferences().SetString("Ledger", stored);
    EXPECT_EQ(Ledger::Get().eggs, eggs) << stored;
  }
}

TEST_F(SingletonTest, ProgramHearsEachChangeOnceWithTheTimeAway) {
  const Ref<App> app = Node::Create("app")->Add<App>();
  SceneTree& tree = PerWorld<SceneTree>();
  // The program counts as active from the start, so this call is not heard. The time away runs
  // from the first pause; the repeated one 45 minutes later neither reports nor restarts it.
  tree.NotifyPause(false);
  host.clock().Advance(5 * 60);
  tree.NotifyPause(true);
  host.clock().Advance(45 * 60);
  tree.NotifyPause(true);
  tree.NotifyPause(false);
  tree.NotifyQuit();
  EXPECT_THAT(app->heard, ElementsAre("start", "away", "45", "exit"));
}

TEST_F(SingletonTest, FocusListenerHearsOneReturnOnly) {
  std::vector<float> heard;
  AppActiveHelper::Get().Append([&](float seconds) { heard.push_back(seconds); });
  for (int i = 0; i < 2; ++i) {
    PerWorld<SceneTree>().NotifyFocus(false);
    host.clock().Advance(7);
    PerWorld<SceneTree>().NotifyFocus(true);
  }
  // Two returns happen but one is heard, so a listener is dropped after its first call.
  EXPECT_THAT(heard, ElementsAre(7));
}

TEST_F(SingletonTest, PoolHandsBackEachLiveObjectOnce) {
  UseFiles({{"radio.prefab", R"({"components": {"Radio": {}}})"}});
  auto& pool = ObjectsHelper<Radio>::Get();
  const Ref<Radio> first = pool.CreateObject("radio");
  pool.DestroyObject(first);
  // A second return of the same object must not store it twice, or two later callers would be
  // given the same one.
  pool.DestroyObject(first);
  EXPECT_FALSE(first->node().IsActive());
  EXPECT_EQ(pool.CreateObject("radio"), first);
  EXPECT_TRUE(first->node().IsActive());
  EXPECT_NE(pool.CreateObject("radio"), first);

  pool.DestroyObject(first);
  pool.ClearAll();
  // Being active in the hierarchy also requires active parents, so a new object must not end up
  // under a switched-off one after clearing.
  EXPECT_TRUE(pool.CreateObject("radio")->node().IsActiveInHierarchy());
}

}  // namespace
}  // namespace Lumbrix
