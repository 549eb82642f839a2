/*
 * Lays out one label after another in a 200 by 100 box and checks which kind of miss, if any,
 * RecordUnfitTexts records for it.
 */
#include "engine/ui/text_fit.h"

#include "engine/core/misses.h"
#include "engine/core/scene_tree.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using TextFitTest = UiTest;

TEST_F(TextFitTest, LabelsThatCannotBeReadInTheirBoxAreMisses) {
  // Some cases differ in a single setting: the same long text is "tiny" when min_size lets it
  // shrink towards 10, and "overflow" when it has no min_size.
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {R"("text": "Hay", "size": 40)", ""},
      {R"("text": "Small print", "size": 20)", ""},
      {R"("text": "Hay for sale", "size": 48, "min_size": 10, "wrap": false)", ""},
      {R"("text": "Fresh hay for sale", "size": 40, "min_size": 10, "wrap": false)", "tiny"},
      {R"("text": "Fresh hay for sale", "size": 40, "wrap": false)", "overflow"},
      {R"("text": "新鲜的干草出售啦，快来看一看", "size": 40)", "overflow"},
      {R"("text": "Wheelbarrow", "size": 40)", "broken-word"},
      {R"("text": "Bartholomew Featherstone", "size": 34, "wrap": false, "ellipsis": true)", ""},
      {R"("text": "Bartholomew Feather", "size": 34, "min_size": 28, "wrap": false,
          "ellipsis": true)",
       "shrunk"}};
  for (const auto& each : cases) {
    Build(fmt::format(R"({{"size": [200, 100], "components": {{"Text": {{{}}}}}}})", each.text));
    RecordUnfitTexts(RootNode());
    // Taking the entries out leaves the set empty, so a miss from one label cannot be blamed on
    // the next.
    const std::set<std::string> misses = std::exchange(PerWorld<Misses>().entries, {});
    const std::string miss = misses.empty() ? "" : *misses.begin();
    EXPECT_EQ(miss.substr(0, miss.find(':')), each.fault) << each.text;
  }
}

}  // namespace
}  // namespace Engine
