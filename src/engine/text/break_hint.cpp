#include "engine/text/break_hint.h"

namespace Engine {

std::string WithoutBreakHints(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t hint = std::min(text.find(kBreakHintUtf8, at), text.size());
    plain.append(text.substr(at, hint - at));
    at = hint + kBreakHintUtf8.size();
  }
  return plain;
}

}  // namespace Engine
