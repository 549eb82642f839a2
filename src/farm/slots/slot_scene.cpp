/*
 * Builds the slot screen and keeps its leaderboard in step with the server. OnCreated prepares the
 * machine first, then takes the current match as its room and sets up the leaderboard, the bet
 * and, for a player who has not started, the tutorial. Later news of the match comes in through
 * OnMatchChanged, which swaps the room and has the rows drawn again through ShowRow. The bet
 * button changes only the bet and its labels. The close button, the escape key and the notice of
 * an expired match all end in Leave.
 */
#include "farm/slots/slot_scene.h"

#include "engine/clips/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "farm/slots/leaderboard/leaderboard_view.h"
#include "farm/slots/my_slots_helper.h"
#include "farm/slots/reels/slot_game.h"
#include "farm/slots/slot_player_row.h"
#include "flow/hub/bet_toast.h"
#include "flow/hub/chapter_scene.h"
#include "flow/my_loading_helper.h"
#include "flow/scenes/message_box_scene.h"
#include "framework/audio/my_audio_helper.h"
#include "framework/effects/my_effect_helper.h"
#include "framework/extensions/transform_extension.h"
#include "framework/localization/localization_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "framework/ui/ui_remain_label.h"

namespace Quindle {
namespace {

constexpr const char* kCloseButton = "normal_canvas/Root/btn_close";
constexpr const char* kCoins = "normal_canvas/safe_area/left_top_layouts/booster_coins";
// A room of 6 members is filled up with 4 guests.
constexpr int kFewestRows = 10;

constexpr float kPopDelay = 0.25f;

constexpr float kRowShrunk = 0.75f;
constexpr float kRowShrinkTime = 0.25f;
constexpr float kRowGrowTime = 0.15f;
constexpr float kRowStayTime = 0.25f;

// The old row shrinks to three quarters and vanishes, and the new one takes over at that size and
// grows to full. The time returned is 0.25 + 0.15 + 0.25 = 0.65 seconds, the final pause included.
float ReplaceRow(Node& old_row, Node& new_row) {
  // Keeps the new row out of sight while the old one is still shrinking.
  new_row.SetLocalScale(0);
  return Sequence()
      .Append(old_row.ScaleTo(kRowShrunk, kRowShrinkTime))
      .Append(old_row.ScaleTo(0, 0))
      .Append(new_row.ScaleTo(kRowShrunk, 0))
      .Append(new_row.ScaleTo(1, kRowGrowTime))
      .AppendInterval(kRowStayTime)
      .Duration();
}

}  // namespace

REGISTER_COMPONENT(SlotScene);

void SlotScene::Open() {
  // Without a match there would be no room to show, so the call does nothing.
  if (MySlotsHelper::CurrentServerMatchInfo())
    MySceneManager::GetDefault().Navigation("slot_scene");
}

void SlotScene::Bind(Fields& fields) {
  BaseScene::Bind(fields);
  fields("slot_machine", slot_machine)("cabinet", cabinet)("slots_players", slots_players);
  fields("btn_spin", btn_spin)("btn_bet", btn_bet)("win_label", win_label);
  fields("booster_slots", booster_slots);
}

void SlotScene::OnCreated() {
  MyAudioHelper::PlayBackground("play_slot_sound");
  SetUpMachine();
  OnClick("normal_canvas/Root/btn_bet", [this] { OnBetClick(); });
  OnClick("normal_canvas/Root/btn_spin", [this] { OnSpinClick(); });
  OnClick("normal_canvas/Root/btn_help", [this] { ShowHelp(); });
  OnClick(kCloseButton, [this] { Leave(); });
  on_esc_click = Guard([this] { Leave(); });
  for (const Ref<Node>& widget : {node().Find(kCloseButton), node().Find(kCoins), booster_slots}) {
    // A widget that the scene lacks is passed over.
    if (widget) TransformExtension::PopIn(*widget).SetDelay(kPopDelay);
  }

  room = MySlotsHelper::CurrentServerMatchInfo();
  // The machine and the buttons are already set up, so even without a match the player can leave
  // the screen.
  if (!room) return;
  if (const auto remain = node().Find<UIRemainLabel>("normal_canvas/Root/remain_bg/remain_label")) {
    remain->SetString(room->LocalDeadline());
  }
  SetUpLeaderboard();
  bet = SlotBet::Stored();
  if (!MySlotsHelper::TournamentStart()) {
    // This also stores the first bet, so the tutorial's spin has the lowest price and an older
    // choice is forgotten.
    bet.Reset();
    StartTutorial();
  }
  ShowBet();
}

void SlotScene::OnDestroy() {
  // Leaving in the middle of a spin would otherwise let the sound of the reels run on.
  if (spin) MyAudioHelper::StopSound("slots_rotate");
}

void SlotScene::SetUpMachine() {
  std::vector<Tumbrelle::SymbolConfig> symbols;
  // Template names count from 1 but the machine's list from 0, so slots_element_1 becomes symbol
  // 0. The symbols share the same weights.
  for (int symbol = 1; symbol <= SlotsConfig::kSymbolCount; ++symbol) {
    symbols.push_back({"slots_element_" + std::to_string(symbol), {1, 2, 3, 4, 5, 6}});
  }
  slot_machine->Initialize(symbols);
  slot_machine->spin_start_callback.Add(this, [this] { OnSpinStart(); });
  slot_machine->reel_stop_callback.Add([](int) { MyAudioHelper::PlaySound("slots_spin_stop"); });
  slot_machine->spin_end_callback.Add(this, [this](const std::vector<int>&) { OnSpinEnd(); });
  win_label->SetText("0");
}

void SlotScene::SetUpLeaderboard() {
  // Guests are left out of this number. It is taken once, so the prizes shown beside the ranks do
  // not shift while the screen is open.
  room_size = room->MemberCount();
  slots_players->CustomizeUpdateLeaderboardAnimation(ReplaceRow);
  // The view is part of this screen, and cannot outlive it.
  slots_players->Initialize(
      [this](Node& row, int rank, int shown_rank, float) { ShowRow(row, rank, shown_rank); });
  // The handler is also called by hand below, to fill the list for the first time. The match is
  // then the room itself, so no points are added twice.
  MySlotsHelper::ServerMatchChanged().Add(this, [this] { OnMatchChanged(); });
  OnMatchChanged();
}

void SlotScene::OnMatchChanged() {
  const MySlotsHelper::MatchInfo& current = MySlotsHelper::CurrentServerMatchInfo();
  // News of another match is ignored, as the screen stays with the one it opened on.
  if (current->match_id != room->match_id) return;
  // The server has not heard of a spin that is still being shown.
  if (current != room && spin && spin->on_leaderboard) current->UploadScore(spin->play_score);
  room = current;
  // A match fresh from the server may have fewer entries than the list needs, so it is padded
  // before its rows are counted.
  room->PadWithGuests(kFewestRows);
  slots_players->Initialize(static_cast<int>(room->dice_players.size()),
                            room->dice_player->current_rank);
}

void SlotScene::ShowRow(Node& row, int player_rank, int current_player_rank) const {
  // The player's row passes other ranks on its way, but never shows their holders.
  const bool own = slots_players->MainPlayer() == &row;
  // The player's row takes its member directly and shows the rank it is passing, while other rows
  // look theirs up by rank. If nobody holds the rank, the row keeps what it had.
  if (const auto member = own ? room->dice_player : room->AtRank(player_rank)) {
    row.Get<SlotPlayerRow>()->Show(*member, current_player_rank, room_size);
  }
}

void SlotScene::OnBetClick() {
  // Word of the bet goes on the band across the screen: a bubble at the button would hide the win.
  if (!bet.Next()) return InstantiateToastMessage(Localize("slots_btn_bet_message_1"));
  // Reached both after a step to the next bet and after a return to the first, so the labels
  // always match the bet in use.
  ShowBet();
  InstantiateToastMessage(Localize("slot_play_level_bet_" + std::to_string(bet.Bet())));
}

// A bet of 3 shows as X3 on the button and as a price of 30 tokens.
void SlotScene::ShowBet() {
  SetText("normal_canvas/Root/btn_bet/label",
          StringExtension::Format("X{0} {1}", bet.Bet(), Localize("btn_bet")));
  SetText("normal_canvas/Root/number_bg/number", std::to_string(bet.Cost()));
}

void SlotScene::InstantiateToastMessage(const std::string& message) {
  // The previous toast is handed over along with the new message, and the one that comes back is
  // kept for the next call.
  toast_message_play_bet_ui = ShowBetToast(*this, message, toast_message_play_bet_ui);
}

void SlotScene::ShowHelp() {
  MySceneManager::GetDefault().Popup("slot_tutorial_scene", SceneEffects::CustomizeOpenEffect);
}

void SlotScene::SayExpired() {
  // The screen is left only when the box is answered, so the player can read why.
  MySceneManager::GetDefault()
      .Popup<MessageBoxScene>(MessageBoxScene::kOneButton)
      ->StartMessage(Localize("title_slot_expired"), Localize("message_slot_expired"),
                     Localize("btn_ok"), false, Guard([this](bool) { Leave(); }));
}

void SlotScene::Leave() {
  // The chapter screen is opened from inside the loading step, and its own background music is
  // started with it.
  MyLoadingHelper::LoadingScene([] { ChapterScene::Open()->PlayBackground(); });
}

}  // namespace Quindle
