/*
 * Runs the prize card from the deal to the payout. Deal creates it under a random board card, and
 * Introduce shows it at the centre, with a dialog if the lesson has not been heard, and then
 * launches it to its place without waiting for the landing. Once the card is uncovered,
 * StartDeskVisable passes its number to StartRandomPokers, which adds the coins, waits for the
 * banner and takes the card off the desk. The banner hangs under the effect node instead of the
 * card, so it is kept in a field for OnDisable to destroy.
 */
#include "solitaire/pokers/jackpot_poker.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "flow/tutorials/tutorial_helper.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/extensions/normal_extensions.h"
#include "framework/extensions/transform_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/ui_effect_helper.h"
#include "solitaire/board/board_stage.h"
#include "solitaire/card_order.h"
#include "solitaire/deck/my_poker_helper.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/disable_system.h"
#include "solitaire/tutorial/heard_lessons.h"

namespace Quindle {
namespace {

// At the deal
constexpr int kOrdersUnderCover = 5;
constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.25f;
constexpr float kShownScale = 1.4f;
constexpr float kSettleTime = 0.15f;
constexpr Vec2 kHighlightSize{300, 300};
constexpr Vec2 kDialogPosition{0, -350};
constexpr float kShownTime = 1;
constexpr float kPauseAfterTip = 0.25f;

constexpr float kFlightTime = 1.5f;
constexpr float kTuckTime = 0.8f;  // when it slips under its cover
constexpr float kBankTime = 0.5f;
constexpr float kBankAngle = -80;
constexpr Vec3 kFlightBends[] = {{2, 5, 0}, {8, -12, 0}};  // for a place on the right
constexpr float kPauseBeforePlay = 0.5f;

// Uncovered
constexpr float kSoundDelay = 0.6f;
constexpr float kEndBlockTime = 2;
constexpr float kStageScale = 1.5f;
constexpr float kStageTime = 1;
constexpr Vec3 kEdgeOn{90, 0, 90};
constexpr float kTurnAwayTime = 0.5f;
constexpr float kCounterTime = 1.5f;
constexpr float kBannerCountTime = 1.7f;
constexpr float kBannerTurnTime = 0.25f;
constexpr float kBannerTime = 2.5f;
constexpr float kBannerExitScale = 0.7f;

}  // namespace

REGISTER_COMPONENT(JackpotPoker);

Routine JackpotPoker::Deal(Ref<SolitaireBoard> board) {
  // With no card on the desk there is no cover to borrow a group, place and angle from, so no
  // prize is dealt.
  if (board->desk_pokers.empty()) co_return;
  MyAudioHelper::PlaySound("jackpot_appear");
  const SolitaireStart& start = board->solitaire_start;
  const CardConfig cover = NormalExtensions::RandomOne(board->desk_pokers)->card_config;
  // The prize is fixed here and travels as the card's number: a jackpot of 50 at a bet of 3 makes
  // 150. The drawing order is counted down from the cover's, so under a cover at 20 the card lies
  // at 15.
  const Ref<Poker> poker = MyPokerHelper::CreatePoker(
      *board, {.board_group = cover.board_group,
               .card_type = kJackpotCard,
               .position = cover.position,
               .angle = cover.angle,
               .number = start.jackpot * start.play_bet,
               .sorting_order = cover.sorting_order - kOrdersUnderCover});
  board->AddDeskPoker(*poker);
  poker->IsDownPoker = board->IsDownPoker(*poker);

  // Introduce returns as soon as the flight has begun, so the refresh below runs with the card
  // still in the air, and the 0.5 s pause ends well before the 1.5 s flight does.
  co_await poker.As<JackpotPoker>()->Introduce();
  board->RefreshTopPokers();
  board->UpdatePokersColor();
  co_await Seconds(kPauseBeforePlay);
}

Routine JackpotPoker::Introduce() {
  UpdateZIndex(CardOrder::kOverTips);
  node().SetWorldPosition({0, 0});
  TransformExtension::DOScale(node(), 0, kPopScale, kPopTime, kShownScale, kSettleTime);
  const Ref<Node> highlight =
      TutorialHelper::StartHightLight(solitaire_board->node(), {0, 0}, kHighlightSize);
  if (HeardLessons::Heard(HeardLessons::kJackpot)) {
    co_await Seconds(kShownTime);
  } else {
    // The lesson counts as heard only when the dialog is closed, not when it opens. The same
    // callback sets the flag that the wait below polls.
    const Action on_closed = Guard([this] {
      HeardLessons::Hear(HeardLessons::kJackpot);
      explained = true;
    });
    TutorialHelper::StartDialog(solitaire_board->play_scene, on_closed,
                                Localize("jackpot_tutorial_message"), kDialogPosition, 0);
    co_await Until([this] { return explained; });
    co_await Seconds(kPauseAfterTip);
  }
  highlight->Destroy();
  FlyToPlace();
}

void JackpotPoker::FlyToPlace() {
  Node& card = node();
  // Places left of the middle mirror the flight: x = -3 gives -1, while 0 and above give 1.
  const float side = card_config.position.x < 0 ? -1 : 1;
  // All points of the curve are in the space of the card's parent, as card_config.position already
  // is. The bends are given in the world and must be converted.
  std::vector<Vec3> curve{card.LocalPosition()};
  for (const Vec3 bend : kFlightBends) {
    // The card stands at world x 0 here, so multiplying the sum by side flips just the bend: {2,
    // 5, 0} becomes {-2, 5, 0} for a place on the left.
    curve.push_back(card.Parent()->WorldToLocal((card.WorldPosition() + bend) * Vec3(side, 1, 1)));
  }
  curve.push_back(card_config.position);
  // Under a cover in the next part of a tall board it leaves the view past the counters, over them.
  const bool place_in_sight =
      BoardStage::Presence(Vec2(card.Parent()->LocalToWorld(card_config.position))) > 0;

  // The card shrinks to normal size and banks for 0.5 s, to -80 on the right or 80 on the left,
  // then spends the remaining 1 s turning to its own angle. Its drawing order drops to the final
  // one at 0.8 s if the place is in view, otherwise only on landing.
  NewFlight()
      .Append(TransformExtension::DOLocalBeizer(card, kFlightTime, curve))
      .Join(card.ScaleTo(1, kBankTime))
      .Join(card.RotateTo(kBankAngle * side, kBankTime))
      .Insert(kBankTime, card.RotateTo(card_config.angle, kFlightTime - kBankTime))
      .InsertCallback(place_in_sight ? kTuckTime : kFlightTime,
                      Guard([this] { UpdateZIndex(card_config.sorting_order); }))
      .OnComplete([] { MyAudioHelper::PlaySound("wild_input"); });
}

Routine JackpotPoker::StartDeskVisable() {
  // The attachments react first, and the payout waits until they have finished.
  co_await Poker::StartDeskVisable();
  co_await StartRandomPokers(card_config.number);
}

Routine JackpotPoker::StartRandomPokers(int remain_number) {
  solitaire_board->disable_system->DisableOver(kEndBlockTime);
  TakeStage(kStageScale).InsertCallback(kSoundDelay, [] { MyAudioHelper::PlaySound("jackpot"); });
  co_await Seconds(kStageTime);
  // The card ends edge-on, and the banner starts from the same rotation, so the two look like one
  // thing turning over.
  co_await NewFlight().Append(node().RotateTo(kEdgeOn, kTurnAwayTime));

  // The coins are added before the banner is shown, so the payout does not depend on the show. No
  // step is appended here for undo to reverse.
  solitaire_board->play_coins_system.AppendExtraCoins(remain_number, kCounterTime);
  co_await ShowBanner(remain_number);
  LeaveStage();
  solitaire_board->DestoryDeskToCachePoker(*this);
}

Routine JackpotPoker::ShowBanner(int prize) {
  banner = Instantiate("jackpot_effect_ui", UIEffectHelper::Get().node());
  const Ref<Text> label = banner->Find<Text>("content/label");
  if (!label) co_return;
  MyAudioHelper::PlaySound("coin_loop_1");
  // The count ends after 1.7 s of the 2.5 s wait, which leaves 0.8 s to read the full prize.
  UIExtensions::DOText(*label, 0, prize, kBannerCountTime);
  banner->SetLocalRotation(kEdgeOn);
  banner->RotateTo(0.f, kBannerTurnTime);
  co_await Seconds(kBannerTime);

  // Shrinking and fading run side by side for the same time, so waiting for the fade covers both.
  banner->ScaleTo(kBannerExitScale, kExitTime);
  co_await banner->GetOrAdd<CanvasGroup>()->FadeTo(0, kExitTime);
}

void JackpotPoker::OnDisable() {
  if (banner) banner->Destroy();
}

}  // namespace Quindle
