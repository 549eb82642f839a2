/*
 * Runs one spin of the slot screen, from the click to the updated leaderboard. OnSpinClick charges
 * the bet and Settle saves the outcome before the reels turn, so the reels act out a result that
 * is already fixed. The optional `spin` carries that result through OnSpinEnd, the flight of the
 * chips, AddPointsToRoom and CompleteSpin, and while it is set no other spin can begin.
 */
#include "data/game_data_helper.h"
#include "engine/clips/clip_player.h"
#include "engine/ui/text.h"
#include "farm/boosters/my_booster_helper.h"
#include "farm/boosters/my_const_helper.h"
#include "farm/slots/leaderboard/leaderboard_view.h"
#include "farm/slots/my_slots_helper.h"
#include "farm/slots/reels/slot_game.h"
#include "farm/slots/slot_scene.h"
#include "flow/hub/bowed_flight.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/ui_effect_helper.h"

namespace Quindle {
namespace {

constexpr int kChipsShown = 5;
constexpr float kScoreCountTime = 1;

}  // namespace

void SlotScene::OnSpinClick() {
  if (spin) return;
  if (!room || !room->Available()) return SayExpired();
  // Checked for ordinary spins too, and ahead of UseBooster, so that a missing row does not cost
  // the player a bet.
  if (!MySlotsHelper::TutorialSlotsConfig()) {
    return InstantiateToastMessage(Localize("message_slot_unavailable"));
  }
  if (!MyBoosterHelper::UseBooster(MyConstHelper::kBoosterSlots, bet.Cost())) return ShowHelp();
  // The row has to be picked while spin_tutorial still holds, because Settle clears the flag.
  const SlotsConfig& row =
      spin_tutorial ? *MySlotsHelper::TutorialSlotsConfig() : *MySlotsHelper::RandomSlotsConfig();
  Settle(row);
  slot_machine->Spin(row.RandomConfig());
}

void SlotScene::Settle(const SlotsConfig& row) {
  std::vector<BoosterConfig> boosters = ToDefaultBoosterConfigs(row.boosters);
  for (BoosterConfig& booster : boosters) {
    // With a bet of 3, a row of 50 points and 2 boosters yields 150 points and 6 boosters.
    booster.number *= bet.Bet();
    booster.minute *= bet.Bet();
  }
  // The exchange gives a tutorial spin a false refresh_hightscore and makes the next spin an
  // ordinary one. The input lock lives inside the spin, so it lasts until CompleteSpin resets it.
  spin = RunningSpin{.play_score = row.play_score * bet.Bet(),
                     .boosters = boosters.empty() ? Reward() : Reward::Owe(boosters),
                     .refresh_hightscore = !std::exchange(spin_tutorial, false),
                     .lock = InputLock(*this)};
  MySlotsHelper::JoinTournament(room);
  // The points count locally at once, so the Save below keeps them even if the screen closes
  // before the chips land.
  MySlotsHelper::UpdateScore(MySlotsHelper::LocalScore() + spin->play_score);
  GameDataHelper::Get().Save();
}

void SlotScene::OnSpinStart() {
  win_label->SetText("0");
  MyAudioHelper::PlaySound("slots_rotate");
  cabinet->Play("spin");
}

void SlotScene::OnSpinEnd() {
  MyAudioHelper::StopSound("slots_rotate");
  MyAudioHelper::PlaySound("slots_win");
  cabinet->Play(spin->boosters.Boosters().empty() ? "idle" : "win");
  win_label->SetText(StringExtension::ToLongString(spin->play_score));
  spin->boosters.Grant();
  for (const BoosterConfig& booster : spin->boosters.Boosters()) {
    MyEffectHelper::FlyBooster(booster.booster, booster.number, Vec3(0));
  }

  const Ref<Node> row = slots_players->MainPlayer();
  // Without a row for the player, or this node in it, the chips fly to the board itself.
  const Ref<Node> target = row ? row->Find("chm") : nullptr;
  StartRoutine(UpdateLevelStar(win_label->node().WorldPosition(),
                               (target ? *target : slots_players->node()).WorldPosition()));
  // Paying for this spin may have left too little for another at the same bet.
  bet.LowerToAffordable();
  ShowBet();
}

Routine SlotScene::UpdateLevelStar(Vec3 start, Vec3 target) {
  for (int chip = 0; chip < kChipsShown; ++chip) {
    BowedFlight::Fly(Instantiate("slot_chm_ui", UIEffectHelper::Get().node()), start, target,
                     Guard([this] { AddPointsToRoom(); }));
    co_await Seconds(BowedFlight::kTimeBetweenLaunches);
  }
  // Waits until even the slowest chip has landed, so that AddPointsToRoom has uploaded the score
  // before the rank is read.
  co_await Seconds(BowedFlight::kLongestFlightTime);
  slots_players->StartMainPlayerRank(room->dice_player->current_rank,
                                     Guard([this] { CompleteSpin(); }));
}

// The first chip to arrive brings all the points.
void SlotScene::AddPointsToRoom() {
  if (!spin || std::exchange(spin->on_leaderboard, true)) return;
  MyAudioHelper::PlaySound("chips_fly_reach");
  // Read before the upload changes it, so that the label can count up, say from 200 to 350.
  const int before = room->dice_player->player_score;
  room->UploadScore(spin->play_score);
  const Ref<Node> row = slots_players->MainPlayer();
  if (const Ref<Text> score = row ? row->Find<Text>("player_score") : nullptr) {
    UIExtensions::DOText(*score, before, room->dice_player->player_score, kScoreCountTime);
  }
}

void SlotScene::CompleteSpin() {
  // The stored total has held this spin's points since it began.
  MySlotsHelper::UploadScore(0, spin->refresh_hightscore);
  // Reset before the event, so that its listeners find the spin over and the lock released.
  spin.reset();
  spin_completed.Invoke();
}

}  // namespace Quindle
