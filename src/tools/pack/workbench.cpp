/*
 * Puts the source's bytes into the scratch folder and runs outside programs there, throwing a
 * program's output as a ContentError of the source when it fails.
 */
#include "tools/pack/workbench.h"

namespace Pack {

std::string Workbench::CopyOfSource() const {
  std::string copy = File(source.path.filename().string());
  WriteOutput(copy, source.bytes);
  return copy;
}

std::string Workbench::Run(Platform::CommandLine command, const Platform::CommandLine& more) const {
  command.insert(command.end(), more.begin(), more.end());
  Platform::ProgramResult result = Platform::RunProgram(command);
  if (!result.succeeded) Fail(command[0] + " failed: " + result.output);
  return std::move(result.output);
}

}  // namespace Pack
