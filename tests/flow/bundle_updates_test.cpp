/*
 * Checks which bundles are fetched from a scripted download server, when their hashes are
 * recorded, and that damaged files do not keep the game from loading. Hashes are kept in the
 * preferences under the name of the bundle. Each test brings about a load, a refresh from a
 * manifest or a download ahead, and then compares the names the server was asked for.
 */
#include <gmock/gmock.h>

#include "data/game_data_helper.h"
#include "flow/bundle_manifest.h"
#include "flow/my_quindle_helper.h"
#include "framework/helpers/loader_helper.h"
#include "solitaire/my_solitaire_helper.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

using testing::ElementsAre;

class BundleUpdatesTest : public ContentTest {
 protected:
  // A download server that has every bundle that is asked for.
  BundleUpdatesTest() {
    // A download takes two requests. The gateway answers the first with the address of the file,
    // and the file host answers the second with a zip. Only the first is written down, so one
    // bundle adds one name to the list.
    host.network().SetScript(
        [this](const Platform::HttpRequest& request) -> Platform::HttpResponse {
          if (request.Host() == "files.test") return {200, ZipBytes({{"new.txt", "new"}})};
          asked.push_back(request.url.substr(request.url.rfind('/') + 1));
          return {200, R"({"Url": "https://files.test/bundle"})"};
        });
    UseFiles({{"server_config.json", R"({"DownloadServerPath": "https://gateway.test/"})"}});
  }

  // A manifest is itself a bundle, with one entry that holds a JSON object from bundle name to
  // hash.
  static std::string ManifestBytes(const std::string& hashes) {
    return ZipBytes({{"assetbundlemanifest", hashes}});
  }

  void Refresh(const std::string& hashes) {
    MyQuindleHelper::UpdateLowAssetbundles(
        *BundleManifest::Read(Bundle::FromBytes("manifest", ManifestBytes(hashes))));
    RunFor(1);
  }

  // Gives false when the callback has not come within a tenth of a second.
  bool Load() {
    bool loaded = false;
    MyQuindleHelper::LoadBundles([&] { loaded = true; });
    RunFor(0.1);
    return loaded;
  }

  void Store(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(host.storage().Write(Channel::BundlePath(name), bytes));
  }

  std::string Hash(const std::string& name) { return host.preferences().GetString(name); }

  std::vector<std::string> asked;
};

TEST_F(BundleUpdatesTest, OnlyChangedLevelsAndTablesThatAreOnTheDeviceAreFetchedAgain) {
  ASSERT_TRUE(Load());
  // The load has recorded a hash of 32 characters, so the "c" in the manifest below is sure to
  // differ from it.
  ASSERT_EQ(Hash("config.assetbundle").size(), 32u);
  // Only the first two entries may be fetched. The others are a level that is not on the device,
  // two bundles that are neither levels nor tables, and a path that climbs out of its folder.
  const std::string manifest = R"({
      "config.assetbundle": "c", "level_1_20.assetbundle": "l", "level_901_920.assetbundle": "absent",
      "local.assetbundle": "fixed", "chapter_1_details.assetbundle": "art",
      "config/../../config.assetbundle": "outside"})";
  Refresh(manifest);
  // The level is asked for before the table, although the manifest names the table first.
  EXPECT_THAT(asked, ElementsAre("level_1_20.assetbundle", "config.assetbundle"));

  // After a restart the hashes have to come from what was saved. With both on record, the same
  // manifest asks for nothing more and the count stays at 2.
  Restart();
  EXPECT_EQ(Hash("config.assetbundle"), "c");
  Refresh(manifest);
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(BundleUpdatesTest, AHashIsNotRecordedForABundleThatCouldNotBeStored) {
  // A file stored below the bundle's name turns that name into a folder, and the bundle can no
  // longer be written there.
  Store("level_1_20.assetbundle/in_the_way", "");
  Refresh(R"({"level_1_20.assetbundle": "l"})");
  EXPECT_EQ(asked.size(), 1u);
  // The old hash has to stay, or the next refresh would take the bundle for up to date.
  EXPECT_NE(Hash("level_1_20.assetbundle"), "l");
}

TEST_F(BundleUpdatesTest, NothingInTheDataFolderStopsTheStart) {
  const std::string hostile =
      ManifestBytes(R"({"../x.assetbundle": "1", "_Kestrum_GameData.dat": "2",
                                                "level_901_920.assetbundle": "3"})");
  Store("level_901_920.assetbundle", "damaged");
  for (const std::string& manifest : {std::string("not a zip"), ManifestBytes("{"), hostile}) {
    Store(Channel::kManifestBundle, manifest);
    // Without this, the bundle loaded in the round before would satisfy the check below.
    LoaderHelper::UnloadAsset("level_1_20.assetbundle");
    EXPECT_TRUE(Load());
    EXPECT_TRUE(LoaderHelper::FindBundle("level_1_20.assetbundle"));
  }
  EXPECT_EQ(Hash("../x.assetbundle"), "");
  // The saved game lies in the same preferences as the hashes, so a manifest entry with its key
  // could overwrite it.
  EXPECT_NE(Hash(GameDataHelper::kPlayData), "2");
  EXPECT_THAT(asked, ElementsAre());
}

TEST_F(BundleUpdatesTest, WhatIsMissingIsFetchedAheadFromTheSecondLevelOn) {
  // Levels come in bundles of 20, so the far chapter's levels 920 and 921 need two of them, 901 to
  // 920 and 921 to 940. The chapter whose name climbs out of the folder may not lead to a request.
  UseFiles({{"assets/builds/configs/play_chapters.xlsx.json",
             R"([{"identifier": "chapter_1", "level_start": 1, "level_end": 20},
                 {"identifier": "far", "level_start": 920, "level_end": 921},
                 {"identifier": "../out", "level_start": 1, "level_end": 1}])"}});
  MyQuindleHelper::DownloadAssetbundles();
  RunFor(1);
  EXPECT_THAT(asked, ElementsAre());

  MySolitaireHelper::SetPlayLevel(2);
  MyQuindleHelper::DownloadAssetbundles();
  RunFor(1);
  EXPECT_THAT(asked, ElementsAre("level_901_920.assetbundle", "level_921_940.assetbundle",
                                 "far_thumbnails.assetbundle", "far_details.assetbundle"));
}

}  // namespace
}  // namespace Quindle
