#include "backend/standalone/server_main.h"

#include <unistd.h>

#include <algorithm>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "backend/handlers/messages.h"
#include "backend/server.h"
#include "backend/standalone/http_listener.h"
#include "backend/standalone/letter_content.h"
#include "platform/clock.h"
#include "platform/common/file_storage.h"
#include "platform/common/system_clock.h"

namespace Backend {
namespace {

constexpr int kBadUsage = 2;
constexpr int kHighestPort = 65535;

struct Options {
  std::filesystem::path data_dir;
  std::filesystem::path bundles = Platform::ShippedFolder();
  int port = 8080;
  Letter letter;
};

std::string CheckNotEmpty(const std::string& text) {
  return text.empty() ? "expected a value" : "";
}

// The number alone, as the game's own options take one: no sign, base or spaces.
std::string CheckDigits(const std::string& text) {
  const bool digits =
      !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  return digits ? "" : "expected a number of digits";
}

// Gives the subcommand that posts a message.
const CLI::App& Describe(CLI::App& app, Options& options) {
  app.add_option("--data-dir", options.data_dir, "Where the server's data is kept")
      ->option_text("DIR")
      ->required()
      ->check(CheckNotEmpty);
  app.add_option("--port", options.port, "8080 by default; 0 takes any free port")
      ->option_text("N")
      ->check(CheckDigits)
      ->check(CLI::Range(0, kHighestPort));
  app.add_option("--bundles", options.bundles, "The packed content to offer for download")
      ->option_text("DIR")
      ->check(CLI::ExistingDirectory);

  CLI::App& post = *app.add_subcommand("post", "Put a message into a player's inbox, and end");
  post.fallthrough();
  post.add_option("PLAYER", options.letter.receiver_id, "The player's id")
      ->required()
      ->check(CheckNotEmpty);
  post.add_option("CONTENT", options.letter.content,
                  R"(Such as {"title": "..", "description": ".."})")
      ->required()
      ->check(FindLetterContentProblem);
  post.add_option("--tag", options.letter.tag, "\"Notice\" for a notice")->option_text("TAG");
  return post;
}

}  // namespace

int Main(int argc, char** argv) {
  CLI::App app(
      "A stand-in for Quindle's servers. It checks nobody's identity, so it serves only "
      "this machine.",
      "quindle-server");
  Options options;
  const CLI::App& post = Describe(app, options);
  try {
    app.parse(argc, argv);
    const Platform::FileStorage storage(options.data_dir, options.bundles);
    const Platform::SystemClock clock;
    Server server(storage, clock, Platform::Durability::kOnDisk);
    // Also when there is nothing to post: data that cannot be used is refused before listening.
    server.Transact([&](Context& context) {
      if (post.parsed()) Post(context, options.letter);
    });
    if (post.parsed()) return EXIT_SUCCESS;
    const HttpListener listener(server, options.port);
    fmt::print("{}\n", listener.origin());
    std::fflush(stdout);
    // The listener's threads serve until the process is ended.
    for (;;) pause();
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "quindle-server: {} (see --help)\n", error.what());
    return kBadUsage;
  } catch (const Refusal& refusal) {
    fmt::print(stderr, "quindle-server: {}\n", refusal.reason);
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "quindle-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Backend
