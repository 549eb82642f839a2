/*
 * Feeds small jackpot tables to the helper and checks the prize: a listed level gets its own, an
 * unlisted one before the last gets 0, and later levels draw by weight.
 */
#include "solitaire/my_jackpot_helper.h"

#include "solitaire/my_solitaire_helper.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

using JackpotTableTest = ContentTest;

TEST_F(JackpotTableTest, ListsTheEarlyLevelsAndDrawsForTheRest) {
  const char* const sound = "level,prize\r\n5, 200\r\n9,300\r\nweight,prize\r\n10,700\r\n";
  const struct {
    const char* table;
    int level;
    int prize;
  } cases[] = {
      {sound, 5, 200},
      {sound, 7, 0},
      {sound, 10, 700},
      {"", 5, 0},
      {"level,prize\n5,200\n", 6, 0},
      {"level,prize\n3\n5,200\n", 9, 0},
      {"level,prize\nweight,prize\n0,700\n", 9, 0},
      {"level,prize\nweight,prize\n-4,700\n9,700", 9, 0},
  };
  for (const auto& [table, level, prize] : cases) {
    UseFiles({{"assets/builds/configs/jackpot_config.csv", table}});
    // Takes the level before the one being started, so level 5 is set up with 4.
    MySolitaireHelper::SetPlayLevel(level - 1);
    EXPECT_EQ(MyJackpotHelper::StartJackpot(), prize) << table << " at level " << level;
  }
}

}  // namespace
}  // namespace Quindle
