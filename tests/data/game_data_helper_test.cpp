/*
 * Checks the saved game document: how edits become JSON text, what a reload finds, and what
 * happens to text that cannot be read or stored. Tests edit the shared document through Data and
 * compare it with Stored, which reloads the preferences first, so that only text which was really
 * written counts. A document that Get makes from a text stands apart from the shared one.
 */
#include "data/game_data_helper.h"

#include "support/engine_test.h"

namespace Quindle {
namespace {

class GameDataTest : public EngineTest {
 protected:
  static GameDataHelper& Data() { return GameDataHelper::Get(); }

  // What a new process would find.
  std::string Stored(std::string_view key = "_Kestrum_GameData.dat") {
    host.memory_preferences().Reload();
    return host.preferences().GetString(key);
  }
};

TEST_F(GameDataTest, SavesCompactTextInTheOrderOfFirstWriting) {
  Data().SetValue("z", 1);
  Data().UpdateDataTime();
  Data().SetGroupValue("farm", "name", "农场 \"a/b\"\\\n");
  Data().SetGroup2Value("boosters", "booster_coins", "number", 1e15);
  Data().SetGroupValue("farm", "gone", 1);
  Data().ClearValue("farm", "gone");
  Data().Edit({"list"}).Append(true).Append({}).Append(0.5);
  // Setting a key again keeps its first place, so z stays ahead of _dataTime with its new value.
  Data().SetValue("z", 12);
  EXPECT_EQ(Stored(), "");

  ASSERT_TRUE(Data().Save());
  EXPECT_EQ(Stored(), R"({"z":12,"_dataTime":"2024-05-15T12:00:00.0000000Z",)"
                      R"("farm":{"name":"农场 \"a\/b\"\\\n"},)"
                      R"("boosters":{"booster_coins":{"number":1E+15}},"list":[true,null,0.5]})");
}

TEST_F(GameDataTest, AnyTextSurvivesAndBrokenBytesCostOnlyThemselves) {
  std::string controls;
  // Covers all 32 control characters, the null character included, as a key and as a value.
  for (char c = 0; c < ' '; ++c) controls += c;
  Data().SetValue(controls, controls);
  // E5 opens a three-byte UTF-8 sequence that never continues, so that byte alone becomes U+FFFD
  // and "ab" is kept.
  Data().SetValue("cut", "ab\xE5");
  Data().Save();
  Restart();
  EXPECT_EQ(Data().GetValue(controls).AsText(), controls);
  EXPECT_EQ(Data().GetValue("cut").AsText(), "ab\uFFFD");
}

TEST_F(GameDataTest, MissingLevelGivesTheDefaultAndAWrongOneNull) {
  const auto data = GameDataHelper::Get(R"({"statistics": 4, "boosters": {"booster_undo": {}}})");
  EXPECT_EQ(data->GetGroupValue("rate_game", "evaluated", 5), 5);
  EXPECT_EQ(data->GetGroup2Value("boosters", "booster_wild", "number", 3), 3);
  // The group is there but is a number, so the answer is null and not the default 5, which stands
  // for a missing level.
  EXPECT_TRUE(data->GetGroupValue("statistics", "hand_statistics", 5).IsNull());
  EXPECT_TRUE(data->GetGroup2Value("boosters", "booster_undo").IsObject());
  EXPECT_TRUE(data->HasValue({"boosters", "booster_undo"}));
  EXPECT_FALSE(data->HasValue({"statistics", "out_of_money"}));
}

TEST_F(GameDataTest, EveryUnreadableSaveIsKeptOnce) {
  const std::vector<std::string> texts{"[1]", R"({"coins":12)", R"({"a":1,"a":2})"};
  for (const std::string& text : texts) {
    host.preferences().SetString(GameDataHelper::kPlayData, text);
    Data().Reload();
    // The second reload meets the same text and must not keep another copy, or the numbered copies
    // checked below would no longer match the three texts one to one.
    Data().Reload();
    EXPECT_EQ(host.preferences().GetString(GameDataHelper::kPlayData), text);
    Data().Save();
    EXPECT_EQ(Stored(), "{}");
    EXPECT_FALSE(GameDataHelper::Get(text));
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Stored("_Kestrum_GameData.dat.unreadable" + std::to_string(i + 1)), texts[i]);
  }
}

TEST_F(GameDataTest, FailedSaveSaysSoAndLeavesTheStoredText) {
  const std::string id = Data().GetPlayerId();
  // Both saves below fail, the first because JSON has no form for NaN, so the stored text can only
  // be what GetPlayerId wrote when it made the id.
  const std::string first = R"({"_dataId":")" + id + R"("})";
  EXPECT_EQ(id.size(), 36u);

  Data().SetValue("a", std::nan(""));
  EXPECT_FALSE(Data().Save());
  EXPECT_EQ(TakeErrors().size(), 1u);
  Data().SetValue("a", 1);
  host.memory_preferences().SetFailing(true);
  EXPECT_FALSE(Data().Save());
  EXPECT_EQ(Stored(), first);
}

TEST_F(GameDataTest, DetachedDocumentIsAdoptedBySavingAndReloading) {
  Data().UpdatePlayerId("here");
  GameDataHelper::Get(R"({"_dataId":"cloud"})")->Save();
  EXPECT_EQ(Data().GetPlayerId(), "here");
  Data().Reload();
  EXPECT_EQ(Data().GetPlayerId(), "cloud");
}

}  // namespace
}  // namespace Quindle
