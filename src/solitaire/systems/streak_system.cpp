/*
 * Collects the suits of played cards in a bar and pays a reward when the bar holds `streak_group`
 * of them. `EatPoker` hands the full bar to the tutorial system together with a callback, and
 * `CompleteStreak` in that callback pays out, raises the grade and empties the bar. The grade
 * selects the reward, and the reward sets the size of the next group, so the group must be renewed
 * whenever the grade changes. `Record` saves grade and suits before a card or a draw changes them.
 */
#include "solitaire/systems/streak_system.h"

#include "data/sane_count.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/extensions/number_text.h"
#include "framework/extensions/transform_extension.h"
#include "framework/localization/localization_helper.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/card_number.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/counter_steps.h"
#include "solitaire/steps/pile_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/reward_system.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {

// One kind of reward.
struct StreakReward {
  int group;              // the cards it takes
  int slot_tickets;       // for each unit of bet
  const char* card_type;  // what it adds to the draw pile; null when it pays coins
  const char* icon;       // stands in for the star on dice levels
};

namespace {

// At a bet of 3, completing this streak takes 6 cards and gives 60 slot tickets besides the cards
// for the pile.
constexpr StreakReward kWildReward{6, 20, kWildCard, "wild.png"};
constexpr StreakReward kNormalReward{5, 15, kNormalCard,
                                     "assets/builds/solitaire/sprites/poker/back.png"};
constexpr StreakReward kCoinReward{4, 10, nullptr, "icon_booster_coins.png"};

constexpr int kSlots = 6;
constexpr int kOneSuitMultiple = 3;
constexpr int kOneColorMultiple = 2;

constexpr float kRedrawDelay = 0.1f;  // the full bar is seen for a moment
constexpr float kUndoBlockTime = 2;
constexpr float kCardInterval = 0.2f;

constexpr float kIconTilt = -15;
constexpr float kIconDipScale = 0.5f;
constexpr float kIconDipTime = 0.15f;
constexpr float kStarInterval = 0.15f;
constexpr float kStarScale = 2;

}  // namespace

REGISTER_COMPONENT(StreakSystem);

void StreakSystem::Bind(Fields& fields) { fields("esay_streak", esay_streak); }

void StreakSystem::StartStreak(SolitaireBoard& board) {
  solitaire_board = board;
  for (int number = 1; number <= kSlots; ++number) {
    // A missing node is stored as null rather than left out, so that index and slot number stay in
    // step.
    slots.push_back(node().Find(fmt::format("bk/suits/suit_bk_{}", number)));
  }
  // Must come before the redraw, because `ShowSlot` compares with `streak_group`.
  UpdateStreakGroup();
  UpdateStreakUI();
}

// Gives false for the card that completes the streak and true for the others, including those that
// arrive while its reward is pending.
bool StreakSystem::EatPoker(const Poker& poker) {
  Record();
  const CardValues suits = poker.PokerSuit();
  // A card without a suit is stored as 0: it counts towards the group, but `ShowSlot` draws no
  // icon for it.
  streak_suits.push_back(suits.empty() ? 0 : *suits.begin());
  ShowSlot(static_cast<int>(streak_suits.size()) - 1);
  // Cards that arrive while the reward is held back must not earn it a second time.
  if (std::ssize(streak_suits) < streak_group || streak_tutorial) return true;

  // Set before the call, because `CompleteStreak` clears it: if the callback ran at once, setting
  // it afterwards would block later rewards.
  streak_tutorial = true;
  // Worked out now and captured, so cards that join the bar before the callback runs do not change
  // it.
  const int multiple = Multiple();
  solitaire_board->tutorial_system->StreakReward(
      multiple, Guard([this, multiple] { CompleteStreak(multiple); }));
  return false;
}

void StreakSystem::NextPoker() {
  Record();
  streak_suits.clear();
  UpdateStreakUI();
}

// Takes the grade and suits that `Record` stores and puts them back without recording a new step.
// The stars follow from the grade: grade 4 at a bet of 2 shows 8.
void StreakSystem::UpdateStreak(int grade, std::vector<int> suits) {
  streak_grade = grade;
  streak_suits = std::move(suits);
  solitaire_board->reward_system->UpdateLevelStars(grade *
                                                   solitaire_board->solitaire_start.play_bet);
  UpdateStreakGroup();
  UpdateStreakUI();
}

const StreakReward& StreakSystem::CurrentReward() const {
  const std::vector<std::string>& kinds =
      solitaire_board->solitaire_start.level_return_config.streaks;
  if (kinds.empty()) return kCoinReward;
  // Grades past the end of the list stay on its last entry: with three kinds, grade 5 reads index
  // 2.
  const std::string& kind = kinds[std::min<size_t>(streak_grade, kinds.size() - 1)];
  if (kind == LevelReturnConfig::kWild) return kWildReward;
  return kind == LevelReturnConfig::kNormal ? kNormalReward : kCoinReward;
}

void StreakSystem::Record() {
  solitaire_board->step_buffer_system.AppendBuffer<StreakStepBuffer>(streak_grade, streak_suits);
}

// Needs at least one suit in the bar. One suit is tested first, since it would also pass the
// colour test and earn the smaller multiple. Two suits share a colour when their numbers differ by
// a multiple of `kColors`.
int StreakSystem::Multiple() const {
  const int first = streak_suits.front();
  const auto same_suit = [&](int suit) { return suit == first; };
  const auto same_color = [&](int suit) { return (suit - first) % CardNumber::kColors == 0; };
  if (std::ranges::all_of(streak_suits, same_suit)) return kOneSuitMultiple;
  return std::ranges::all_of(streak_suits, same_color) ? kOneColorMultiple : 1;
}

void StreakSystem::CompleteStreak(int multiple) {
  const SolitaireStart& start = solitaire_board->solitaire_start;
  // Read before the grade goes up, as the next grade may name another reward. The reference stays
  // good because it points to one of the constants above.
  const StreakReward& reward = CurrentReward();
  solitaire_board->reward_system->AppendSlot(reward.slot_tickets * start.play_bet);
  if (reward.card_type) {
    AppendPokers(multiple, reward.card_type);
  } else {
    PayCoins(multiple);
  }

  streak_tutorial = false;
  ++streak_grade;
  // Also drops the suits of cards that arrived while the reward was held back.
  streak_suits.clear();
  MyAudioHelper::PlaySound(fmt::format("get_streak_{}", multiple));
  UpdateStreakGroup();
  After(kRedrawDelay, Guard([this] { UpdateStreakUI(); }));
  // Started after the grade has gone up; `UpdateLevelStar` counts back from the new grade.
  if (!start.dice_available) StartRoutine(UpdateLevelStar());
  solitaire_board->disable_system->DisableUndo(kUndoBlockTime);
}

void StreakSystem::PayCoins(int multiple) {
  const SolitaireStart& start = solitaire_board->solitaire_start;
  const float per_bet = start.chapter_config.streak_coins * start.chapter_config.level_tickets;
  // The amount per unit of bet is cut to a whole number before the bet multiplies it. If it comes
  // to 50, a bet of 2 makes `coins` 100; with a multiple of 3 the player gets 300, and the text
  // gives the 100 and the x3 separately.
  const int coins = SaneCount(TruncateClamped<int>(per_bet)) * start.play_bet;
  solitaire_board->play_coins_system.RecordBoosterCoins(coins * multiple);

  std::string text = StringExtension::ToLongString(coins);
  if (multiple > 1) text += fmt::format(" x{}", multiple);
  MyEffectHelper::FlyEffect("fly_effect_label_ui", Localize("title_reward_bonus"), text, {0, 0});
}

void StreakSystem::AppendPokers(int multiple, const char* poker_type) {
  LeftHandSystem& pile = *solitaire_board->left_hand_system;
  std::vector<Ref<Poker>> pokers;
  for (int i = 0; i < multiple; ++i) {
    Poker& poker = *pokers.emplace_back(
        MyPokerHelper::CreatePoker(*solitaire_board, {.card_type = poker_type}));
    // Each new card gets its own undo record, made before it enters the pile.
    solitaire_board->step_buffer_system.AppendBuffer<PokerCreateBuffer>(poker);
    pile.AppendRandomPoker(poker);
  }
  // Settles the pile once after the last insertion, since each insertion may shift the slots. The
  // flights begin in a second loop for the same reason: by then the slots are final.
  pile.UpdatePoker();

  // Until the last has landed: a draw would take a card on its way from the bar, and slide it
  // down under the counters from there.
  const Vec3 start = TransformExtension::GetWidgetWorldPoint(*node().Find("bk"));
  float landed = 0;
  for (int i = 0; i < multiple; ++i) {
    const Tween flight =
        CardFlights::IntoDrawPile(*pokers[i], pile, start, (i + 1) * kCardInterval);
    landed = std::max(landed, flight.Duration());
  }
  solitaire_board->disable_system->DisableHand(landed);
  // Keeps the level's end from being seen while the new cards are still on their way.
  solitaire_board->disable_system->DisableOver(landed);
}

void StreakSystem::UpdateStreakGroup() {
  const StreakReward& reward = CurrentReward();
  // The easy setting takes one card off the group, so 6 becomes 5.
  streak_group = reward.group - (esay_streak ? 1 : 0);
  if (!solitaire_board->solitaire_start.dice_available) return;
  if (const Ref<Image> icon = node().Find<Image>("bk/level_star")) {
    icon->SetSprite(PerWorld<Assets>().Get<Sprite>(reward.icon));
    icon->node().SetLocalRotation(kIconTilt);
    TransformExtension::DOScale(icon->node(), 1, kIconDipScale, kIconDipTime, 1, kIconDipTime);
  }
}

void StreakSystem::UpdateStreakUI() {
  for (int index = 0; index < kSlots; ++index) ShowSlot(index);
}

void StreakSystem::ShowSlot(int index) {
  // Cards that arrive while a reward is held back can push the index past the last slot. They stay
  // in `streak_suits` but have nowhere to be drawn.
  if (index >= kSlots || !slots[index]) return;
  // Slots beyond the present group are hidden, so the bar's length shows how many cards are
  // needed.
  slots[index]->SetActive(index < streak_group);
  const Ref<Image> icon = slots[index]->Find<Image>("suit");
  if (!icon) return;
  const int suit = index < std::ssize(streak_suits) ? streak_suits[index] : 0;
  icon->node().SetActive(suit != 0);
  if (suit != 0) {
    icon->SetSprite(PerWorld<Assets>().Get<Sprite>(fmt::format("streaks_suit_{}.png", suit)));
  }
}

Routine StreakSystem::UpdateLevelStar() {
  const Ref<RewardSystem> panel = solitaire_board->reward_system;
  const Ref<Node> source = node().Find("bk/level_star");
  const Ref<Node> target = panel->StarIcon();
  if (!source || !target) co_return;

  const int bet = solitaire_board->solitaire_start.play_bet;
  // At a bet of 3 and a new grade of 2, this is 3, and stars 4, 5 and 6 fly one after another. It
  // is fixed before the first wait, so a later change of grade does not alter the numbering.
  const int stars_before = bet * (streak_grade - 1);
  for (int stars = stars_before + 1; stars <= stars_before + bet; ++stars) {
    const Ref<Node> star = Instantiate("level_star_ui", solitaire_board->UINode());
    star->SetWorldPosition(source->WorldPosition());
    star->SetLocalScale(kStarScale);
    MyEffectHelper::FlyToCounter(*star, *target).OnComplete(Guard([this, panel, stars, bet] {
      // The grade is read again on landing: if undo has lowered it during the flight, the panel
      // shows no more stars than the grade is worth.
      panel->UpdateLevelStars(std::min(stars, streak_grade * bet));
    }));
    co_await Seconds(kStarInterval);
  }
}

}  // namespace Quindle
