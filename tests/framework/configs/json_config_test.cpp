/*
 * Loads small configs from assets, saved copies and platform folders, and checks which source wins
 * and what a missing or broken one gives. The last test sets up a second host and world to see how
 * the server option changes the addresses read from a config.
 */
#include "framework/configs/json_config.h"

#include "framework/configs/script_config.h"
#include "framework/configs/server_config.h"
#include "support/content_test.h"

namespace Lumbrix {
namespace {

using JsonConfigTest = ContentTest;

struct Barn : JsonConfig<Barn> {
  void Bind(JsonFields& fields) { fields("cows", cows); }
  int cows = 0;
};

TEST_F(JsonConfigTest, SavedCopyComesBeforeTheAsset) {
  UseFiles({{"barn.json", R"({"cows": 2})"}, {"broken.json", "{"}});
  Barn barn = Barn::GetPersistent("barn.json").value();
  barn.cows += 5;
  barn.Save("barn.json");
  EXPECT_EQ(Barn::GetPersistent("barn.json")->cows, 7);
  // Saving wrote 2 + 5 = 7 to the persistent copy only; the asset still says 2.
  EXPECT_EQ(Barn::GetDefault()->cows, 2);

  FileHelper::SaveText("barn.json", "not Base64!");
  // An unreadable saved copy gives no value at all. It does not fall back to the asset, which
  // would yield 2.
  EXPECT_FALSE(Barn::GetPersistent("barn.json"));
  EXPECT_FALSE(Barn::Get("missing.json"));
  // A missing file is an empty result, but one that exists and cannot be parsed throws.
  EXPECT_ANY_THROW(Barn::Get("broken.json"));
}

struct Silo : ScriptConfig<Silo> {
  explicit Silo(const AssetSource& source) : grain(source.Read()) {}
  std::string grain;
};

TEST_F(JsonConfigTest, PlatformCopyIsFoundInThePlatformsFolder) {
  UseFiles({{"a/barn.json", R"({"cows": 1})"},
            {"android/barn.json", R"({"cows": 2})"},
            {"a/silo.asset", "oats"},
            {"android/silo.asset", "rye"}});
  EXPECT_EQ(Barn::GetPlatformDefault()->Clone().cows, 2);
  EXPECT_EQ(Silo::GetDefault()->grain, "oats");
  EXPECT_EQ(Silo::GetPlatformDefault()->grain, "rye");
}

TEST_F(JsonConfigTest, ServerOptionTakesThePlaceOfTheStandIn) {
  EXPECT_FALSE(ServerConfig::GetDefault().HasRealDownloadServer());

  // The fixture's loop has to go before another host and world take its place.
  loop.reset();
  Platform::HeadlessHost redirected({.server = "http://127.0.0.1:8080/"});
  const World world(redirected);
  const char* addresses = R"({"DownloadServerPath": "https://quindle.invalid/download/",
                              "HelpServer": "https://help.example.com/"})";
  // Assets are kept per world, so the new world needs its config loaded by hand.
  PerWorld<Assets>().Load(Bundle::FromBytes("c", ZipBytes({{"server_config.json", addresses}})));
  const ServerConfig config = ServerConfig::GetDefault();
  // The option replaces the scheme and host of the download address and keeps its path,
  // "/download/". The help address stays as written, and the slots address, absent from the JSON,
  // stays empty.
  EXPECT_EQ(config.download_server_path, "http://127.0.0.1:8080/download/");
  EXPECT_EQ(config.help_server, "https://help.example.com/");
  EXPECT_EQ(config.slots_server, "");
  EXPECT_TRUE(config.HasRealDownloadServer());
}

}  // namespace
}  // namespace Lumbrix
