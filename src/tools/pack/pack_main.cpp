/*
 * Reads the command line and does one of three things: print loudness figures, render a single
 * file, or pack and check all content. Each of them prints its faults to stderr and gives an exit
 * status, so Main just chooses between them.
 */
#include "tools/pack/pack_main.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "platform/common/process.h"
#include "platform/date_time.h"
#include "tools/pack/content_check.h"
#include "tools/pack/loudness.h"
#include "tools/pack/packer.h"
#include "tools/pack/render.h"

namespace Pack {
namespace {

// The time of the last commit rather than of the packing, so that packing is reproducible.
std::string BuildTime(const std::filesystem::path& content) {
  // When git fails, as outside a repository, a fixed date is used, so the result still does not
  // depend on the clock.
  const Platform::ProgramResult git =
      Platform::RunProgram({"git", "-C", content, "log", "-1", "--format=%ct"});
  const Platform::DateTime time =
      git.succeeded ? Platform::DateTime::UnixEpoch().AddSeconds(std::atof(git.output.c_str()))
                    : Platform::DateTime(2024, 1, 1);
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(),
                     time.Hour(), time.Minute(), time.Second());
}

int RenderOne(const std::string& source, const std::string& output) {
  try {
    // Goes straight to Render, not through the cache.
    WriteOutput(output, Render(SourceFile::Read(source)));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

// One row of a Markdown table for each MP3 file.
int PrintLoudness(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    try {
      const Loudness figures = Measure(DecodeMp3(SourceFile::Read(file).bytes));
      fmt::print("| `{}` | {:.1f} | {:.1f} | {:.1f} |\n",
                 std::filesystem::path(file).replace_extension().string(), figures.integrated,
                 figures.loudest, figures.true_peak);
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", file, error.what());
      // The first bad file ends the run; rows already printed stay.
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}

int PackAll(PackSettings settings) {
  // Has to be set before PackContent, which writes it into the resources bundle. The settings are
  // taken by value, so the caller's stay as they were.
  settings.build_time = BuildTime(settings.content);
  std::vector<std::string> faults = PackContent(settings).faults;
  // The check reads the bundles just packed, so it has to wait for a packing without faults.
  if (faults.empty()) faults = CheckContent(settings);
  for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int Main(int argc, char** argv) {
  // Relative paths, so the defaults hold when the program is started in the folder that contains
  // "content".
  PackSettings settings{
      .content = "content", .output = "build/data", .render_cache = ".cache/render"};
  std::vector<std::string> render;
  std::vector<std::string> loudness;

  CLI::App app("Packs Quindle's content into bundles.", "quindle-pack");
  app.add_option("--content", settings.content, "The folder of sources")->capture_default_str();
  app.add_option("--output", settings.output, "Where the bundles go")->capture_default_str();
  // The environment variable counts when the option is not given; the option goes before it.
  app.add_option("--cache", settings.render_cache, "Where rendered pictures and sounds are kept")
      ->envname("QUINDLE_RENDER_CACHE")
      ->capture_default_str();
  // Exactly two values or none, which is why Main may use render[0] and render[1] once the list is
  // not empty.
  app.add_option("--render", render, "Only renders one .svg, .abc or .sox file")
      ->expected(2)
      ->option_text("FILE OUT");
  app.add_option("--loudness", loudness,
                 "Only prints the loudness in LUFS, integrated and of the loudest 100 ms, and the "
                 "true peak in dBTP, of MP3 files")
      ->option_text("FILE...");
  // Returns from Main by itself on a wrong argument or a request for help.
  CLI11_PARSE(app, argc, argv);

  // Loudness wins when both special options are given.
  if (!loudness.empty()) return PrintLoudness(loudness);
  return render.empty() ? PackAll(settings) : RenderOne(render[0], render[1]);
}

}  // namespace Pack
