/*
 * Opens the packed bundles in a headless world and builds the engine's own templates and clips
 * from them. Faults arrive in two ways, as logged errors and as exceptions, and both end in one
 * list.
 */
#include "tools/pack/content_check.h"

#include "engine/clips/clip.h"
#include "engine/engine.h"
#include "flow/shipped_bundles.h"
#include "platform/headless/headless_host.h"
#include "tools/pack/source_file.h"

namespace Pack {
namespace {

using namespace Engine;

void Check(const AssetSource& source) {
  if (source.Path().ends_with(Template::kExtension)) Template(source).Check();
  // Constructing the clip is the whole check; the object is dropped at once.
  if (source.Path().ends_with(Clip::kExtension)) Clip{source};
}

}  // namespace

std::vector<std::string> CheckContent(const PackSettings& settings) {
  std::vector<std::string> faults;
  Platform::HeadlessHost host({}, settings.output);
  const World world(host);
  // Attached before the bundles are opened, so that errors logged while opening them count too.
  PerWorld<Log>().on_entry.Add([&](const LogEntry& entry) {
    if (entry.level == LogLevel::kError) faults.push_back(entry.message);
  });

  Protect("opening the bundles", Quindle::LoadShippedBundles);
  for (const auto& bundle : PerWorld<Assets>().Bundles()) {
    for (size_t index = 0; index < bundle->Paths().size(); ++index) {
      try {
        Check({bundle, index});
      } catch (const std::exception& error) {
        // The bundle "local.assetbundle" is reported under the folder "local" of the content.
        const std::filesystem::path folder = std::filesystem::path(bundle->Name()).stem();
        faults.push_back(ContentError(settings.content / folder, error.what()).what());
      }
    }
  }
  return faults;
}

}  // namespace Pack
