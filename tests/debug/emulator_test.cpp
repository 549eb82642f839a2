// Batches are tested through the program, in programs/emulator_test.sh.

#include "debug/emulator/emulator_arguments.h"
#include "debug/my_emulator_helper.h"
#include "debug/players/ai_player.h"
#include "engine/core/frame_loop.h"
#include "engine/ui/button.h"
#include "flow/hub/chapter_scene.h"
#include "framework/scenes/my_scene_manager.h"
#include "platform/common/files.h"
#include "platform/headless/headless_host.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {
namespace {

TEST(EmulatorArguments, ReadEachKeyOnceAndTrimTheirValues) {
  // Keys are matched whole: level_configs leaves level_config empty, although one name begins with
  // the other.
  const auto batch = EmulatorArguments::Parse({"level_configs= drafts ", "number=1000"});
  EXPECT_EQ(batch.level_config, "");
  EXPECT_EQ(batch.level_configs, "drafts");
  EXPECT_EQ(batch.number, 1000);
  // 100 is still taken for a single level file, while 101 is refused in the next test; a folder
  // may have 1000, as above.
  EXPECT_EQ(EmulatorArguments::Parse({"level_config=12.json", "number=100"}).number, 100);
  EXPECT_FALSE(EmulatorArguments::Parse({}).IsWanted());
}

TEST(EmulatorArguments, RefuseWhatTheyCannotUseAndNameIt) {
  // Each row pairs the words with the part that the message must name. A number alone is refused
  // because it comes without a level, and a misspelled key is refused rather than ignored.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"level_configs=drafts", "number=abc"}, "number=abc"},
      {{"level_configs=drafts", "number=-5"}, "number=-5"},
      {{"level_configs=drafts", "number=0"}, "number=0"},
      {{"level_configs=drafts", "number=1e3"}, "number=1e3"},
      {{"level_configs=drafts", "number=99999999999"}, "number=99999999999"},
      {{"level_config=12.json", "number=101"}, "number=101"},
      {{"number=20"}, "number=20"},
      {{"level_configs="}, "level_configs="},
      {{"level_configs=a", "level_configs=b"}, "level_configs=b"},
      {{"level_config=a.json", "level_configs=b"}, "not both"},
      {{"nubmer=5"}, "nubmer=5"},
      {{"drafts"}, "drafts"},
  };
  for (const auto& [words, named] : cases) {
    try {
      EmulatorArguments::Parse(words);
      // Reached only when Parse returns. It records the failure without leaving the loop, so the
      // remaining rows still run.
      ADD_FAILURE() << named << " was taken";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(named));
    }
  }
}

TEST(Emulator, OpensOneLevelFileAndGoesOnToTheHub) {
  const Platform::TemporaryFolder scratch;
  // The folder's name starts with a number too, so that the test notices if the level is read from
  // there: play_level must be 12, from the file's name.
  const std::filesystem::path folder = scratch.path() / "7_drafts";
  ASSERT_TRUE(Platform::ReplaceFile(
      folder / "12_b.json",
      R"({"cards": [{"card_type": "normal", "number": 2}], "hands": ["1"]})"));
  // The file beside the level supplies its return config. The streaks come through as written, but
  // hand_count is expected to equal the number argument, 5, and not the 9 given here.
  ASSERT_TRUE(
      Platform::ReplaceFile(folder / "12_b_r.json", R"({"hand_count": 9, "streaks": ["normal"]})"));
  Platform::HeadlessHost host(
      {.arguments = {"level_config=" + (folder / "12_b.json").string(), "number=5"}});
  FrameLoop loop(host);
  const auto run_for = [&](int seconds) {
    // Eight seconds are 480 steps, each of the same length however fast the machine is.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      host.window().WaitForNextFrame();
      loop.Step(Platform::HeadlessWindow::kFrameSeconds);
    }
  };

  ASSERT_TRUE(MyEmulatorHelper::StartEmulator());
  run_for(8);
  const Ref<SolitaireBoard> board = PerWorld<LatestLevel>().board;
  ASSERT_TRUE(board);
  EXPECT_EQ(board->game_state, GameState::kRunning);
  EXPECT_EQ(board->solitaire_start.play_level, 12);
  EXPECT_EQ(board->solitaire_start.level_return_config.hand_count, 5);
  EXPECT_EQ(board->solitaire_start.level_return_config.streaks.at(0), "normal");

  // The level is one card, a 2 that goes on the 1 in hand, so the player soon finishes it and the
  // scene with next_btn can come up.
  board->play_scene->node().Add<AIPlayerRunning>();
  run_for(12);
  for (const auto& button :
       MySceneManager::GetDefault().GetTopScene()->node().AllInChildren<Button>()) {
    // A missing button is not reported here; it shows below, when the chapter scene is not found.
    if (button->node().Name() == "next_btn") button->Press();
  }
  run_for(10);
  EXPECT_TRUE(ChapterScene::Find());
  // Reaching the hub is not enough: an error logged on the way fails the test as well.
  EXPECT_EQ(PerWorld<Log>().error_count, 0);
}

}  // namespace
}  // namespace Quindle
