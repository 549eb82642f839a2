/*
 * Checks how a language is chosen, how its text tables are cached and how labels and pictures take
 * their values from them. The choice is read from a preference, but loaded tables stay until
 * Clear, so a test that switches language sets the preference, clears and only then asks again.
 * The last two tests go through the shipped tables themselves.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/language_config.h"
#include "framework/localization/localization_helper.h"
#include "framework/localization/localization_label.h"
#include "support/chinese_text.h"
#include "support/content_test.h"

namespace Lumbrix {
namespace {

using ::testing::ElementsAre;
using LocalizationTest = ContentTest;

TEST_F(LocalizationTest, ChoosesThePreferenceThenTheDeviceThenEnglish) {
  const LanguageConfig languages{
      .configs = {{"", "ChineseSimplified", true}, {"", "French", true}, {"", "German", false}}};
  struct Case {
    const char* device;
    const char* preference;
    const char* chosen;
  };
  // The order matters, because a preference once set stays for the following cases. German is
  // switched off and so falls to English. In the last case the preference has the wrong case and
  // matches nothing; the result is English and not the device's French.
  for (const Case& c :
       {Case{"Chinese", nullptr, "ChineseSimplified"}, Case{"German", nullptr, "English"},
        Case{"Chinese", "French", "French"}, Case{"French", "french", "English"}}) {
    host.mutable_device().system_language = c.device;
    if (c.preference) host.preferences().SetString("Language", c.preference);
    EXPECT_EQ(languages.GetLanguageFile(), c.chosen) << c.device;
  }
}

TEST_F(LocalizationTest, MissingKeyShowsItsDefaultOrItselfAndIsRecorded) {
  const LocalizationHelper table = LocalizationHelper::Get("");
  EXPECT_EQ(table.GetString("no_such_key"), "no_such_key");
  EXPECT_EQ(table.GetString("no_such_key", "default"), "default");
  EXPECT_EQ(table.GetString("", "default"), "");
  // Two requests for the missing key leave one entry, and the empty key leaves none.
  EXPECT_THAT(Missing(), ElementsAre("text:no_such_key"));
}

TEST_F(LocalizationTest, TableIsCachedUntilClearedButAMissingOneIsNot) {
  EXPECT_EQ(Localize("numbers_days", 3), "3 days");
  host.preferences().SetString("Language", "ChineseSimplified");
  // The preference has changed, but the cached English table still answers.
  EXPECT_EQ(Localize("numbers_days", 3), "3 days");
  LocalizationHelper::Clear();
  EXPECT_EQ(Localize("numbers_days", 3), "3天");

  // This failed request must not be cached, since the file added next has to be found without a
  // call to Clear.
  EXPECT_FALSE(LocalizationHelper::Get("story").ContainsKey("a"));
  UseFiles({{"story/chinesesimplified.json", R"({"a": "甲"})"}});
  EXPECT_EQ(LocalizationHelper::Get("story").GetString("a"), "甲");
}

TEST_F(LocalizationTest, LabelIsFilledWhenCreatedAndAgainWhenRefreshed) {
  UseFiles({{"sign.prefab", R"({"components": {"LocalizationLabel": {"key": "CultureInfo"}},
                               "children": [{"name": "label", "components": {"Text": {}}}]})"}});
  const Ref<Node> sign = Instantiate("sign");
  EXPECT_EQ(sign->Find<Text>("label")->GetText(), "en-US");
  host.preferences().SetString("Language", "ChineseSimplified");
  LocalizationHelper::Clear();
  // Clearing only drops the table; a label keeps its old text until it is refreshed.
  sign->Get<LocalizationLabel>()->Refresh();
  EXPECT_EQ(sign->Find<Text>("label")->GetText(), "zh-CN");
}

TEST_F(LocalizationTest, PicturesAndRoundLabelsReadTheirRegion) {
  UseFiles({{"story/english.json", R"({"picture": "icon_booster_wild.png", "title": "{{A}}"})"},
            {"sign.prefab", R"({"children": [
      {"name": "picture", "components": {"Image": {},
        "LocalizationImage": {"path": "story", "key": "picture"}}},
      {"name": "title", "components": {"LocalizationRoundLabel": {"path": "story", "key": "title"},
                                       "UIRoundLabel": {"prefab_label": "letter"}},
       "children": [{"name": "letter", "active": false, "components": {"Text": {}}}]}]})"}});
  const Ref<Node> sign = Instantiate("sign");
  EXPECT_TRUE(sign->Find<Image>("picture")->GetSprite());
  // Doubled braces in a text stand for single ones, so the title is {A} and needs three letters.
  EXPECT_EQ(sign->Find("title")->AllInChildren<Text>().size(), 3u);
}

// The placeholders of a pattern, by their argument's number.
std::set<char> Placeholders(const std::string& pattern) {
  std::set<char> numbers;
  for (const char number : std::string("0123456789")) {
    // Looking for just the brace and the digit finds {0} and {0:N0} alike. A set is enough, since
    // a translation may reorder or repeat its arguments.
    if (pattern.find({'{', number}) != pattern.npos) numbers.insert(number);
  }
  return numbers;
}

TEST_F(LocalizationTest, EveryShippedLanguageHasEveryTextWithTheSamePlaceholders) {
  // This table is taken before the preference changes and stays usable after Clear.
  const LocalizationHelper english = LocalizationHelper::Get();
  for (const LanguageItemConfig& language : LanguageConfig::GetLanguageConfig().configs) {
    host.preferences().SetString("Language", language.file_name);
    LocalizationHelper::Clear();
    const LocalizationHelper table = LocalizationHelper::Get();
    for (const std::string& key : table.GetKeys()) {
      // A key that English lacks is returned as its own text and recorded as missing, so the check
      // for an empty list at the end reports it. The loop below covers the opposite case.
      EXPECT_EQ(Placeholders(table.GetString(key)), Placeholders(english.GetString(key))) << key;
    }
    for (const std::string& key : english.GetKeys()) EXPECT_TRUE(table.ContainsKey(key)) << key;
  }
  EXPECT_THAT(Missing(), ::testing::IsEmpty());
}

TEST_F(LocalizationTest, ChineseTextsLongEnoughToWrapMayBreakBetweenPhrasesOnly) {
  host.preferences().SetString("Language", "ChineseSimplified");
  LocalizationHelper::Clear();
  const LocalizationHelper table = LocalizationHelper::Get();
  for (const std::string& key : table.GetKeys()) {
    EXPECT_FALSE(LacksBreakHints(table.GetString(key))) << key;
    const std::optional<std::string_view> split = SplitPhrase(table.GetString(key));
    EXPECT_FALSE(split) << key << " breaks " << split.value_or("");
  }
}

}  // namespace
}  // namespace Lumbrix
