// Reading a JSON object of many keys, such as a save that a server has filled with them, or a
// template in a bundle that a download server has. At a million keys the text is 16 MB, near the
// longest that either reader takes.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/json_text.h"
#include "framework/json/json_value.h"

namespace Lumbrix {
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

void ObjectOfManyKeys(benchmark::State& state) {
  const std::string text = ObjectOfKeys(state.range(0));
  for (auto _ : state) {
    const std::optional<JsonValue> value = JsonValue::Parse(text);
    if (!value || value->Members().size() != static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the object was not read whole");
    }
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ObjectOfManyKeys)
    ->Arg(25'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// The engine's reader, whose objects keep the order of their keys: templates, clips and the
// driver's documents.
void OrderedObjectOfManyKeys(benchmark::State& state) {
  const std::string text = ObjectOfKeys(state.range(0));
  for (auto _ : state) {
    const auto value = Engine::ReadJsonText(text, /*comments=*/true);
    if (!value || value->size() != static_cast<std::size_t>(state.range(0))) {
      state.SkipWithError("the object was not read whole");
    }
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(OrderedObjectOfManyKeys)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lumbrix
