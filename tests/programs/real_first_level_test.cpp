// The start and the first level in a real window, with clicks that come through the display server.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/game_data_helper.h"
#include "engine/core/frame_loop.h"
#include "engine/core/view.h"
#include "flow/hub/chapter_scene.h"
#include "flow/launch.h"
#include "platform/common/process.h"
#include "platform/common/temporary_folder.h"
#include "platform/desktop/desktop_host.h"
#include "tools/drive/casual_player.h"

namespace Quindle {
namespace {

// Game time is not tied to the clock here, so a slow machine only takes longer.
constexpr double kFrameSeconds = 0.1;
constexpr int kFramesPerTurn = 8;
constexpr int kMostTurns = 200;

void Click(const std::string& window, Vec2 world_point) {
  const glm::ivec2 pixel = PerWorld<View>().WorldToScreen(world_point);
  Platform::RunProgram({"xdotool", "mousemove", "--window", window, std::to_string(pixel.x),
                        std::to_string(pixel.y), "click", "1"});
}

bool IsBackOnHubAfterWin() {
  return GameDataHelper::Get().GetGroupValue("play_levels", "win_number").AsInt() == 1 &&
         ChapterScene::Find();
}

TEST(RealFirstLevelTest, ANewcomerClicksFromTheTitleToTheirFirstWin) {
  const Platform::TemporaryFolder data;
  Platform::DesktopHost host({.data_dir = data.path(), .size = {{640, 360}}, .seed = 1});
  FrameLoop loop(host);
  Launch();
  loop.Step(kFrameSeconds);
  std::string window =
      Platform::RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quindle$"})
          .output;
  window.erase(window.find('\n'));

  Drive::CasualPlayer player;
  for (int turn = 0; turn < kMostTurns && !IsBackOnHubAfterWin(); ++turn) {
    for (int frame = 0; frame < kFramesPerTurn; ++frame) loop.Step(kFrameSeconds);
    if (const auto point = player.NextTap()) Click(window, *point);
  }
  EXPECT_TRUE(IsBackOnHubAfterWin());
  EXPECT_EQ(PerWorld<Log>().error_count, 0);
}

}  // namespace
}  // namespace Quindle
