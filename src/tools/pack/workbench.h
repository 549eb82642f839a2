#pragma once

#include "platform/common/process.h"
#include "platform/common/temporary_folder.h"
#include "tools/pack/source_file.h"

namespace Pack {

// A scratch folder in which outside tools work on one source. Their failures are thrown as faults
// of that source.
class Workbench {
 public:
  explicit Workbench(const SourceFile& source) : source(source) {}

  // The path of a scratch file.
  std::string File(std::string_view name) const { return folder.path() / name; }
  // The path of a copy of the source. Tools get this, so that a result can depend on nothing but
  // the bytes it is cached by.
  std::string CopyOfSource() const;
  std::string Read(const std::string& file) const { return SourceFile::Read(file).bytes; }

  // Runs `command` with `more` appended, and gives what it printed.
  std::string Run(Platform::CommandLine command, const Platform::CommandLine& more = {}) const;
  [[noreturn]] void Fail(const std::string& fault) const { throw ContentError(source.path, fault); }

 private:
  const SourceFile& source;
  Platform::TemporaryFolder folder;
};

}  // namespace Pack
