#pragma once

#include "framework/lumbrix.h"

namespace Lumbrix {
class UIRemainLabel;
}

namespace Quindle {

struct RewardRank;

// The hub's button for the slot tournament. It counts down to the end of a match that the player is
// in and leads to the slot screen; after the match it hands out the reward; otherwise it is hidden.
class SlotButtonUI final : public Component {
 public:
  void Bind(Fields& fields) override;

  // The tutorial's form shows it to a player who has not joined yet.
  void Refresh(bool play_tutorial);

 private:
  void OnCreated() override;
  void ShowCountdown(bool attention, Action action);
  void Show(bool attention, Action action);
  void MarkIfWorthAVisit();
  void Hide();
  void Claim(const RewardRank& result);
  void SayOutOfRank(const RewardRank& result);

  Ref<UIRemainLabel> label;
  Ref<Node> exclamation_mark;
  Action on_click;
  bool marks_tokens = false;  // whether the mark says that there are tokens to play
};

}  // namespace Quindle
