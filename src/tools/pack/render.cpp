#include "tools/pack/render.h"

#include <fmt/format.h>

#include "platform/common/files.h"
#include "platform/common/hash.h"
#include "tools/pack/picture.h"
#include "tools/pack/sound.h"

namespace Pack {
namespace {

// Count these up whenever the packer comes to make something else of the same source.
constexpr int kSoundRevision = 3;
constexpr int kOtherRevision = 1;

}  // namespace

std::string Render(const SourceFile& source) {
  const std::filesystem::path kind = source.path.extension();
  if (kind == ".svg") return RenderPicture(source);
  if (kind == ".abc") return RenderTune(source);
  if (kind == ".sox") return RenderNoise(source);
  throw ContentError(source.path, "only .svg, .abc and .sox files are rendered");
}

std::string RenderKey(const SourceFile& source) {
  const std::string kind = source.path.extension();
  const int revision = kind == ".abc" || kind == ".sox" ? kSoundRevision : kOtherRevision;
  return fmt::format("{}{}.{}", Platform::Hash128(source.bytes), kind, revision);
}

std::string RenderCached(const SourceFile& source, const std::filesystem::path& cache) {
  const std::filesystem::path kept = cache / RenderKey(source);
  // A power cut can leave an empty file behind.
  if (auto bytes = Platform::ReadFile(kept); bytes && !bytes->empty()) return std::move(*bytes);
  std::string bytes = Render(source);
  WriteOutput(kept, bytes);
  return bytes;
}

}  // namespace Pack
