// Cheats that start levels, play them and end them.

#include <fmt/format.h>

#include "debug/panel/cheat_page.h"
#include "debug/players/ai_player.h"
#include "engine/ui/button.h"
#include "flow/scenes/play_scene.h"
#include "framework/configs/csv_table.h"
#include "framework/extensions/number_text.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/input/escape_input_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "solitaire/solitaire_board.h"

namespace Quindle {
namespace {

// Looked up afresh at each use, because the buttons outlive any one level. Null when no board is
// current, which callers must check.
Ref<SolitaireBoard> Board() { return PerWorld<LatestLevel>().board; }

// The check is for the base class, so a scene that already has an automatic player of any kind
// does not get a second one.
void AddAutomaticPlayer(PlayScene& scene) {
  if (!scene.node().Get<AIPlayerBase>()) scene.node().Add<AIPlayerEditor>();
}

// Without a board it returns before the escape key is simulated, so the page stays open.
void WinWithStars(int stars) {
  if (!Board()) return;
  EscapeInputHelper::Get().EscapeKeyDown();  // closes this page
  Board()->DebugLevelCompleted(stars);
}

void AddQuickStart(const CsvRow& row, const Ref<Node>& list) {
  enum Column { kLevel, kTutorial, kCaption };
  const std::optional<int> level = ParseNumber<int>(row.Text(kLevel));
  const std::optional<bool> tutorial = ParseBool(row.Text(kTutorial));
  // Two commas are the least for three columns: "7,true" is skipped, while "7,true,Intro" passes.
  // A row whose first cell is no number, such as a heading, is skipped too.
  if (!level || !tutorial || std::ranges::count(row.Line(), ',') < kCaption) return;

  Node& button = *Instantiate("debug_btn_ui", list);
  UIExtensions::SetText(button, "label",
                        fmt::format("<color={}>{}</color> : {}", *tutorial ? "red" : "green",
                                    row.Text(kLevel), row.Text(kCaption)));
  // Copies the parsed level and tutorial flag, as the row is only a reference into a table that is
  // gone after wiring.
  button.Get<Button>()->on_click.Add([=] { DebugHelper::PlayLevel(*level, *tutorial); });
}

}  // namespace

void CheatPage::WireLevels() {
  OnPress("AIPlayerButton", [] {
    if (const auto scene = MySceneManager::GetDefault().FindScene<PlayScene>()) {
      AddAutomaticPlayer(*scene);
    }
  });
  OnNumber("LevelStarButton", WinWithStars);
  OnPress("LevelCompletedButton", [] {
    if (Board()) Board()->StartLevelCompleted();
  });
  OnPress("LevelFaildButton", [] {
    if (Board()) Board()->StartLevelGiveup();
  });

  // Wires four controls: a normal and a tutorial one, each with a "rapid_" twin. The twin passes
  // AddAutomaticPlayer along, so that the level is played by itself.
  for (const bool tutorial : {false, true}) {
    const std::string control = tutorial ? "play_tutorial_level" : "play_normal_level";
    OnNumber(control, [tutorial](int level) { DebugHelper::PlayLevel(level, tutorial); });
    OnNumber("rapid_" + control, [tutorial](int level) {
      DebugHelper::PlayLevel(level, tutorial, AddAutomaticPlayer);
    });
  }
  // The buttons are made while wiring, before FoldGroups runs, so they fold with the group they
  // land in. Without a list the table is not loaded.
  if (const Ref<Node> list = List()) {
    for (const CsvRow& row : CsvTable::Load("normal_pokers.csv")) AddQuickStart(row, list);
  }
}

}  // namespace Quindle
