// quindle-fuzz --target=NAME [--seeds=FOLDER] [libFuzzer's options] [FOLDER | FILE...]
//
// libFuzzer supplies main(), and leaves the options that begin with two dashes to us.

#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "fuzz/inputs.h"
#include "fuzz/mutator.h"
#include "platform/common/files.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

using Fuzz::Target;

// The rest of the changes are libFuzzer's own, byte by byte.
constexpr unsigned kOneWellFormedChangeIn = 2;

// libFuzzer's entry points carry nothing of ours.
const Target* target = nullptr;
std::optional<Fuzz::Mutator> mutator;

std::string Option(char** argv, std::string_view prefix) {
  for (; *argv; ++argv) {
    if (std::string_view(*argv).starts_with(prefix)) return *argv + prefix.size();
  }
  return "";
}

void WriteSeeds(const Fuzz::Inputs& seeds, const std::filesystem::path& folder) {
  for (size_t i = 0; i < seeds.size(); ++i) {
    const auto written = Platform::ReplaceFile(folder / fmt::format("seed_{}", i), seeds[i]);
    if (!written) throw std::runtime_error(written.error());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  const auto named = Target::All().find(Option(*argv, "--target="));
  if (named == Target::All().end()) {
    for (const auto& [name, unused] : Target::All()) fmt::print("--target={}\n", name);
    std::exit(EXIT_FAILURE);
  }
  target = &named->second;
  const std::string folder = Option(*argv, "--seeds=");
  const Fuzz::Inputs seeds = folder.empty() ? Fuzz::Inputs() : target->seeds();
  WriteSeeds(seeds, folder);
  mutator.emplace(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target->run({data, data + size});
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size,
                                          unsigned seed) {
  if (seed % kOneWellFormedChangeIn != 0) return LLVMFuzzerMutate(data, size, max_size);
  const std::string changed = mutator->Mutate({data, data + size}, seed);
  return changed.copy(reinterpret_cast<char*>(data), max_size);
}
