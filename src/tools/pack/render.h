#pragma once

#include "tools/pack/source_file.h"

namespace Pack {

// The PNG of an .svg file, or the MP3 of an .abc or .sox file.
std::string Render(const SourceFile& source);

// The same for any two sources that give the same result.
std::string RenderKey(const SourceFile& source);

// As Render(), but keeps results in the folder `cache`, which several packers may use at once.
std::string RenderCached(const SourceFile& source, const std::filesystem::path& cache);

}  // namespace Pack
