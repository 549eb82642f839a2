/*
 * Saves the frame as a PNG: the picture is encoded in memory, then written to the named file, and
 * a failed write fails the command.
 */
#include "engine/draw/scene_drawing.h"
#include "platform/common/files.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

void Shot(Driver& driver, Arguments& arguments) {
  const std::string png = driver.host().graphics().EncodePng(Screenshot());
  const auto written = Platform::ReplaceFile(arguments.Word(), png, Platform::Durability::kCached);
  if (!written) throw Failure(written.error());
}
DRIVE_COMMAND(Shot, "shot", "FILE.png: saves a picture of the frame");

}  // namespace
}  // namespace Drive
