/*
 * Turns the command line of the game or the driver into options with CLI11. The game options are
 * registered for both programs, the script options only for the driver, and KEY=VALUE words only
 * for the game. Option callbacks write straight into the result, and a refused value is thrown as
 * a CLI11 error, which ParseCommandLine turns into one line on stderr and an exit status. Words
 * after a bare `--` go around CLI11 and are added at the end.
 */
#include "platform/common/command_line.h"

#include <algorithm>
#include <functional>
#include <span>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "platform/common/option_checks.h"
#include "platform/device.h"

namespace Platform {
namespace {

constexpr int kBadUsage = 2;

// A check that refuses what `problem` finds wrong.
CLI::Validator Expect(std::string (*problem)(std::string_view)) {
  // CLI11 takes the returned text as the error message, and no text as a pass.
  return CLI::Validator([problem](const std::string& text) { return problem(text); }, "");
}

std::string CheckNotEmpty(std::string_view text) { return text.empty() ? "expected a value" : ""; }

// Sets `value` from a count of digits alone, which CLI11 would also take from an empty text.
std::function<void(const std::string&)> SetCount(std::optional<std::uint64_t>& value,
                                                 std::string name) {
  // `value` is held by reference and written during the parse, so the options must live at least
  // until then.
  return [&value, name = std::move(name)](const std::string& text) {
    value = ParseCount(text);
    if (!value) throw CLI::ValidationError(name, "expected a whole number such as 42");
  };
}

void AddGameOptions(CLI::App& app, Options& options) {
  const auto set_size = [&options](const std::string& text) {
    options.size = PixelSize::Parse(text);
    if (!options.size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  };
  app.add_option("--data-dir", options.data_dir, "Where progress is kept")
      ->option_text("DIR")
      ->check(Expect(CheckNotEmpty));
  app.add_option_function<std::string>("--size", set_size, "The size of the window")
      ->option_text("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
  app.add_option("--server", options.server, "Use this server, not the built-in stand-in")
      ->option_text("URL")
      ->check(Expect(CheckServerAddress));
  app.add_flag("--offline", options.offline, "Play as if there were no network");
  app.add_option_function<std::string>("--seed", SetCount(options.seed, "--seed"),
                                       "Make chance repeatable")
      ->option_text("N");
  app.add_flag("--headless", options.headless, "Run without window or sound");
  app.add_option(
         "--debug-code", options.debug_code,
         "Typed into the support form, opens the debug panel; {0} is the month, {1} the day")
      ->option_text("PATTERN")
      ->check(Expect(CheckNotEmpty));
  // CLI11 answers this flag, like --help, by throwing a CLI::Success, which ParseCommandLine
  // catches.
  app.set_version_flag("--version", "Quindle " + Device::AppVersion());
}

void AddDriverOptions(CLI::App& app, CommandLineOptions& parsed) {
  app.add_option("--now", parsed.now, "When the run starts")
      ->option_text("ISO-TIME")
      ->check(Expect(CheckTime));
  app.add_option("--language", parsed.language,
                 "The device's language; expect-text then compares only figures")
      ->option_text("NAME")
      ->check(Expect(CheckLanguage));
  app.add_option("--optional", parsed.optional_misses,
                 "Fail on any miss that this file does not list")
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  app.add_option_function<std::string>(
         "--uneven-frames", SetCount(parsed.uneven_frames, "--uneven-frames"),
         "Frames as long as a real window's, some late and some stalled, not 1/60 s "
         "each; N picks their lengths")
      ->option_text("N");
  app.add_option("SCRIPT", parsed.script, "A file of commands; by default, standard input")
      ->check(CLI::ExistingFile);
}

}  // namespace

CommandLineOptions ParseCommandLine(Program program, int argc, const char* const* argv) {
  CommandLineOptions parsed;
  const bool driver = program == Program::kDriver;
  CLI::App app(driver ? "Plays Quindle by a script, without a window and on simulated time."
                      : "Quindle, a solitaire card game on a farm.",
               driver ? "quindle-drive" : "quindle");
  AddGameOptions(app, parsed.game);
  if (driver) {
    AddDriverOptions(app, parsed);
  } else {
    app.add_option("KEY=VALUE", parsed.game.arguments,
                   "level_config=FILE plays a level file; level_configs=PATH number=N balances")
        ->check([](const std::string& word) {
          // `level_config=a` passes and `level_config` is refused. Words after `--` do not come
          // through this check.
          return word.find('=') == word.npos ? word + " is not of that form" : "";
        });
  }
  // An option that is given twice takes its last value, so that wrappers can supply defaults.
  for (CLI::Option* option : app.get_options()) {
    // `--seed 1 --seed 7` gives 7. Positional words are left out, as taking the last would drop
    // all but one KEY=VALUE.
    if (option->nonpositional()) option->take_last();
  }

  const std::span words(argv, argc);
  // For `quindle --offline -- a b` this points at word 2, so CLI11 sees the first two words,
  // program name included, and `a` and `b` are left for later. Without `--` it is the end, and
  // CLI11 gets everything.
  const auto dashes = std::ranges::find(words, std::string_view("--"));
  try {
    app.parse(static_cast<int>(dashes - words.begin()), argv);
  } catch (const CLI::Success& request) {
    // CLI::Success is itself a ParseError, so it must be caught first, or --help would count as
    // bad usage. `exit` prints the answer and returns 0 for it.
    parsed.exit_status = app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
    parsed.exit_status = kBadUsage;
  }
  std::vector<std::string>& arguments = parsed.game.arguments;
  // Added after the parse, since CLI11 fills the same vector and would replace what was put there
  // before.
  if (dashes != words.end()) arguments.insert(arguments.end(), dashes + 1, words.end());
  return parsed;
}

}  // namespace Platform
