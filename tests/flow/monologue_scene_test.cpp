/*
 * Plays one monologue of two pages and reads its label at chosen moments, to check the typing, the
 * pause, the change of page and the closing.
 */
#include "flow/scenes/monologue_scene.h"

#include "support/scene_test.h"

namespace Quindle {
namespace {

using MonologueSceneTest = SceneTest;

TEST_F(MonologueSceneTest, TypesEachPageHoldsItAndCloses) {
  // The # parts the text into pages.
  UseFiles({{"monologue.xlsx.json",
             R"([{"file_name": "logo.png", "multi_languages": {"英语": "一二三四#Two"}}])"}});
  bool over = false;
  const auto scene = MySceneManager::GetDefault().Navigation<MonologueScene>("monologue_scene");
  scene->StartMonologue([&over] { over = true; });
  const Ref<Node> label = scene->node().Find("normal_canvas/label");

  RunFor(0.15);
  // Counts characters and not bytes, of which each of these takes three in UTF-8.
  EXPECT_EQ(TextOf(label), "一二");
  RunFor(1);
  EXPECT_EQ(TextOf(label), "一二三四");
  RunFor(1.2);
  EXPECT_EQ(TextOf(label), "Two");
  EXPECT_FALSE(over);
  RunFor(0.3);
  EXPECT_TRUE(over);
  // The reference turns false once the scene is destroyed.
  EXPECT_FALSE(scene);
}

}  // namespace
}  // namespace Quindle
