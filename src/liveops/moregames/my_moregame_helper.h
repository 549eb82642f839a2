#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "liveops/moregames/moregame_config.h"

namespace Engine {
class Bundle;
}

namespace Quindle {

// The store whose catalogue is used.
enum class PlatformStyle { kGooglePlay, kHuawei, kAppStore };

// Promotes the maker's other games. It fetches their catalogue at every start, then each game's
// bundle unless the cached one is up to date, and shows an interstitial for one of them on request.
// These bundles are kept apart from the game's own, so their assets never answer another lookup.
class MyMoregameHelper final : public Component {
 public:
  // Starts fetching. In developer mode the files come straight from the test storage, without the
  // gateway. The callbacks hear of every interstitial that comes and goes.
  static void Initialized(bool developer, PlatformStyle platform, Action start_interstitial,
                          Action close_interstitial);
  // False when there is no game to show yet. The callback runs once the interstitial has gone.
  static bool Show(Action callback = {});

 private:
  void OnStart() override { StartRoutine(LoadCatalogue()); }
  Routine LoadCatalogue();
  Routine LoadGame(DeveloperPackage game);
  // Keeps trying until the bundle is loaded. With a hash, it is cached as well.
  Routine DownloadAssetBundle(std::string name, std::string hash_code);
  // Each gives its result, or else says in `error_tag` what went wrong.
  Routine AskGateway(std::string name, std::string& address, std::string& error_tag);
  Routine DownloadAzure(std::string address, std::string name, std::string hash_code,
                        std::string& error_tag);
  // Both on the server and in the cache.
  std::string PathOf(const std::string& name) const { return platform_style + "/" + name; }
  std::optional<DeveloperPackage> PickGame() const;

  bool developer_mode = false;
  std::string download_link_string;
  std::string platform_style;
  std::vector<DeveloperPackage> bundle_developer_games;
  std::map<std::string, Asset<Bundle>> bundles;  // by file name
  Event<> start_interstitial_canvas;
  Event<> close_interstitial_canvas;
  int delay_number = 0;  // failures so far
};

}  // namespace Quindle
