#include "flow/app/shown_path.h"

#include "engine/text/break_hint.h"
#include "platform/printable.h"

namespace Quindle {
namespace {

// Where a label may break a line, though nothing is drawn there.
constexpr std::string_view kBreakHint = "\u200b";
constexpr std::string_view kBreaksAfter = "/.-_";

}  // namespace

std::string ShownPath(std::string_view path) {
  const std::string printable = Platform::Printable(path);
  std::string shown;
  for (size_t i = 0; i < printable.size(); ++i) {
    shown += printable[i];
    const bool last = i + 1 == printable.size();
    // Not after the leading slash, which would stand alone at the end of a line.
    if (i > 0 && !last && kBreaksAfter.find(printable[i]) != std::string_view::npos)
      shown += kBreakHint;
  }
  return shown;
}

std::string ShownName(std::string_view name) { return Engine::Unbroken(Platform::Printable(name)); }

}  // namespace Quindle
