// Every target for a moment, and the same way each time. scripts/fuzz.sh does the searching.

#include <gtest/gtest.h>

#include "fuzz/inputs.h"
#include "fuzz/mutator.h"

namespace Fuzz {
namespace {

constexpr int kChangedInputs = 4;

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const auto& [name, target] : Target::All()) names.push_back(name);
  return names;
}

class FuzzTargetTest : public testing::TestWithParam<std::string> {
 protected:
  // Keeps a reference into the table, so the table must outlive the test; an unknown name throws
  // here.
  const Target& target = Target::All().at(GetParam());
};

TEST_P(FuzzTargetTest, SurvivesChangedSeeds) {
  const Inputs seeds = target.seeds();
  // Has to stop the test, since the loop below would index into an empty list.
  ASSERT_FALSE(seeds.empty());
  Mutator mutator(seeds);
  for (int i = 0; i < kChangedInputs; ++i) {
    // Spreads the picks over the seeds: ten seeds give 0, 2, 5 and 7. Passing i makes each change
    // repeatable.
    const std::string input = mutator.Mutate(seeds[i * seeds.size() / kChangedInputs], i);
    EXPECT_NO_THROW(target.run(input)) << testing::PrintToString(input);
  }
}

TEST_P(FuzzTargetTest, SurvivesWhatOnceFailed) {
  // A target without recorded failures passes with nothing run.
  for (const auto& [name, input] : OnceFailed(GetParam()))
    EXPECT_NO_THROW(target.run(input)) << name;
}

INSTANTIATE_TEST_SUITE_P(, FuzzTargetTest, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Fuzz
