#include "tools/drive/casual_player.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "flow/tutorials/tutorial_overlay.h"
#include "solitaire/pokers/key_poker.h"
#include "solitaire/pokers/lock_poker.h"
#include "solitaire/solitaire_board.h"
#include "solitaire/systems/left_hand_system.h"
#include "solitaire/systems/right_hand_system.h"
#include "solitaire/tutorial/tutorial_system.h"
#include "tools/drive/node_paths.h"
#include "tools/drive/reach.h"
#include "tools/drive/screens.h"

namespace Drive {
namespace {

using namespace Quindle;

// The buttons that lead on, the best first. An empty name fits any button.
constexpr std::array kWaysOn{"quit_btn",  "btn_red_long", "next_btn", "play_btn",
                             "close_btn", "btn_close",    ""};
// No run is this long: the card that seems to fit is held by something.
constexpr int kMostTapsBetweenDraws = 60;

}  // namespace

std::optional<Vec2> ReachableButton(std::string_view name) {
  for (const Ref<Button>& button : TopScreen().AllInChildren<Button>()) {
    const Node& node = button->node();
    if (!name.empty() && node.Name() != name) continue;
    if (!button->IsInteractable() || node.Get<TutorialOverlay>()) continue;
    if (IsReachable(node)) return CenterOf(node);
  }
  return std::nullopt;
}

// A step that asks for a text is content with a tap into the field and one beside it.
Vec2 TutorialTap() {
  for (const Ref<InputField>& field : TopScreen().AllInChildren<InputField>()) {
    if (field->IsEditing()) return Vec2(0);
    if (IsReachable(field->node())) return CenterOf(field->node());
  }
  return ReachableButton("").value_or(Vec2(0));
}

std::optional<Vec2> CasualPlayer::NextTap() {
  if (TopScreen().InChildren<TutorialOverlay>()) return TutorialTap();
  if (TopScreen().InChildren<SolitaireBoard>()) {
    // A moving board takes a moment to bring its next cards into view.
    const std::optional<Vec2> move = NextMove();
    if (!move || VisibleArea().Contains(*move)) return move;
    taps_since_draw = 0;
    return std::nullopt;
  }
  // Its way out appears later than its price.
  if (TopScreen().Name() == "wheel_gold_scene") return ReachableButton("btn_close");
  for (const char* name : kWaysOn) {
    if (const std::optional<Vec2> point = ReachableButton(name)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> CasualPlayer::NextMove() {
  const SolitaireBoard& board = *TopScreen().InChildren<SolitaireBoard>();
  if (board.game_state != GameState::kRunning) return std::nullopt;
  const bool trying = !careless || board.play_coins_system.total_coins == 0 ||
                      !board.tutorial_system->AvailableHand();
  if (trying && ++taps_since_draw <= kMostTapsBetweenDraws) {
    const auto key = FirstOfKind<KeyPoker>(board.top_desk_pokers);
    if (key && FirstOfKind<LockPoker>(board.top_desk_pokers)) return key->node().WorldPosition();
    for (const Ref<Poker>& poker : board.top_desk_pokers) {
      if (poker->Eatable() && board.right_hand_system->EatingPoker(*poker)) {
        return poker->node().WorldPosition();
      }
    }
  }
  taps_since_draw = 0;
  return ReachableButton(board.left_hand_system->IsEmpty() ? "give_up_btn" : "left_hand");
}

}  // namespace Drive
