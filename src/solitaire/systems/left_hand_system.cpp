/*
 * Keeps the draw pile as a list with the next card first, and derives a card's slot and drawing
 * order from its index there. Dealing creates cards below the view and a routine then raises them;
 * bought cards rise by flights of their own. Returned or rewarded cards go through `Insert`, which
 * keeps their place in the world for the caller to fly them in. Changes to the list must be
 * followed by the label, the layers and `HandEvent`, and not every method does all three.
 */
#include "solitaire/systems/left_hand_system.h"

#include "data/my_statistics_helper.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/normal_extensions.h"
#include "framework/extensions/number_text.h"
#include "framework/helpers/loader_helper.h"
#include "framework/helpers/log_helper.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/card_order.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"

namespace Quindle {
namespace {

// How far apart cards are fanned, and the last index that still moves further left.
constexpr float kSlotStep = 0.15f;
constexpr int kLastFannedSlot = 20;
constexpr float kBoughtSlotStep = 0.2f;
constexpr int kLastFannedBought = 30;

constexpr Vec3 kBelowView{0, -3, 0};
constexpr float kRiseInterval = 0.04f;
constexpr float kRiseTime = 0.3f;
constexpr float kDrawBlockAfterPurchase = 0.5f;
constexpr int kFewestForRandomPlace = 3;

constexpr char kPurchaseCounter[] = "hand_statistics";
constexpr int kSeededPurchases = 3;

// Index 3 gives x -0.45; index 20 and those after it share x -3. `OrderOfSlot` has no such limit,
// so cards stacked on the last slot still have distinct orders, with the next card uppermost.
Vec3 Slot(int index) { return {-kSlotStep * std::min(index, kLastFannedSlot), 0, 0}; }
int OrderOfSlot(int index) { return CardOrder::kPileTop - CardOrder::kStep * index; }

// A list shorter than the number of cards is allowed: the cards beyond it get an empty string.
std::string EntryAt(const std::vector<std::string>& number_strings, int index) {
  return index < std::ssize(number_strings) ? number_strings[index] : "";
}

// A text resource can override the built-in number; if it is absent or does not parse,
// `kSeededPurchases` applies.
int SeededPurchases() {
  const std::string setting = LoaderHelper::TryGetText("hand_statistics.txt").value_or("");
  return ParseNumber<int>(setting).value_or(kSeededPurchases);
}

Tween Rise(Poker& poker) { return poker.node().MoveTo(poker.card_config.position, kRiseTime); }

}  // namespace

REGISTER_COMPONENT(LeftHandSystem);

void LeftHandSystem::Bind(Fields& fields) {
  fields("remain_hand_label", remain_hand_label)("count_badge", count_badge);
}

void LeftHandSystem::StartHand(SolitaireBoard& board, const LevelConfig& level_config,
                               int hand_count) {
  for (int i = 0; i < hand_count; ++i) CreateAtBack(board, EntryAt(level_config.hands, i), Slot(i));
  UpdateLabel();
  // `UpdateLabel` has just shown the badge for a pile with cards. It is hidden again while they
  // wait below the view, until `ShuffleHand` calls `UpdateLabel` at its end.
  count_badge->SetActive(false);
  HandEvent();
}

Poker& LeftHandSystem::CreateAtBack(SolitaireBoard& board, std::string number_string, Vec3 slot) {
  const Ref<Poker> poker =
      MyPokerHelper::CreatePoker(board, {.card_type = kNormalCard,
                                         .position = slot,
                                         .number_string = std::move(number_string),
                                         .sorting_order = OrderOfSlot(Count())});
  poker->node().SetParent(node());
  poker->node().SetLocalPosition(slot + kBelowView);
  return *hand_pokers.emplace_back(poker);
}

// Raises the cards from the back of the pile to the front, so the next card comes last. With 25
// cards, indices 24 to 21 go without an interval and the remaining 21 take 0.04 seconds each.
Routine LeftHandSystem::ShuffleHand() {
  MyAudioHelper::PlaySound("hand_card_send");
  const std::vector<Ref<Poker>> dealt = hand_pokers;  // an attachment may take some meanwhile
  for (int i = Count() - 1; i >= 0; --i) {
    // Those beyond the fan share one slot and need no time of their own.
    co_await Seconds(i <= kLastFannedSlot ? kRiseInterval : 0);
    // `IndexOf` gives `Count()` for a card that has left the pile since the copy was made, and
    // such a card must not be pulled back. The slot is looked up anew because the indices may have
    // shifted.
    if (IndexOf(*dealt[i]) < Count())
      dealt[i]->node().MoveTo(SlotOf(*dealt[i]), kRiseTime).SetId(dealt[i]);
  }
  co_await Seconds(kRiseTime);
  UpdateLabel();
}

void LeftHandSystem::AppendHands(SolitaireBoard& board, int hand_count) {
  const std::vector<std::string> number_strings = SeedPlayablePoker(board, hand_count);
  for (int i = 0; i < hand_count; ++i) {
    // `Count()` grows with each card created, so the cards continue the row: with 5 in the pile,
    // the first bought card goes to x -1 and the next to x -1.2.
    const Vec3 slot(-kBoughtSlotStep * std::min(Count(), kLastFannedBought), 0, 0);
    Poker& poker = CreateAtBack(board, EntryAt(number_strings, i), slot);
    poker.NewFlight()
        .AppendInterval(kRiseInterval * i)
        .AppendCallback([] { MyAudioHelper::PlaySound("add_hand_card_send"); })
        .Append(Rise(poker));
  }
  UpdateLayer();
  board.disable_system->DisableHand(kDrawBlockAfterPurchase);
  UpdateLabel();
  HandEvent();
}

// The number strings of the bought cards.
std::vector<std::string> LeftHandSystem::SeedPlayablePoker(const SolitaireBoard& board,
                                                           int hand_count) const {
  // With the default of 3, counter values 0, 1 and 2 get a seeded card and later purchases get an
  // empty list, which `EntryAt` turns into empty strings. The counter is written before the board
  // is looked at, so a purchase with no top cards counts too.
  if (MyStatisticsHelper::GetNumber(kPurchaseCounter) >= SeededPurchases()) return {};
  MyStatisticsHelper::AppendNumber(kPurchaseCounter);
  std::vector<int> ranks;
  // A rank that several top cards accept is listed once for each of them.
  for (const Ref<Poker>& poker : board.top_desk_pokers) {
    std::ranges::copy(poker->EatingNumbers(), std::back_inserter(ranks));
  }
  if (ranks.empty() || hand_count <= 0) return {};

  const int rank = NormalExtensions::RandomOne(ranks);
  LogHelper::LogWarningFormat("本次生成必然能够消除的牌:{0}", rank);
  std::vector<std::string> number_strings(hand_count);
  // One random place among the bought cards gets the rank; the other entries stay empty.
  number_strings[GetHost().random().Range(0, hand_count)] = fmt::format("-{}", rank);
  return number_strings;
}

// `UpdatePoker` moves the other cards to their shifted slots at once, and would move the new one
// too. Its position is therefore saved before and restored after, so that its flight can start
// from where it was.
void LeftHandSystem::AppendFirstPoker(Poker& poker) {
  Insert(poker, 0);
  const Vec3 position = poker.node().LocalPosition();
  UpdatePoker();
  poker.node().SetLocalPosition(position);
}

void LeftHandSystem::AppendRandomPoker(Poker& poker) {
  // With three cards the index is 1 or 2, which leaves both the next card and the last one in
  // their places.
  Insert(poker, Count() < kFewestForRandomPlace ? 0 : GetHost().random().Range(1, Count()));
}

// `index` must lie between 0 and `Count()`. Layers are renewed because the cards behind the new
// one have moved down by one, but their positions are left to the caller.
void LeftHandSystem::Insert(Poker& poker, int index) {
  hand_pokers.insert(hand_pokers.begin() + index, poker);
  poker.node().SetParent(node(), Keep::kWorld);
  UpdateLayer();
  UpdateLabel();
  HandEvent();
}

// Unlike the overload that takes a card, this one does not raise `HandEvent`.
Ref<Poker> LeftHandSystem::PopPoker() {
  if (IsEmpty()) return nullptr;
  const Ref<Poker> poker = hand_pokers.front();
  hand_pokers.erase(hand_pokers.begin());
  UpdateLabel();
  return poker;
}

// A card that is not in the pile leaves the list as it is, though the label and the event still
// follow.
void LeftHandSystem::PopPoker(const Poker& poker) {
  std::erase(hand_pokers, &poker);
  UpdateLabel();
  HandEvent();
}

void LeftHandSystem::UpdatePoker() {
  for (int i = 0; i < Count(); ++i) hand_pokers[i]->node().SetLocalPosition(Slot(i));
}

void LeftHandSystem::UpdateLayer() {
  for (int i = 0; i < Count(); ++i) {
    // A lifted card keeps its present order, so that renewing the pile does not pull it down among
    // the others in mid-flight.
    if (!CardFlights::IsLifted(*hand_pokers[i])) hand_pokers[i]->UpdateZIndex(OrderOfSlot(i));
  }
}

Vec3 LeftHandSystem::SlotOf(const Poker& poker) const { return Slot(IndexOf(poker)); }

int LeftHandSystem::OrderOf(const Poker& poker) const { return OrderOfSlot(IndexOf(poker)); }

// A card that is not in the pile gives `Count()`, one past the last index. `ShuffleHand` relies on
// this, and `SlotOf` and `OrderOf` then answer with the place just behind the pile.
int LeftHandSystem::IndexOf(const Poker& poker) const {
  const auto place = std::find(hand_pokers.begin(), hand_pokers.end(), &poker);
  return static_cast<int>(place - hand_pokers.begin());
}

void LeftHandSystem::UpdateLabel() {
  remain_hand_label->SetText(std::to_string(Count()));
  count_badge->SetActive(!IsEmpty());
}

}  // namespace Quindle
