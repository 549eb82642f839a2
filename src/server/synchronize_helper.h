#pragma once

#include <functional>
#include <string>
#include <vector>

#include "farm/boosters/booster_config.h"
#include "framework/helpers/singleton_behaviour.h"

namespace Quindle {

class SynchronizeScene;
namespace ProtoData::PlayerBase {
class DownloadGameDataResponse;
}

// The cloud save. It uploads the whole save document, and asks the server for a copy worth offering
// at start-up, after each change of login and on each return to the foreground. When one comes, the
// player chooses which to keep.
//
// Nothing is uploaded until it is known that this would overwrite nothing that the player has not
// seen. Whatever was asked under an earlier login is dropped, retries included.
class SynchronizeHelper final : public SingletonBehaviour<SynchronizeHelper> {
 public:
  void Initialize();

  // `force` also sends while the server's state is not known, but never while a choice is open. A
  // failure is not tried again: the next upload carries everything.
  void Upload(bool force = false);

  // Fetches the account's copy, or for a guest nothing. It tries until it gets an answer.
  void Download();
  // Calls back when there is no copy to offer, or when the player has chosen.
  void Download(const std::string& player_id, Action callback);
  // Finds the player who has that social id or sync code, and downloads their copy.
  void Sync(const std::string& sync_id, bool by_social);
  // Offers the copy of that id, if it can be had at the first attempt, and tells whether so.
  void Restore(const std::string& data_id, std::function<void(bool offered)> callback = {});
  static void GetSyncCode(std::function<void(const std::string&)> callback);

  // The player has chosen, or there was nothing to choose.
  void ResetSynchronize();

  // The reward for the first login: what it is, granting it, and whether that was done.
  static std::vector<BoosterConfig> LoginBoosters();
  static void RewardFacebookBoosters();
  static bool FacebookReward();

  // Tells the server which device a copy came from.
  static std::string GetDataHashCode();

 private:
  void OnPause(bool paused) override;
  void OnUpdate() override;
  void OnLoginChanged();
  void OnPlayerFound(const std::string& player_id);
  bool Offer(const ProtoData::PlayerBase::DownloadGameDataResponse& reply, Action callback);
  void CloseChooser();
  void Retry(Action attempt);
  // Tells the player that the cloud did not take the save.
  static void TellRefused();
  template <class Callback>
  auto UnderThisLogin(Callback callback);

  bool initialized = false;
  bool is_uploadable = false;
  // A request is on its way or waits to be tried again, or its answer waits for the player.
  bool is_downloading = false;
  bool is_choosing = false;
  Ref<SynchronizeScene> chooser;
  int login_changes = 0;
};

}  // namespace Quindle
