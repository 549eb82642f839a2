/*
 * Turns the words of the command line into an EmulatorArguments, and throws at the first problem.
 * One pass checks the keys and stores the paths, but merely sets the number's word aside, because
 * its upper limit depends on which level key is given and the words may come in any order. The
 * checks that involve more than one key follow after the loop.
 */
#include "debug/emulator/emulator_arguments.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "framework/extensions/number_text.h"
#include "framework/extensions/string_extension.h"
#include "solitaire/configs/level_return_config.h"

namespace Quindle {
namespace {

using namespace Lumbrix;

constexpr char kLevelConfig[] = "level_config";
constexpr char kLevelConfigs[] = "level_configs";
constexpr char kNumber[] = "number";

[[noreturn]] void Refuse(std::string_view word, std::string_view expected) {
  throw std::invalid_argument(fmt::format("{}: {}", word, expected));
}

// Digits alone: ParseNumber would also take a sign or a fraction in the exponent's form.
int ReadNumber(std::string_view word, int most) {
  // Parse has already made sure that the word contains an equals sign. The first one divides key
  // from value.
  const std::string_view value = StringExtension::Trim(word.substr(word.find('=') + 1));
  const bool digits = !value.empty() && value.find_first_not_of("0123456789") == value.npos;
  const std::optional<int> number = digits ? ParseNumber<int>(value) : std::nullopt;
  // Refusing 0 leaves that value free to mean that no number was given.
  if (!number || *number < 1 || *number > most) {
    Refuse(word, fmt::format("expected a whole number from 1 to {}", most));
  }
  return *number;
}

}  // namespace

EmulatorArguments EmulatorArguments::Parse(const std::vector<std::string>& arguments) {
  EmulatorArguments parsed;
  std::string number_word;
  // These are views into the words of arguments, which stay alive for the whole call.
  std::vector<std::string_view> seen;
  for (const std::string& word : arguments) {
    const size_t equals = word.find('=');
    if (equals == word.npos) Refuse(word, "expected key=value");
    // The key is taken exactly as written while the value is trimmed, so the single word "number =
    // 5" is refused: its key ends in a space.
    const std::string_view key = std::string_view(word).substr(0, equals);
    const std::string_view value = StringExtension::Trim(std::string_view(word).substr(equals + 1));
    if (std::ranges::find(seen, key) != seen.end()) Refuse(word, "that key is given twice");
    seen.push_back(key);
    if (key == kNumber) {
      // The whole word is kept, not just the value, so that a later refusal can quote it.
      number_word = word;
      continue;
    }
    std::string* path = key == kLevelConfig    ? &parsed.level_config
                        : key == kLevelConfigs ? &parsed.level_configs
                                               : nullptr;
    if (!path) Refuse(word, "expected level_config=FILE, level_configs=PATH or number=N");
    if (value.empty()) Refuse(word, "expected a file or folder after =");
    *path = value;
  }
  // Empty values were refused in the loop, so a field that is not empty means that its key was
  // given.
  if (!parsed.level_config.empty() && !parsed.level_configs.empty()) {
    throw std::invalid_argument("give level_config= or level_configs=, not both");
  }
  if (number_word.empty()) return parsed;
  // A person's draw pile can hold no more than a level's; a batch may run as often as it likes.
  const int most = parsed.level_config.empty() ? std::numeric_limits<int>::max()
                                               : LevelReturnConfig::kMostHandCount;
  parsed.number = ReadNumber(number_word, most);
  // number=5 on its own passes ReadNumber under the batch's limit and is refused here.
  if (!parsed.IsWanted()) Refuse(number_word, "it goes with level_config= or level_configs=");
  return parsed;
}

}  // namespace Quindle
