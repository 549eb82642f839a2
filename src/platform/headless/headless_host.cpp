/*
 * Builds the headless host from its options, with a fixed seed, a temporary data folder and a
 * default window size where they name none.
 */
#include "platform/headless/headless_host.h"

#include "platform/common/files.h"

namespace Platform {
namespace {

constexpr uint64_t kDefaultSeed = 1;

}  // namespace

// Members are built in the order the class declares them, so run_options and temporary_folder must
// stay ahead of the members that read them here.
HeadlessHost::HeadlessHost(Options options, const std::filesystem::path& shipped)
    : run_options(std::move(options)),
      random_source(run_options.seed.value_or(kDefaultSeed)),
      file_storage(run_options.data_dir.empty() ? temporary_folder.path() : run_options.data_dir,
                   shipped.empty() ? ShippedFolder() : shipped),
      headless_window(simulated_clock, run_options.size.value_or(HeadlessWindow::kDefaultSize)) {
  run_options.headless = true;
  http_client.SetOffline(run_options.offline);
}

HeadlessHost::~HeadlessHost() = default;

}  // namespace Platform
