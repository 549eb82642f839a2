#include "engine/core/misses.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

using SlotRowTest = ContentTest;

// A rival's long name ends early at the size of the short names above and below it.
TEST_F(SlotRowTest, ALongNameIsShortenedAtTheSizeOfTheOthers) {
  const Ref<Node> row = Instantiate("slot_row");
  const Ref<Text> name = row->Find<Text>("player_name");
  name->SetText("Hazel");
  const float size = name->GetLayout().font_size();
  name->SetText("Bartholomew Featherstonehaugh");
  EXPECT_EQ(name->GetLayout().font_size(), size);
  EXPECT_EQ(name->GetLayout().characters().back().code, U'\u2026');
  RecordUnfitTexts(*row);
  EXPECT_TRUE(PerWorld<Misses>().entries.empty());
}

}  // namespace
}  // namespace Quindle
