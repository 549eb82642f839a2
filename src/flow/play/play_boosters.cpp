/*
 * Sells undos, more cards and wild cards during a level and slides their buttons in and out. A tap
 * first passes its checks, then goes through Pay, and only a successful payment lets the handler
 * change the board. Undo and more cards then raise their own price and redraw the labels. Sliding
 * is driven apart from the taps, by change events from the undo stack and the draw pile.
 * StartBoosters has to run before anything else here, since it sets the board, the prices and the
 * buttons' resting places.
 */
#include "flow/play/play_boosters.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/localization/localization_helper.h"
#include "liveops/store/my_store_helper.h"
#include "solitaire/board/card_flights.h"
#include "solitaire/card_order.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/steps/counter_steps.h"
#include "solitaire/steps/pile_steps.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/tutorial/tutorial_system.h"

namespace Quindle {
namespace {

constexpr float kParkedY = -400;
constexpr float kSlideTime = 0.25f;
constexpr int kMoreCards = 5;

std::optional<BoosterConfig> Spend(const char* booster, int number) {
  // Asked before the booster is used, so that the amount returned describes the moment of payment:
  // 0 in a free period, otherwise the number asked for.
  const bool free = MyBoosterHelper::IsFreeing(booster);
  if (!MyBoosterHelper::UseBooster(booster, number)) return std::nullopt;
  return BoosterConfig(booster, free ? 0 : number);
}

}  // namespace

REGISTER_COMPONENT(PlayBoosters);

void PlayBoosters::SlidingButton::Park(bool available) {
  node->SetActive(available);
  // The designed height has to be read before the button is moved. Parking twice would store -400
  // as the designed height, and the button would never slide into sight.
  designed_y = node->AnchoredPosition().y;
  node->SetAnchoredPosition({node->AnchoredPosition().x, kParkedY});
}

void PlayBoosters::SlidingButton::Slide(bool in) {
  // `shown` flips as the slide begins, not when it ends, so repeated events with the same state
  // start no new tween. A change of direction kills the running tween first, or two would move the
  // same node.
  if (std::exchange(shown, in) == in) return;
  slide.Kill();
  slide = node->AnchoredMoveYTo(in ? designed_y : kParkedY, kSlideTime);
}

void PlayBoosters::Bind(Fields& fields) {
  fields("undo_btn", undo_btn.node)("step_btn", step_btn.node)("wild_btn", wild_btn);
  fields("give_up_btn", give_up_btn.node);
}

void PlayBoosters::StartBoosters(SolitaireBoard& solitaire_board) {
  board = solitaire_board;
  const SolitaireStart& start = board->solitaire_start;
  prices = BoosterPrices(start.chapter_config, start.play_bet);
  ShowPrices();
  undo_btn.Park(start.undo_available);
  step_btn.Park(start.step_more_available);
  give_up_btn.Park(start.setting_available);
  wild_btn->SetActive(start.wild_available);

  undo_btn.node->Get<Button>()->on_click.Add(this, [this] { OnUndo(); });
  step_btn.node->Get<Button>()->on_click.Add(this, [this] { OnMoreCards(); });
  wild_btn->Get<Button>()->on_click.Add(this, [this] { OnWild(); });
  board->step_buffer_system.on_changed.Add(this, [this] { OnUndoStackChanged(); });
  board->left_hand_system->on_changed.Add(this, [this](bool empty) { OnDrawPileChanged(empty); });
}

void PlayBoosters::OfferFreeUndo() {
  // Set before ShowPrices, which picks the free label by this flag. The button is slid in directly
  // here, without asking the undo stack or the tutorial system.
  undo_tutorial_running = true;
  undo_btn.Slide(true);
  ShowPrices();
  undo_btn.node->Find("icon/number_bk")->SetActive(false);
  undo_btn.node->Find("bk")->SetActive(true);
}

std::optional<BoosterConfig> PlayBoosters::Pay(const char* booster, int price) {
  std::optional<BoosterConfig> spent = Spend(booster, 1);
  // Coins are tried only when the booster itself could not be spent. If both fail the store opens
  // and the result is empty, on which callers must stop before they change the board.
  if (!spent) spent = Spend(MyConstHelper::kBoosterCoins, price);
  if (!spent) {
    MyStoreHelper::Bankruptcy(booster);
    MyStoreHelper::ShowStore(false);
  }
  return spent;
}

void PlayBoosters::OnUndo() {
  if (!IsRunning() || !board->disable_system->AvailableUndo()) return;
  // Checked ahead of payment, so that a tap with nothing to undo costs nothing.
  if (!board->step_buffer_system.HasBuffer()) return;
  TransformExtension::DOBreathe(*undo_btn.node);
  if (!undo_tutorial_running && !Pay(MyConstHelper::kBoosterUndo, prices.Undo())) return;
  // Also after a free undo, so that the button shows its count or its price again.
  MyBoosterHelper::BoosterInvoke(MyConstHelper::kBoosterUndo);
  // Cleared before ShowPrices, so that the label goes back from free to the price. The free undo
  // raises that price like a paid one.
  undo_tutorial_running = false;
  prices.RaiseUndo();
  ShowPrices();
  board->step_buffer_system.Undo(*board);
  board->tutorial_system->Undo();
}

void PlayBoosters::OnMoreCards() {
  // It can still be hit while it slides away, which would sell a second lot to a double tap.
  if (!IsRunning() || !step_btn.shown) return;
  if (!Pay(MyConstHelper::kBoosterMoreSteps, prices.Step())) return;
  board->AppendBooster(MyConstHelper::kBoosterMoreSteps);
  // Raised only after the sale, so the first lot goes at the starting price and the next at the
  // dearer one.
  prices.RaiseStep();
  ShowPrices();
  board->left_hand_system->AppendHands(*board, kMoreCards);
}

void PlayBoosters::OnWild() {
  if (!IsRunning() || !board->disable_system->AvailableHand()) return;
  if (!board->tutorial_system->AvailableHand()) return;
  TransformExtension::DOBreathe(*wild_btn);
  // A refusal has to come before Pay, or the player would be charged for a card that is not
  // placed.
  if (board->RefuseOverWild()) return;
  const std::optional<BoosterConfig> spent = Pay(MyConstHelper::kBoosterWild, prices.Wild());
  if (!spent) return;
  board->AppendBooster(MyConstHelper::kBoosterWild);
  MyAudioHelper::PlaySound("wild_use");
  StepBufferSystem& steps = board->step_buffer_system;
  steps.AppendBuffer<UserStepBuffer>();
  steps.AppendBuffer<BuyWildStepBuffer>();
  // Keeps what was really spent on the undo stack: the booster or coins, with amount 0 if it was
  // free.
  steps.AppendBuffer<BoosterNumberBuffer>(spent->booster, static_cast<int>(spent->number));
  FlyWildCard();
}

void PlayBoosters::FlyWildCard() {
  RightHandSystem& pile = *board->right_hand_system;
  // The button's position is converted to the pile's local space, because the flight ends at that
  // space's origin.
  const Vec3 start = pile.node().WorldToLocal(wild_btn->Find("bg")->WorldPosition());
  const Ref<Poker> wild = MyPokerHelper::CreatePoker(
      *board, {.card_type = kWildCard, .position = start, .sorting_order = CardOrder::kOverScreen});
  pile.EatPoker(*wild);
  // Position and scale are set after EatPoker, so that the flight starts from the button whatever
  // that call did to them. PokerEated waits until the card has landed.
  wild->node().SetLocalPosition(start);
  wild->node().SetLocalScale(wild->HandScale());
  CardFlights::SwingBoughtWild(*wild, start, Vec3(0)).OnComplete(wild->Guard([wild] {
    wild->PokerEated();
  }));
}

void PlayBoosters::OnUndoStackChanged() {
  // Outside running play the button stays as it is, in or out.
  if (!IsRunning()) return;
  undo_btn.Slide(board->step_buffer_system.HasBuffer() && board->tutorial_system->AvailableUndo());
}

void PlayBoosters::OnDrawPileChanged(bool hand_empty) {
  if (!IsRunning()) return;
  if (hand_empty) MyAudioHelper::PlaySound("add_hand_card");
  step_btn.Slide(hand_empty);
  give_up_btn.Slide(hand_empty);
}

void PlayBoosters::ShowPrices() {
  using StringExtension::ToLongString;
  undo_btn.node->Find<Text>("bk/label")
      ->SetText(undo_tutorial_running ? Localize("btn_free") : ToLongString(prices.Undo()));
  wild_btn->Find<Text>("number_bk/label")->SetText(ToLongString(prices.Wild()));
  step_btn.node->Find<Text>("number_bk/label")->SetText(ToLongString(prices.Step()));
}

bool PlayBoosters::IsRunning() const { return board->game_state == GameState::kRunning; }

}  // namespace Quindle
