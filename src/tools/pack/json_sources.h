#pragma once

#include <span>

#include "tools/pack/source_file.h"

namespace Pack {

// Checks JSON files and gives their content: that of a single file as it stands, that of several
// as one object. A key that occurs twice in an object, or in two of the files, is a fault.
std::string MergeJson(std::span<const SourceFile> files);

}  // namespace Pack
