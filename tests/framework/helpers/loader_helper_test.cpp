/*
 * Exercises bundle loading, asset lookup and the file storage beneath them. Loading finishes some
 * frames after the request, so tests step the engine before they look. Lookup goes through the
 * loaded bundles in loading order and then to the built-in resources. Paths are compared by their
 * ending in whole parts, without regard to case or the kind of slash.
 */
#include "framework/helpers/loader_helper.h"

#include "framework/helpers/asset_bundle_cache_helper.h"
#include "framework/helpers/file_helper.h"
#include "framework/helpers/stream_asset_helper.h"
#include "support/content_test.h"

namespace Lumbrix {
namespace {

using ::testing::ElementsAre;
using LoaderHelperTest = EngineTest;

TEST_F(LoaderHelperTest, LoadsShippedBundlesAndCallsEachCallerBackOnce) {
  int first = 0, second = 0, refused = 0;
  LoaderHelper::LoadBundles({"local.assetbundle", "config.assetbundle"}, [&] { ++first; });
  LoaderHelper::LoadBundles({"config.assetbundle"}, [&] { ++second; });
  LoaderHelper::LoadBundles({"../resources.assetbundle"}, [&] { ++refused; });
  EXPECT_FALSE(LoaderHelper::TryGetText("languages.json"));
  Step(3);
  EXPECT_TRUE(LoaderHelper::TryGetText("languages.json"));
  LoaderHelper::LoadBundles({"local.assetbundle", "config.assetbundle"}, [&] { ++first; });
  Step(3);
  // The first caller is called back for both of its requests, although the second finds its
  // bundles already loaded. The refused path calls back too, so a caller waiting on it does not
  // hang.
  EXPECT_THAT((std::array{first, second, refused}), ElementsAre(2, 1, 1));
  EXPECT_EQ(PerWorld<Assets>().Bundles().size(), 2u);
  EXPECT_TRUE(host.network().requests().empty());
}

TEST_F(LoaderHelperTest, LooksInBundlesInOrderAndThenInTheResources) {
  PerWorld<Assets>().Load(Bundle::FromBytes("a.assetbundle", ZipBytes({{"x/levels/1.json", "a"}})));
  PerWorld<Assets>().Load(Bundle::FromBytes(
      "b.assetbundle", ZipBytes({{"x/levels/1.json", "b"}, {"x/gate.prefab", "{}"}})));

  EXPECT_EQ(LoaderHelper::GetText("Levels/1.JSON"), "a");
  // A listed bundle that is not loaded is passed over, so the search goes on to b.
  EXPECT_EQ(LoaderHelper::GetAsset<TextAsset>({"gone", "Root/b.assetbundle"}, "1.json")->text, "b");
  EXPECT_EQ(LoaderHelper::GetAssets<TextAsset>("LEVELS").size(), 2u);
  EXPECT_TRUE(LoaderHelper::GetAsset<Template>("gate"));
  LoaderHelper::UnloadAsset("a.assetbundle");
  // With a unloaded, the same name is now answered by b.
  EXPECT_EQ(LoaderHelper::GetText("1.json"), "b");
  EXPECT_EQ(LoaderHelper::GetText("game/Resources/builds_local.txt"), "local.assetbundle");

  EXPECT_FALSE(LoaderHelper::GetText(""));
  EXPECT_FALSE(LoaderHelper::TryGetText("optional.csv"));
  EXPECT_FALSE(LoaderHelper::GetText("vels/1.json"));
  // Only a failed GetText with a real name is recorded. An empty name and TryGetText leave no
  // entry, and vels/1.json fails because it begins in the middle of the folder name levels.
  EXPECT_THAT(PerWorld<Misses>().entries, ElementsAre("asset:vels/1.json"));
}

TEST_F(LoaderHelperTest, KnowsWhatShipsAndWhenItWasBuilt) {
  EXPECT_TRUE(StreamAssetHelper::IsAtLocal(Channel::BundlePath("local.assetbundle")));
  EXPECT_FALSE(StreamAssetHelper::IsAtLocal("config.assetbundle"));
  EXPECT_TRUE(StreamAssetHelper::IsAtBoth(Channel::BundlePath(Channel::kManifestBundle)));
  // Without its first letter the name is still the ending of config.assetbundle, so a bare suffix
  // comparison would wrongly accept it.
  EXPECT_FALSE(StreamAssetHelper::IsAtStreamAsset("onfig.assetbundle"));
  EXPECT_GT(AssetBundleCacheHelper::GetCacheCode(), 1);
}

TEST_F(LoaderHelperTest, AnotherBuildDropsTheDownloadsOfWhatItShips) {
  const std::string config = Channel::BundlePath("config.assetbundle");
  const std::string manifest = Channel::BundlePath(Channel::kManifestBundle);
  const std::string extra = Channel::BundlePath("level_901_920.assetbundle");
  // The first call stores the current build's code, so the later call with the same code leaves
  // the new files alone.
  AssetBundleCacheHelper::DropStaleDownloads();
  for (const std::string& path : {config, manifest, extra}) FileHelper::SaveText(path, "download");
  host.preferences().SetString("config.assetbundle", "hash");
  AssetBundleCacheHelper::DropStaleDownloads();
  EXPECT_TRUE(FileHelper::Exists(config));

  // A stored code other than the build's own marks the downloads as stale. Shipped bundles lose
  // both file and saved hash, while the extra bundle, which the build does not ship, keeps its
  // download.
  host.preferences().SetInt("bundle_cache_code", AssetBundleCacheHelper::GetCacheCode() - 1);
  AssetBundleCacheHelper::DropStaleDownloads();
  EXPECT_FALSE(FileHelper::Exists(config) || FileHelper::Exists(manifest));
  EXPECT_FALSE(host.preferences().HasKey("config.assetbundle"));
  EXPECT_TRUE(FileHelper::Exists(extra));
}

TEST_F(LoaderHelperTest, PathsMatchOnlyAtASlash) {
  EXPECT_TRUE(FileHelper::IsSameFile("Root\\\\A/B.TXT", "a//b.txt"));
  EXPECT_TRUE(FileHelper::IsSameFile("b.txt", "a/b.txt"));
  // The text does end in b/c.txt, but the folder is ab, so the match would start inside a name.
  EXPECT_FALSE(FileHelper::IsSameFile("x/ab/c.txt", "b/c.txt"));
}

TEST_F(LoaderHelperTest, FilesStayInsideTheStorage) {
  FileHelper::SaveLines("notes/z.txt", {"one", "two"});
  FileHelper::AppendAllText("notes/z.txt", "three");
  // Creating a file that exists must keep its contents, as the three lines read below show.
  FileHelper::CreateFile("notes/z.txt");
  FileHelper::CreateFile("notes/old/a.txt");
  EXPECT_THAT(FileHelper::ReadAllLines("notes/z.txt"), ElementsAre("one", "two", "three"));
  // A folder's own files come before those of its subfolders.
  EXPECT_THAT(FileHelper::GetAllFiles("notes"), ElementsAre("notes/z.txt", "notes/old/a.txt"));
  EXPECT_FALSE(FileHelper::SaveBytes("../escaped", "x"));
  // A path outside the storage is answered with false, but a folder that cannot be made because a
  // file has its name throws.
  EXPECT_ANY_THROW(FileHelper::SaveText("notes/z.txt/below_a_file", "x"));
  EXPECT_TRUE(FileHelper::GetFiles("..").empty());
}

}  // namespace
}  // namespace Lumbrix
