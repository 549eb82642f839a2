// Reading a data file or a driver's document of many keys, such as a template in a bundle that a
// download server has filled with them. At a million keys the text is 16 MB, near the longest read.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"

namespace Engine {
namespace {

// Sixteen bytes a key: "k000123":10123,
std::string ObjectOfKeys(std::int64_t count) {
  std::string text = "{";
  text.reserve(static_cast<std::size_t>(count) * 16 + 2);
  for (std::int64_t key = 0; key < count; ++key) {
    fmt::format_to(std::back_inserter(text), "{}\"k{:06}\":{}", key ? "," : "", key,
                   10'000 + key % 90'000);
  }
  return text + "}";
}

void OrderedObjectOfManyKeys(benchmark::State& state) {
  const std::string text = ObjectOfKeys(state.range(0));
  for (auto _ : state) {
    const auto value = ReadJsonText(text, /*comments=*/true);
    if (!value || value->size() != static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the object was not read whole");
    }
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(OrderedObjectOfManyKeys)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
