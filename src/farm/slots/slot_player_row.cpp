/*
 * Fills a leaderboard row and, where the row has a name field, handles the editing of the player's
 * name and picture. Beginning to type hides the score and widens the field; ending it brings both
 * back and stores the name. Show may be called at any moment, even during typing, so it leaves the
 * field's text and the hidden prize alone until the edit is over.
 */
#include "farm/slots/slot_player_row.h"

#include <fmt/format.h>

#include <array>

#include "data/game_data_helper.h"
#include "data/quindle_player_helper.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "farm/avatars/player_avatar_scene.h"
#include "farm/avatars/player_avatar_ui.h"
#include "farm/rewards/reward_bubble.h"
#include "farm/slots/my_slots_helper.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/ui_extensions.h"

namespace Quindle {

namespace {

// Where the name is typed, the field reaches as far as the counter.
constexpr float kTypingWidth = 310;
// Hidden together while the name is typed. The prize is handled apart, as it also depends on the
// rank.
constexpr std::array kScoreParts{"chm", "player_score"};

}  // namespace

REGISTER_COMPONENT(SlotPlayerRow);

void SlotPlayerRow::Bind(Fields& fields) {
  fields("player_name", player_name)("player_avatar", player_avatar)("name_counter", name_counter);
}

Ref<InputField> SlotPlayerRow::NameField() const { return player_name->Get<InputField>(); }

void SlotPlayerRow::OnCreated() {
  UIExtensions::OnClick(*this, ".", [this] { ShowPrize(); });
  // Rows of other players have no field, and need only the tap that shows the prize.
  if (!NameField()) return;
  NameField()->on_begin_edit.Add(this, [this] { BeginTyping(); });
  NameField()->on_value_changed.Add(this, [this](const std::string&) { CountLetters(); });
  NameField()->on_end_edit.Add(this, [this](const std::string& typed) { Rename(typed); });
  UIExtensions::OnClick(*this, "player_avatar", [this] { ChooseAvatar(); });
}

void SlotPlayerRow::Show(const ServerActivityPlayer& member, int shown_rank, int members) {
  // Kept for later taps and for the end of typing, when the prize is looked up again.
  rank = shown_rank;
  room_size = members;
  UIExtensions::SetText(node(), "rank", std::to_string(rank));
  UIExtensions::SetText(node(), "player_score", StringExtension::ToLongString(member.player_score));
  // The field being typed in has the prize's place.
  UIExtensions::SetShown(node(), "prize",
                         !typing && MySlotsHelper::FindReward(rank, room_size) != nullptr);
  player_avatar->UpdatePlayer(member.farm_player);
  if (!NameField()) {
    // Without an input field the name is plain text and can be replaced at any time.
    UIExtensions::SetText(node(), "player_name", member.farm_player->play_name);
  } else if (!NameField()->IsEditing()) {
    ShowOwnName();
  }
}

void SlotPlayerRow::ShowPrize() {
  const SlotsRewardConfig* prize = MySlotsHelper::FindReward(rank, room_size);
  if (prize) ShowRewardBubble(node(), ToDefaultBoosterConfigs(prize->boosters));
}

void SlotPlayerRow::BeginTyping() {
  ShowScore(false);
  CountLetters();
}

void SlotPlayerRow::CountLetters() {
  // The text also changes when code sets it, as ShowOwnName does, and the counter has no part in
  // that.
  if (!name_counter || !NameField()->IsEditing()) return;
  name_counter->SetText(fmt::format("{}/{}", NameField()->Length(), NameField()->limit));
}

void SlotPlayerRow::Rename(const std::string& typed) {
  ShowScore(true);
  // A name of nothing but blanks is dropped, and the line at the end puts the stored one back.
  if (const std::string name(StringExtension::Trim(typed)); !name.empty()) {
    QuindlePlayerHelper::Get().UpdatePlayerName(name);
    GameDataHelper::Get().Save();
  }
  ShowOwnName();
}

// The field grows and shrinks from its left edge, over the score and back.
void SlotPlayerRow::ShowScore(bool shown) {
  for (const char* part : kScoreParts) UIExtensions::SetShown(node(), part, shown);
  UIExtensions::SetShown(node(), "prize", shown && MySlotsHelper::FindReward(rank, room_size));
  if (name_counter) name_counter->node().SetActive(!shown);
  // Stops here if the state has not changed. A second widening would otherwise record the typing
  // width as the resting one, and the field would never shrink back.
  if (std::exchange(typing, !shown) == !shown) return;
  const Vec2 size = player_name->Size();
  const float width = shown ? resting_width : kTypingWidth;
  if (!shown) resting_width = size.x;
  // Resizing spreads from the pivot, so the position makes up for it. With a pivot of 0.5, growing
  // from 200 to 310 moves the field 55 to the right, and its left edge stays where it was.
  player_name->SetAnchoredPosition(player_name->AnchoredPosition() +
                                   Vec2((width - size.x) * player_name->Pivot().x, 0));
  player_name->SetSize({width, size.y});
  Layout::RebuildNow(*player_name);
}

// The default name is only the field's hint, so that typing replaces it.
void SlotPlayerRow::ShowOwnName() {
  const std::string& name = QuindlePlayerHelper::Get().device_farm_player()->play_name;
  // An empty text lets the hint show through.
  NameField()->SetText(QuindlePlayerHelper::PlayerNameEmpty() ? "" : name);
}

void SlotPlayerRow::ChooseAvatar() {
  // Holds the picture rather than the row, and checks it, since the row may be gone by the time an
  // avatar is chosen.
  PlayerAvatarScene::Open()->StartPlayerAvatar([avatar = player_avatar] {
    GameDataHelper::Get().Save();
    if (avatar) avatar->UpdatePlayer(QuindlePlayerHelper::Get().device_farm_player());
  });
}

}  // namespace Quindle
