/*
 * Moves a ladybug between cards and pays when it leaves. Plays and draws go through Step, which
 * either departs, hops to another card or just counts; sweeps go through UpdatePoker, which pays
 * without a flight. Flights run in the board's space and end in Perch, which hangs the ladybug on
 * its card again. `poker` must name the target before a flight starts, since place and angle are
 * read from it.
 */
#include "solitaire/extras/poker_ladybug.h"

#include "engine/clips/clip_player.h"
#include "farm/boosters/my_const_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/extensions/normal_extensions.h"
#include "framework/extensions/transform_extension.h"
#include "solitaire/card_order.h"
#include "solitaire/pokers/ladybug_poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/obstacle_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/reward_system.h"

namespace Quindle {
namespace {

constexpr float kFlightTime = 1;
constexpr float kArrivalAngle = 50;
constexpr double kTicketsPerCoin = 20;
constexpr int kFlyingCoins = 4;

bool IsLadybugCard(const Ref<Poker>& card) { return !!card.As<LadybugPoker>(); }

}  // namespace

REGISTER_COMPONENT(PokerLadybug);

void PokerLadybug::Bind(Fields& fields) {
  CountdownExtra::Bind(fields);
  fields("animation", skeletonAnimation)("hide_pos_x", _ladaybug_hide_pos_x);
}

// Being parented to the board already tells LadybugFly that it is not on a card, so the arrival
// angle survives the start of the flight.
void PokerLadybug::OnStart() {
  node().SetParent(solitaire_board().node());
  node().SetWorldPosition({_ladaybug_hide_pos_x, 0});
  node().SetLocalRotation(kArrivalAngle);
  FlyToCard(CardOrder::kOverTips);
}

Routine PokerLadybug::Step(int steps) {
  const bool run_out = CountDown(steps);
  // Checked on every move, before the run-out case: with one ladybug card left there is nowhere to
  // hop, whatever the count says.
  if (HasOneCardLeft()) {
    co_await Depart();
  } else if (run_out) {
    // Restarts even when no card can be found, so it stays put and tries again after a full count.
    SetCount(number_step_total);
    const Ref<Poker> next = PickNextCard();
    if (!next) co_return;
    solitaire_board().disable_system->Disable(kFlightTime);
    // Must come before MoveTo, which overwrites `poker` with the new card.
    solitaire_board().step_buffer_system.AppendBuffer<ExtraChangPokerBuffer>(*this);
    MoveTo(*next);
    co_await Seconds(kFlightTime);
  }
}

Routine PokerLadybug::Depart() {
  if (!LeaveCard()) co_return;
  SolitaireBoard& board = solitaire_board();
  board.disable_system->DisableUndo(kFlightTime);
  // Pay runs first, so the coins are recorded even without an icon to fly to.
  if (const Ref<Node> icon = board.reward_system->CoinIcon(); Pay() && icon) {
    MyEffectHelper::FlyCoins3D(kFlyingCoins, node().WorldPosition(), icon);
  }
  // LadybugFly takes a place local to the board, while the hiding place is given in the world.
  const Vec3 exit = board.node().WorldToLocal({-_ladaybug_hide_pos_x, 0});
  co_await LadybugFly(exit, CardOrder::kUnderScreen).OnComplete(Guard([this] {
    node().SetActive(false);
  }));
}

void PokerLadybug::UpdatePoker() {
  if (!HasOneCardLeft() || !LeaveCard()) return;
  KillTweens(this);
  node().SetActive(false);
  if (const std::optional<int> coins = Pay()) {
    MyEffectHelper::FlyBooster(MyConstHelper::kBoosterCoins, *coins, node().WorldPosition());
  }
}

void PokerLadybug::Undo() {
  Perch();
  skeletonAnimation->Play("idle1", true);
}

// Taken off the old card before `poker` changes, or the old card would keep it in its list.
void PokerLadybug::MoveTo(Poker& card) {
  poker->DestroyExtra(*this);
  poker = card;
  card.poker_extras.push_back(this);
  FlyToCard(CardOrder::kUnderScreen);
}

bool PokerLadybug::HasOneCardLeft() const {
  return std::ranges::count_if(solitaire_board().desk_pokers, IsLadybugCard) == 1;
}

// Leaves out its own card, cards of other kinds and those not showing their front. Null when
// nothing remains, which Step checks.
Ref<Poker> PokerLadybug::PickNextCard() const {
  std::vector<Ref<Poker>> cards = solitaire_board().top_desk_pokers;
  std::erase_if(cards, [this](const Ref<Poker>& card) {
    return card == poker || !IsLadybugCard(card) || !card->card_config.front;
  });
  return NormalExtensions::RandomOne(cards);
}

std::optional<int> PokerLadybug::Pay() {
  SolitaireBoard& board = solitaire_board();
  if (board.solitaire_start.dice_available) return std::nullopt;
  // Halves round to even in the default mode: 50 tickets give 2.5, so 2, and at a bet of 3 that
  // pays 6 coins.
  const int coins = static_cast<int>(std::nearbyint(board.level_tickets / kTicketsPerCoin)) *
                    board.solitaire_start.play_bet;
  board.play_coins_system.RecordBoosterCoins(coins);
  return coins;
}

Sequence PokerLadybug::LadybugFly(Vec3 place, int order) {
  KillTweens(this);
  MyAudioHelper::PlaySound("ladybug_flying");
  // Its card may be turning over at this moment, and it must not take that tilt along.
  const bool on_card = node().Parent() != &solitaire_board().node();
  // `on_card` had to be read before this line changes the parent.
  node().SetParent(solitaire_board().node(), Keep::kWorld);
  if (on_card) node().SetLocalRotation(poker->card_config.angle);
  node().SetLocalScale(1.f);
  UpdateZIndex(order);
  skeletonAnimation->Play("qifei", true);

  const Sequence flight;
  // The id lets KillTweens(this) find the flight when another one starts or a sweep ends it.
  flight.SetId(this);
  return flight.Append(TransformExtension::DOLocalBeizer(node(), kFlightTime, place))
      .Join(node().RotateTo(poker->card_config.angle, kFlightTime));
}

void PokerLadybug::FlyToCard(int order) {
  LadybugFly(poker->card_config.position, order).OnComplete(Guard([this] {
    Perch();
    skeletonAnimation->Play("tingxia", false);
    skeletonAnimation->Queue("idle1", true);
  }));
}

void PokerLadybug::Perch() {
  node().SetParent(poker->front);
  node().SetLocalPosition({0, 0});
  node().SetLocalRotation(0.f);
  node().SetLocalScale(1.f);
  UpdateZIndex(poker->sorting_order);
}

}  // namespace Quindle
