/*
 * Keeps the reader template, and the full JSON library it needs, out of the header that callers
 * include.
 */
#include "engine/assets/json_text.h"

#include "engine/assets/ordered_json_reader.h"

namespace Engine {

std::optional<nlohmann::ordered_json> ReadJsonText(std::string_view text, bool comments,
                                                   std::string* problem) {
  return OrderedJsonReader<nlohmann::ordered_json>::Read(text, comments, problem);
}

}  // namespace Engine
