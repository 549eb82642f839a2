// Playing through the chapters.

#include "data/my_statistics_helper.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_helper.h"
#include "liveops/store/my_store_helper.h"
#include "tools/drive/campaign_player.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

void FinishChapter(Driver& driver, Arguments& arguments) {
  CampaignPlayer::Habits habits;
  // Without a number the default bet from Habits stands. The range is checked before the driver
  // does anything, so a wrong bet leaves the game as it was.
  if (arguments.AtNumber()) habits.bet = arguments.Integer();
  if (habits.bet < 1 || habits.bet > 3) throw Failure("the bet is 1, 2 or 3");
  habits.boosters = arguments.Take("boosters");
  driver.Settle();
  CampaignPlayer player(driver, habits);
  player.FinishChapter();
  fmt::print("{}\n", player.Summary());
  // The summary is printed before this check, so the account of the run is there even when the
  // command then fails.
  if (Quindle::MyStoreHelper::GetPurchasingPrice() > 0 ||
      Quindle::MyStatisticsHelper::GetNumber("watch_video") > 0) {
    throw Failure("this player has made a purchase or watched a video");
  }
}
DRIVE_COMMAND(FinishChapter, "finish-chapter",
              "[BET] [boosters]: plays the chapter to its end, buying nothing, and sums it up");

// Every chapter's music has the same file name, so it is told by its bundle.
Json MusicBundle(Driver&) {
  const auto source = Lumbrix::AudioHelper::GetMusic().node().InChildren<AudioSource>();
  // Without a source or a clip the state is null, the same as when no bundle matches below.
  if (!source || !source->Clip()) return {};
  Assets& assets = PerWorld<Assets>();
  for (const auto& bundle : assets.Bundles()) {
    const std::string file = source->Clip()->Name() + std::string(AudioClip::kExtension);
    const auto place = assets.Locate(file, bundle);
    // The place found must lie in the bundle that was asked about. Comparing the clip itself then
    // settles which of several files with the same name is playing.
    if (place && place->bundle == bundle &&
        assets.TryGet<AudioClip>(file, bundle) == source->Clip()) {
      return bundle->Name();
    }
  }
  return {};
}
DRIVE_STATE(MusicBundle, "music_bundle");

}  // namespace
}  // namespace Drive
