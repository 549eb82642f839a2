/*
 * Feeds level, balance and table texts to their readers and checks what is accepted, what is
 * refused and with which reason. A level goes through two gates: Read() refuses text that is
 * malformed or out of range, while a well-formed kind that the tables do not know is read and only
 * then reported by IsSupportVersion(). LevelFiles brings a level's files together, and one bad
 * file among them leaves it without a level_config.
 */
#include "solitaire/configs/level_config.h"

#include "engine/core/log.h"
#include "solitaire/configs/level_files.h"
#include "solitaire/deck/card_tables.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using LevelConfigTest = ContentTest;

// The 7 tells this plain level from its tutorial twin when LevelFiles chooses between them.
constexpr char kOneCard[] = R"({"cards": [{"card_type": "normal", "number": 7}]})";

// Doubled braces are literal ones for fmt, so the result is {"cards": [{fields}]rest}. `rest`
// lands inside the outer object and must therefore bring its own leading comma.
std::string WithCard(std::string_view fields, std::string_view rest = "") {
  return fmt::format(R"({{"cards": [{{{}}}]{}}})", fields, rest);
}

TEST_F(LevelConfigTest, RefusesWhatCannotBePlayedAndSaysWhy) {
  const char* normal = R"("card_type": "normal")";
  // Reasons count from 0, so the only card of a level is "card 0" and the second entry of "hands"
  // is "draw-pile card 1". Many cases sit just past an edge, such as 53 for a number, -14 for a
  // number string or 21 for a step. -2147483648 has no positive 32-bit counterpart, so it would
  // get past a check that merely drops the sign.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"cards\": [", "not JSON"},
      {"{\"cards\": [\n  {\"number\": 7},\n  {\"number\": 7,}]}",
       "not JSON: parse error at line 3"},
      {"[]", "no cards"},
      {R"({"cards": []})", "no cards"},
      {WithCard(R"("card_type": "normal", "number": 53)"), "card 0"},
      {WithCard(R"("card_type": "normal", "number": -3, "number_string": "1_5")"), "card 0"},
      {WithCard(R"("card_type": "step", "number": -1)"), "card 0"},
      {WithCard(R"("card_type": "normal", "extras": [{"type": "rock", "number": 0}])"), "card 0"},
      {WithCard(R"("card_type": "normal", "extras": [{"type": "rock", "number": 6}])"), "card 0"},
      {WithCard(R"("card_type": "double", "number_string": "5_1")"), "card 0"},
      {WithCard(R"("card_type": "normal", "number_string": "-14")"), "card 0"},
      {WithCard(R"("card_type": "normal", "number_string": "-2147483648")"), "card 0"},
      {WithCard(R"("card_type": "suit", "number": 5)"), "card 0"},
      {WithCard(R"("card_type": "suit", "number_string": "2_5")"), "card 0"},
      {WithCard(R"("card_type": "step", "number": 21)"), "card 0"},
      {WithCard(normal, R"(, "hands": ["", "0_14"])"), "draw-pile card 1"},
      {WithCard(R"("card_type": "normal", "number_string": "five")"), "card 0"},
      {WithCard(R"("card_type": "normal", "number_string": "2_")"), "card 0"},
      {WithCard(normal, R"(, "hands": ["1_2_3"])"), "draw-pile card 0"},
      {WithCard(normal, R"(, "hands": ["-"])"), "draw-pile card 0"},
      {WithCard(normal, R"(, "locks": [{"locks": [{"type": "suit", "number": 4}]}])"), "lock 0"},
      {WithCard(normal, R"(, "locks": [{"front": {"width": 1e9, "height": 2}}])"), "lock 0"},
  };
  for (const auto& [text, reason] : cases) {
    // Declared anew for each case, so that a reason left by an earlier one cannot satisfy the
    // check.
    std::string problem;
    EXPECT_FALSE(LevelConfig::Read(text, problem)) << text;
    EXPECT_THAT(problem, HasSubstr(reason)) << text;
  }
  // The highest step that is accepted, next to the 21 refused above.
  EXPECT_TRUE(LevelConfig::Get(WithCard(R"("card_type": "step", "number": 20)"), "step"));
}

// Each count is bounded, not only that of the cards: twenty thousand locks took minutes to deal.
TEST_F(LevelConfigTest, RefusesAbsurdCountsOfEveryKindAndSaysWhich) {
  // Joins `count` copies with commas and puts none before the first: "{}" three times gives
  // "{},{},{}".
  const auto repeated = [](std::string_view item, int count) {
    std::string items;
    for (int i = 0; i < count; ++i) items += fmt::format("{}{}", i ? "," : "", item);
    return items;
  };
  const std::string card = R"({"card_type": "normal"})";
  const auto cards = [&](int count) {
    return fmt::format(R"({{"cards": [{}]}})", repeated(card, count));
  };
  const auto draws = [&](int count) {
    return fmt::format(R"({{"cards": [{}], "hands": [{}]}})", card, repeated(R"("")", count));
  };
  const auto locks = [&](int count) {
    return fmt::format(R"({{"cards": [{}], "locks": [{}]}})", card, repeated("{}", count));
  };
  // The items go into the second lock and, below, the attachments onto the second card. The reason
  // must then say 1, which shows that it names the real place and not just the first.
  const auto items = [&](int count) {
    return fmt::format(R"({{"cards": [{}], "locks": [{{}}, {{"locks": [{}]}}]}})", card,
                       repeated(R"({"type": "number", "number": 1})", count));
  };
  const auto extras = [&](int count) {
    return fmt::format(R"({{"cards": [{}, {{"card_type": "normal", "extras": [{}]}}]}})", card,
                       repeated(R"({"type": "coin"})", count));
  };
  struct Case {
    std::function<std::string(int)> level;
    int most;
    const char* reason;
  };
  // `most` is the largest count still accepted: 500 cards pass and 501 are refused, with the
  // refused count in the reason.
  for (const Case& c : {Case{cards, 500, "501 cards"}, Case{draws, 100, "101 draw-pile cards"},
                        Case{locks, 20, "21 locks"}, Case{items, 20, "21 items in lock 1"},
                        Case{extras, 8, "9 attachments on card 1"}}) {
    std::string problem;
    EXPECT_TRUE(LevelConfig::Read(c.level(c.most), problem)) << problem;
    EXPECT_FALSE(LevelConfig::Read(c.level(c.most + 1), problem)) << c.reason;
    EXPECT_THAT(problem, HasSubstr(c.reason));
  }
}

TEST(LevelReturnConfigTest, RefusesABalanceOutOfRangeAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"hand_count": 24)", "not JSON: parse error at line 1"},
      {R"({"hand_count": -50})", "-50 cards"},
      {R"({"hand_count": 101})", "101 cards"},
      {R"({"hand_count": 24, "streaks": ["coins", "gold"]})", "reward"},
  };
  for (const auto& [text, reason] : cases) {
    std::string problem;
    EXPECT_FALSE(LevelReturnConfig::Read(text, problem)) << text;
    EXPECT_THAT(problem, HasSubstr(reason)) << text;
  }
  std::string problem;
  std::string streaks = R"("wild")";
  // Starts at 1 because `streaks` already holds one entry: fifty more make the 51 that are
  // refused.
  for (int i = 1; i < 51; ++i) streaks += R"(, "wild")";
  EXPECT_FALSE(LevelReturnConfig::Read(R"({"streaks": [)" + streaks + "]}", problem));
  EXPECT_THAT(problem, HasSubstr("51 streaks"));
  // 100 is the upper edge of the hand count, next to the 101 refused above. Without any text the
  // balance falls back to 30 cards.
  EXPECT_EQ(LevelReturnConfig::Read(R"({"hand_count": 100})", problem)->hand_count, 100);
  EXPECT_EQ(LevelReturnConfig::Get(std::nullopt, "none")->hand_count, 30);
}

TEST_F(LevelConfigTest, KindsThatTheTablesLackAreUnsupported) {
  const auto supported = [](const std::string& text) {
    // Get() must return a level even for an unknown kind, since its result is dereferenced here;
    // the kind is judged only afterwards.
    return LevelConfig::Get(text, "test")->IsSupportVersion();
  };
  EXPECT_TRUE(supported(WithCard(R"("card_type": "suit", "extras": [{"type": "rope"}])")));
  // One unknown name in each place where a kind can stand: the card itself, its attachment and an
  // item of a lock.
  EXPECT_FALSE(supported(WithCard(R"("card_type": "dragon")")));
  EXPECT_FALSE(supported(WithCard(R"("card_type": "suit", "extras": [{"type": "hat"}])")));
  EXPECT_FALSE(
      supported(WithCard(R"("card_type": "suit")", R"(, "locks": [{"locks": [{"type": "x"}]}])")));
}

TEST_F(LevelConfigTest, ATutorialTwinReplacesTheWholeSetOfFiles) {
  std::vector<std::string> warnings;
  // Collects the message of every log entry whatever its level, which is why the checks at the end
  // look for one match among them. It has to listen before the first Read().
  PerWorld<Engine::Log>().on_entry.Add(
      [&warnings](const Engine::LogEntry& entry) { warnings.push_back(entry.message); });
  // Level 900 has a plain set and a tutorial twin that differ in every value checked. 901, 903,
  // 904 and 905 each have one bad file, and 902 has none at all.
  UseFiles(
      {{"assets/builds/levels/900.json", kOneCard},
       {"assets/builds/levels/900_r.json", R"({"hand_count": 9, "streaks": ["normal"]})"},
       {"assets/builds/common/tutorial_levels/900_t.json", WithCard(R"("card_type": "wild")")},
       {"assets/builds/common/tutorial_levels/900_t.xlsx.json", "[]"},
       {"assets/builds/common/tutorial_levels/900_t_config.json", R"({"undo_tutorial": true})"},
       {"assets/builds/levels/901.json", "broken"},
       {"assets/builds/levels/903.json", kOneCard},
       {"assets/builds/levels/903_r.json", R"({"hand_count": -50})"},
       {"assets/builds/levels/904.json", kOneCard},
       {"assets/builds/levels/904_config.json", "{\"undo_tutorial\": tru}"},
       {"assets/builds/levels/905.json", kOneCard},
       {"assets/builds/levels/905.xlsx.json", "[\n{]"}});

  const LevelFiles twin = LevelFiles::Read(900, true);
  EXPECT_EQ(twin.level_config->cards[0].card_type, "wild");
  // The twin has no balance file of its own. It gets the default 30 cards and streaks, not the 9
  // cards of 900_r.json: the two sets are never mixed.
  EXPECT_EQ(twin.return_config.hand_count, 30);
  EXPECT_THAT(twin.return_config.streaks, ElementsAre("wild", "coins"));
  EXPECT_EQ(twin.tutorial_content, "[]");
  EXPECT_TRUE(twin.solitaire_start.undo_tutorial);
  EXPECT_FALSE(twin.solitaire_start.wild_available);

  const LevelFiles plain = LevelFiles::Read(900, false);
  EXPECT_EQ(plain.level_config->cards[0].number, 7);
  EXPECT_EQ(plain.return_config.hand_count, 9);
  EXPECT_EQ(plain.tutorial_content, "");
  EXPECT_TRUE(plain.solitaire_start.wild_available);

  EXPECT_FALSE(LevelFiles::Read(901, true).level_config);
  EXPECT_FALSE(LevelFiles::Read(902, true).level_config);
  // Nor is a level played without its balance, nor with switches or a script that are not JSON.
  EXPECT_FALSE(LevelFiles::Read(903, true).level_config);
  // This level has no twin, so asking for one falls back on the plain files, as the warning that
  // names 904_config.json shows.
  EXPECT_FALSE(LevelFiles::Read(904, true).level_config);
  EXPECT_FALSE(LevelFiles::Read(905, true).level_config);
  EXPECT_THAT(warnings,
              Contains(AllOf(HasSubstr("904_config.json: it is not JSON"), HasSubstr("line 1"))));
  EXPECT_THAT(warnings,
              Contains(AllOf(HasSubstr("905.xlsx.json: it is not JSON"), HasSubstr("line 2"))));
}

TEST(CardTablesTest, TrimsCellsAndSkipsShortRows) {
  // Only the first row has all six cells. "short" has five and is skipped, as is the blank line.
  // The last cell must come out as "c", without the carriage return, and the empty cell in the
  // rope row does not cost that row its place.
  const CardTables tables(" a , suit ,p,b,f,c\r\nshort,1,2,3,4\r\n\r\n", "rope,,card\n", "", "x,y");
  ASSERT_EQ(tables.poker_configs.size(), 1u);
  EXPECT_TRUE(tables.FindCard("a")->random_available());
  EXPECT_EQ(tables.FindCard("a")->collider, "c");
  EXPECT_EQ(tables.poker_extra_configs.at("rope").prefab, "");
  EXPECT_TRUE(tables.modify_poker_fronts.empty());
}

TEST(LevelReturnConfigTest, CoinStreaksCanBeTurnedIntoWildCards) {
  LevelReturnConfig balance{5, {"coins", "", "normal"}};
  // Changes the list in place and keeps its length and order: "coins" and the blank entry both
  // become "wild", while "normal" stays as it is.
  balance.DisableBoosterCoins();
  EXPECT_THAT(balance.streaks, ElementsAre("wild", "wild", "normal"));
}

}  // namespace
}  // namespace Quindle
