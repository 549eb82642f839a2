#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/core/misses.h"
#include "framework/configs/channel.h"
#include "framework/lumbrix.h"
#include "support/engine_test.h"
#include "support/zip_bytes.h"

namespace Lumbrix {

// A headless world with every shipped bundle loaded, for tests of the framework and the game.
class ContentTest : public EngineTest {
 protected:
  ContentTest() { LoadContent(); }

  // A new world on the same host: whatever was not flushed or written is gone, as after a crash.
  void Restart() {
    EngineTest::Restart();
    host.memory_preferences().Reload();
    LoadContent();
  }

  // Puts these files, by path, in front of the shipped ones of the same names.
  void UseFiles(std::map<std::string, std::string> files) {
    files.merge(own_files);
    own_files = std::move(files);
    LoadContent();
  }

  static const std::set<std::string>& Missing() { return PerWorld<Misses>().entries; }

 private:
  void LoadContent() {
    Assets& assets = PerWorld<Assets>();
    while (!assets.Bundles().empty()) assets.Unload(assets.Bundles().back()->Name());
    if (!own_files.empty()) assets.Load(Bundle::FromBytes("test.assetbundle", ZipBytes(own_files)));

    const std::filesystem::path root = host.storage().ShippedRoot() / Channel::kBundleRoot;
    for (const char* shared : {"local.assetbundle", "config.assetbundle"}) {
      assets.Load(Bundle::Open(root / shared));
    }
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(root), {});
    for (const std::filesystem::path& file : files) {
      const std::string name = file.filename();
      if (name != Channel::kManifestBundle && !assets.FindBundle(name)) {
        assets.Load(Bundle::Open(file));
      }
    }
  }

  std::map<std::string, std::string> own_files;
};

}  // namespace Lumbrix
