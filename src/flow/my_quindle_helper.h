#pragma once

#include <string>

#include "framework/lumbrix.h"

namespace Lumbrix {
class JsonValue;
}

namespace Quindle {

class BundleManifest;
struct LevelFiles;
struct SolitaireResult;
struct SolitaireStart;

// The game's top-level flow: from the title to the hub, from the hub through a level and back, and
// keeping the bundles up to date. Each group below has a file in my_quindle_helper/.
class MyQuindleHelper {
 public:
  // --- start_up.cpp ---

  // Shows the title, loads the bundles, starts the services and opens the hub. Once a run.
  static void JoinApplication(Action done);
  // Drops every screen and goes through the title to the hub again. Loads and starts nothing.
  static void ResetApplication();
  // The version gate. An app below the lowest allowed version never calls back.
  static void UpdateApplication(Action done);

  // --- bundles.cpp ---

  // Loads every bundle that is on the device, and downloads none.
  static void LoadBundles(Action callback);
  // Fetches the server's manifest in the background, then the bundles that it says have changed.
  static void UpdateConfigs();
  static void UpdateLowAssetbundles(const BundleManifest& assetbundlemanifest);
  // Fetches the levels and chapter art that will be needed soon and are not on the device.
  static void DownloadAssetbundles();
  // Whether the bundle can be had without a download.
  static bool IsAtLocal(const std::string& file_name);

  // --- level_flow.cpp ---

  // Starts the current chapter's next level. `pay_entry` runs only if that level can be played;
  // otherwise a toast says why not.
  static void JoinPlayLevelStart(int play_bet, const Action& pay_entry = {});
  // The same for a given level, which has to name its chapter.
  static void JoinPlayLevelStart(const LevelFiles& level, int play_bet,
                                 const Action& pay_entry = {});
  // The last step of that, under the curtain: the play screen, and all that follows its result.
  static void OpenPlayScene(const SolitaireStart& start);

  // --- level_report.cpp ---

  // A finished level as a row of the report table "PlayLevelResult".
  static JsonValue PlayLevelResultRow(const SolitaireStart& solitsire_start,
                                      const SolitaireResult& solitaire_result);
  static void UploadSolitaireResult(const SolitaireStart& solitsire_start,
                                    const SolitaireResult& solitaire_result);

 private:
  // --- services.cpp ---

  static void StartServices(Action done);
};

}  // namespace Quindle
