#pragma once

#include <string>

namespace Backend {

// Why the game could not show a message of this content, or empty when it could: it reads only a
// JSON object without a repeated key, nested no deeper than it reads any text from a server.
std::string FindLetterContentProblem(const std::string& content);

}  // namespace Backend
