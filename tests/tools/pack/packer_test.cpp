/*
 * Packs a small content tree in a scratch folder and reads the resulting bundles back, to check
 * what was rendered, merged, rewritten or refused. A Project writes its starter sources when
 * constructed, and its settings tell PackContent where to read and write. Bytes and Asset look in
 * the output folder, so they need a pack to have run first. The tests then change sources or
 * outputs and judge the next pack by the faults and written files it reports.
 */
#include "tools/pack/packer.h"

#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "platform/common/files.h"
#include "platform/common/hash.h"
#include "platform/common/temporary_folder.h"
#include "tools/pack/content_check.h"
#include "tools/pack/source_file.h"

namespace Pack {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Files = std::map<std::string, std::string>;

constexpr const char* kManifest = "Vantry-GooglePlay/Vantry-GooglePlay.assetbundle";
constexpr const char* kLocal = "Vantry-GooglePlay/local.assetbundle";
constexpr const char* kConfig = "Vantry-GooglePlay/config.assetbundle";

// A little content of its own, packed into a scratch folder.
class Project {
 public:
  // The fault cases lean on these sources too: one repeats the key of b.json, another collides
  // with the frame.
  Project() {
    Write({{"local/UI/Frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9"
               width="30" height="20px" data-border="1 2 3 4" data-scale="2"/>)"},
           {"config/English.json.d/a.json", R"({"yes": "Yes"})"},
           {"config/English.json.d/b.json", R"({"no": "No"})"}});
  }

  void Write(const Files& files) const {
    for (const auto& [path, text] : files) WriteOutput(settings.content / path, text);
  }
  std::string Bytes(const char* bundle) const {
    return *Platform::ReadFile(settings.output / bundle);
  }
  std::string Asset(const char* bundle, std::string_view name) const {
    const auto opened = Engine::Bundle::Open(settings.output / bundle);
    return opened->Read(opened->Find(name).value());
  }

  // Must be declared before settings, whose initialiser takes its paths from this folder; members
  // are initialised in order of declaration.
  Platform::TemporaryFolder folder;
  PackSettings settings{folder.path() / "content", folder.path() / "data", folder.path() / "cache"};
};

TEST(PackerTest, PacksRendersAndMergesTheSameWayEachTime) {
  // Each project has its own cache folder, so the twin's pack cannot reuse the first one's
  // results.
  const Project project, twin;
  ASSERT_THAT(PackContent(project.settings).faults, IsEmpty());
  ASSERT_THAT(PackContent(twin.settings).faults, IsEmpty());

  // The size stays in the drawing's own units, 30 by 20, although the picture is rendered at twice
  // that. The asset path is lower case where the source has UI/Frame.
  EXPECT_EQ(project.Asset(kLocal, "assets/builds/ui/frame.png.meta"),
            R"({"size":[30,20],"border":[1,2,3,4],"pivot":[0.5,0.5]})");
  // A PNG has 8 signature bytes, 4 of chunk length and 4 of chunk type, so the big-endian width
  // fills bytes 16 to 19. Here it is 30 times a data-scale of 2.
  EXPECT_EQ(project.Asset(kLocal, "frame.png")[19], 60);  // the low byte of its width
  // Keys come out sorted, not in file order: "no" from b.json precedes "yes" from a.json.
  EXPECT_EQ(project.Asset(kConfig, "english.json"), R"({"no":"No","yes":"Yes"})");
  EXPECT_EQ(project.Asset("resources.assetbundle", "builds_files_both"), "config.assetbundle");
  EXPECT_THAT(project.Asset(kManifest, "assetbundlemanifest"),
              HasSubstr(Platform::Hash128(project.Bytes(kLocal))));
  // The manifest holds the hash of the local bundle, so a difference there would show here as
  // well. The two projects lie in different folders, so a folder path in the manifest would also
  // break this.
  EXPECT_EQ(project.Bytes(kManifest), twin.Bytes(kManifest));
}

TEST(PackerTest, RedoesOnlyWhatChangedOrWasDamaged) {
  const Project project;
  PackContent(project.settings);
  EXPECT_THAT(PackContent(project.settings).written, IsEmpty());

  // The sources are unchanged, so the bundle is rebuilt while the manifest is not expected among
  // the written files.
  WriteOutput(project.settings.output / kLocal, "damaged");
  EXPECT_THAT(PackContent(project.settings).written, ElementsAre("local.assetbundle"));

  // Losing one part of a merged file changes its bundle, and with it the manifest, which is listed
  // last.
  std::filesystem::remove(project.settings.content / "config/English.json.d/b.json");
  EXPECT_THAT(PackContent(project.settings).written,
              ElementsAre("config.assetbundle", "Vantry-GooglePlay.assetbundle"));

  // With no sources left for it, the bundle from the earlier pack has to be deleted, not merely
  // left out.
  std::filesystem::remove_all(project.settings.content / "config");
  PackContent(project.settings);
  EXPECT_FALSE(std::filesystem::exists(project.settings.output / kConfig));
}

TEST(PackerTest, AFaultIsReportedWithItsFileAndPlace) {
  // The file and place are texts the fault must contain, not full paths. For a clash, place names
  // the other source: c.json repeats "no" from b.json, and ui/frame.png is what UI/Frame.svg
  // already packs to, despite the difference in case.
  const struct {
    const char* path;
    const char* text;
    const char* file;
    const char* place;
  } cases[] = {
      {"config/level.json", "{\n  \"cards\": [1,]\n}", "level.json", "line 2"},
      {"config/level.json", R"({"a": {"b": 1, "b": 2}})", "level.json", "\"b\" occurs twice"},
      {"config/English.json.d/c.json", R"({"no": "Nay"})", "c.json", "b.json"},
      {"local/ui/frame.png", "", "frame.png", "Frame.svg"},
      {"local/cow.svg", R"(<svg width="100%" height="5"/>)", "cow.svg", "width"},
      {"local/moo.sox", "synth 0.1 sine 440 louder", "moo.sox", "sox failed"},
      {"local/pen.prefab.json", R"({"children": [{"name": "gate", "components": {"Latch": {}}}]})",
       "pen.prefab", "gate"},
      {"local/pen.prefab.json", R"({"components": {"HitBox": {"sise": 1}}})", "pen.prefab", "sise"},
      {"local/pen.prefab.json", R"({"components": {"SpriteRenderer": {"sprite": "cow"}}})",
       "pen.prefab", "cow"},
      {"local/hop.clip.json", R"({"idle": {"leg": {"sprite": "hoof"}}})", "hop.clip", "hoof"},
  };
  for (const auto& [path, text, file, place] : cases) {
    // A fresh project for each case keeps one broken source from adding faults to the next.
    const Project project;
    project.Write({{path, text}});
    std::vector<std::string> faults = PackContent(project.settings).faults;
    // The content check runs only when packing found nothing, so a case passes whichever of the
    // two stages reports it.
    if (faults.empty()) faults = CheckContent(project.settings);
    // Exactly one fault is allowed, and it must hold both texts; a second, follow-on fault fails
    // the case.
    EXPECT_THAT(faults, ElementsAre(AllOf(HasSubstr(file), HasSubstr(place)))) << text;
  }
}

}  // namespace
}  // namespace Pack
