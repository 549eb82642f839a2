/*
 * Checks the level files that ship with the game as data, without dealing a board. LoadAll gathers
 * the campaign, the dice event and the lesson variants into one list, and the geometry tests walk
 * that list with each card turned into a rotated box. The lesson test reads the campaign by level
 * number instead and carries the set of features taught so far from one level to the next.
 */
#include "engine/physics/turned_box.h"
#include "framework/helpers/loader_helper.h"
#include "solitaire/configs/level_files.h"
#include "solitaire/my_solitaire_helper.h"
#include "solitaire/tutorial/tutorial_config.h"
#include "support/chinese_text.h"
#include "support/content_test.h"

namespace Quindle {
namespace {

constexpr int kDiceLevels = 100;
constexpr float kGroupHeight = 10.8f;
constexpr float kScreenEdge = 9.6f;

struct ShippedLevel {
  std::string name;
  LevelConfig layout;
};

// A card measures 1.5 by 2.1 units, and a "double" card 1.3 times that. The margin is added to
// both half sizes, so giving it to two boxes changes the distance between them by twice the
// margin.
TurnedBox BoxOf(const CardConfig& card, float margin = 0) {
  const Vec2 half_size = Vec2(0.75f, 1.05f) * (card.card_type == "double" ? 1.3f : 1);
  return {card.position, half_size + margin, card.angle};
}

// Card kinds, attachments, lock items and the ways in which the board moves.
std::set<std::string> FeaturesOf(const LevelConfig& layout) {
  std::set<std::string> features;
  for (const CardConfig& card : layout.cards) {
    features.insert(card.card_type);
    for (const ExtraConfig& extra : card.extras) features.insert(extra.type);
    if (card.board_group > 0) features.insert("tall board");
    if (card.position.x > kScreenEdge) features.insert("wide board");
  }
  for (const LockConfig& lock : layout.locks) {
    for (const LockItemConfig& item : lock.locks) features.insert(item.type + " item");
  }
  return features;
}

class ShippedLevelsTest : public ContentTest {
 protected:
  static int LastLevel() { return MySolitaireHelper::chapter_configs().back().level_end; }

  // Expectations do not stop the load. A level that cannot be read still enters the list with a
  // default LevelConfig, so the levels after it keep their index.
  static ShippedLevel Load(const std::string& stem) {
    const std::string path = "assets/builds/" + stem;
    std::string problem;
    const auto layout =
        LevelConfig::Read(LoaderHelper::TryGetText(path + ".json").value_or(""), problem);
    EXPECT_TRUE(layout && layout->IsSupportVersion()) << stem << ": " << problem;
    EXPECT_TRUE(LoaderHelper::TryGetText(path + "_r.json")) << stem << " has no balance";
    return {stem, layout.value_or(LevelConfig())};
  }

  // The campaign in order, then the dice event, then the lessons.
  static std::vector<ShippedLevel> LoadAll() {
    std::vector<ShippedLevel> levels;
    for (int n = 1; n <= LastLevel(); ++n) levels.push_back(Load(fmt::format("levels/{}", n)));
    for (int n = 1; n <= kDiceLevels; ++n) {
      levels.push_back(Load(fmt::format("play_dices/levels/{}", n)));
    }
    // Lessons exist for some levels only, so an absent one is no failure. They go last, which
    // keeps index n - 1 for campaign level n.
    for (int n = 1; n <= LastLevel(); ++n) {
      const std::string twin = fmt::format("common/tutorial_levels/{}_t", n);
      if (LoaderHelper::IsAssetInMemory(twin + ".json")) levels.push_back(Load(twin));
    }
    return levels;
  }
};

TEST_F(ShippedLevelsTest, CardsLieClearOfTheBarsPilesAndButtons) {
  // A 16:9 window is the tightest: any other shape moves these outwards.
  const TurnedBox bars({0, 5.05f}, {100, 1});
  // The second argument is a half size, so together the four boxes leave y from -2.65 to 4.05 and
  // x from -9.1 to 9.1 free.
  const TurnedBox piles_and_buttons({0, -3.65f}, {100, 1});
  const TurnedBox left_edge({-10.1f, 0}, {1, 100});
  const TurnedBox right_edge({10.1f, 0}, {1, 100});
  for (const auto& [name, layout] : LoadAll()) {
    if (layout.cards.empty()) continue;
    const bool scrolls = FeaturesOf(layout).contains("wide board");
    const auto [left, right] =
        std::ranges::minmax(layout.cards, {}, [](const auto& card) { return card.position.x; });
    for (CardConfig card : layout.cards) {
      // Centres the layout between its outermost cards: with cards from x = 0 to x = 8, all move
      // left by 4. The next line brings a higher group down to the first screen, by 21.6 for group
      // 2.
      card.position.x -= (left.position.x + right.position.x) / 2;
      card.position.y -= kGroupHeight * card.board_group;
      const TurnedBox box = BoxOf(card);
      EXPECT_FALSE(box.Overlaps(bars) || box.Overlaps(piles_and_buttons)) << name;
      EXPECT_TRUE(scrolls || !(box.Overlaps(left_edge) || box.Overlaps(right_edge))) << name;
    }
  }
}

TEST_F(ShippedLevelsTest, ACardIsPlainlyCoveredOrPlainlyFree) {
  constexpr float kLeastOverlap = 0.2f;
  constexpr float kLeastGap = 0.04f;
  for (const auto& [name, layout] : LoadAll()) {
    const std::vector<CardConfig>& cards = layout.cards;
    // What each card holds down, directly or through others.
    std::vector<std::set<size_t>> below(cards.size());
    for (size_t upper = 0; upper < cards.size(); ++upper) {
      // Later cards lie on top. Going down from the nearest one means that whatever is held
      // through a card in between is already in the set, and such a pair may graze.
      for (size_t lower = upper; lower-- > 0;) {
        const auto overlap = [&](float margin) {
          return BoxOf(cards[upper], margin).Overlaps(BoxOf(cards[lower], margin));
        };
        // Each box grows by 0.02 here and shrinks by 0.1 below. For two upright cards side by
        // side, a gap of 0.05 counts as free and an overlap of 0.3 as covered, while a gap of 0.03
        // or an overlap of 0.1 fails.
        if (below[upper].contains(lower) || !overlap(kLeastGap / 2)) continue;
        EXPECT_TRUE(overlap(-kLeastOverlap / 2)) << name << ": " << upper << " grazes " << lower;
        below[upper].insert(lower);
        below[upper].insert(below[lower].begin(), below[lower].end());
      }
    }
  }
}

TEST_F(ShippedLevelsTest, NeighboursShareLessThanHalfOfTheirPlaces) {
  constexpr float kSamePlace = 0.15f;
  const std::vector<ShippedLevel> levels = LoadAll();
  // Stops before the lessons. The first dice level is compared with the last of the campaign.
  for (int i = 1; i < LastLevel() + kDiceLevels; ++i) {
    const std::vector<CardConfig>& cards = levels[i].layout.cards;
    const size_t shared = std::ranges::count_if(cards, [&](const CardConfig& card) {
      return std::ranges::any_of(levels[i - 1].layout.cards, [&](const CardConfig& other) {
        return glm::distance(card.position, other.position) < kSamePlace;
      });
    });
    // Exactly half is too many: 3 shared places of 7 pass, 4 of 8 do not. A level without cards
    // fails too, as 0 is not less than 0.
    EXPECT_LT(2 * shared, cards.size()) << levels[i].name;
  }
}

TEST_F(ShippedLevelsTest, WhateverIsNewComesWithALessonInBothLanguages) {
  std::set<std::string> taught;
  for (int level = 1; level <= LastLevel(); ++level) {
    SCOPED_TRACE(level);
    const LevelFiles first_time = LevelFiles::Read(level, true);
    const std::vector<TutorialConfig> steps = TutorialConfig::Parse(first_time.tutorial_content);
    // A layout teaches its features only when it comes with lesson steps. This runs before the
    // check on the same level's other layout, so a lesson may introduce what its own level uses.
    if (!steps.empty()) taught.merge(FeaturesOf(first_time.level_config.value()));
    for (const TutorialConfig& step : steps) {
      EXPECT_THAT(step.multi_languages.size(), testing::AnyOf(0, 2)) << step.multi_language();
      for (const auto& [language, text] : step.multi_languages) {
        EXPECT_FALSE(LacksBreakHints(text)) << text;
        const std::optional<std::string_view> split = SplitPhrase(text);
        EXPECT_FALSE(split) << text << " breaks " << split.value_or("");
      }
    }
    EXPECT_THAT(FeaturesOf(LevelFiles::Read(level, false).level_config.value()),
                testing::IsSubsetOf(taught));
  }
}

}  // namespace
}  // namespace Quindle
