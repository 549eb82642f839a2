#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/helpers/delay_behaviour.h"
#include "solitaire/tutorial/tutorial_cues.h"
#include "solitaire/tutorial/tutorial_script.h"

namespace Engine {
class Button;
}

namespace Lumbrix {
class BaseScene;
}

namespace Quindle {

class Poker;
class SolitaireBoard;

// Teaches a level by its script, which moves on a step with every play, draw, undo and tap on a
// dialog. Beside the script it gives hints after a pause, explains streaks, and offers a free undo
// the first time a card is missed. docs/levels.md describes the scripts.
class TutorialSystem final : public DelayBehaviour {
 public:
  void StartTutorialSystem(SolitaireBoard& board, BaseScene& scene,
                           std::string_view tutorial_content);

  // Starts the next step once the board is at rest: the guide talks about the cards as they lie,
  // and cards in flight would pass over her words and the dark.
  void StartTutorial();
  // After a draw, and after the step that it started.
  void FlipPoker();
  // After a draw that left the `missed` cards behind, which the tip shows. `undo_tutorial` shows
  // it even to a player who has seen it.
  void PokerMissing(bool undo_tutorial, std::vector<Ref<Poker>> missed);
  // A streak is complete. `completion` pays it: at once, or when the player has read about it.
  void StreakReward(int multiple, Action completion);
  void Undo();
  void LevelQuit();

  // Whether the script lets the player draw or use a wild card, and undo.
  bool AvailableHand() const;
  bool AvailableUndo() const;

  // Whether something of the tutorial is waiting for the player.
  bool tutorialing() const { return waiting || steps_due > 0 || Presenting(); }
  // While the next step or dialog waits for the board at rest, the player's taps on the board wait
  // for it: it comes first, and is about the board the player tapped. A kept tap is played once
  // the step is shown and the screen takes input, and a kept tap is never dropped.
  bool KeepTap(const Object& tapped, Action replay);

  // A part of the lesson in sight, a dialog or the message, with what it must leave in sight.
  struct ShownPart {
    Ref<Node> part;
    std::vector<TutorialSubject> subjects;
  };
  std::vector<ShownPart> ShownParts() const;
  // The cards lifted over the dark, in their order, which are drawn over the dialog.
  const std::vector<Ref<Poker>>& LiftedCards() const { return lifted; }
  // The cards that the dialog that stands talks about, all of which it leaves in sight.
  const std::vector<Ref<Poker>>& NamedCards() const { return named; }

 private:
  // The steps; tutorial_system.cpp.
  using Display = void (TutorialSystem::*)(const TutorialConfig&);
  // How a step shows what it says; null for one that shows nothing.
  static Display DisplayOf(std::string_view type);
  void StartStep(const TutorialConfig& step);
  void ShowDialog(const TutorialConfig& step);
  void PointAtPlayableCard(const TutorialConfig& step);
  void LightPlayableCards(const TutorialConfig& step);
  void PointAtDrawPile(const TutorialConfig& step);
  void LiftNamedCards(const TutorialConfig& step);
  void LightRewardPanel(const TutorialConfig& step);
  void LightFirstLock(const TutorialConfig& step);
  Routine UpdateHandPoker(Ref<Poker> hand_poker);
  // What a dialog must leave in sight is worked out as it opens, once the board is at rest: what
  // lay where before the wait, or was still popping in, is not what the player reads.
  using Subjects = std::function<std::vector<TutorialSubject>()>;
  void OpenDialog(const TutorialConfig& step, float background_fade, Subjects subjects,
                  Action before_next = {});
  std::vector<TutorialSubject> FreeCards() const;
  // The free face-up cards and the pile's top card, which a player reads to choose a move.
  std::vector<TutorialSubject> Field() const;
  // With the counters along the top, which a message that stays leaves in sight by its height,
  // and a dialog by its place.
  std::vector<TutorialSubject> FieldAndCounters() const;

  // Dialogs that wait for a tap come one at a time, and the step that is due waits for them: two
  // at once would talk over each other. `open` shows one, and calls `done` once it is over.
  using Opening = std::function<void(Action done)>;
  void Present(Opening open);
  void Open(const Opening& open);
  // A dialog stands or waits to open.
  bool Presenting() const { return dialogs_to_come > 0 || standing; }
  bool KeepsTaps() const;
  void TakeDueStep();
  void TakeNextStep();
  // Moves the dialog that stands clear of what it must leave in sight, from where its step put it.
  void PlaceDialog();
  // Again when the window takes another shape or the board scrolls, which moves the cards and the
  // counters about; and plays the taps that were kept.
  void OnUpdate() override;
  void ShowCues();
  void PlayKeptTap();
  void Dismissed();
  std::vector<Ref<Poker>> PlayableCards() const;
  bool IsRunning() const;

  // The tips beside them; tutorial_tips.cpp.
  void ExplainDraw();
  void OfferUndo(bool undo_tutorial, const std::vector<Ref<Poker>>& missed);
  void JoinSoftTip();
  void StartSoftTip();
  void ShowUndoTip(const Ref<Button>& button, const std::vector<Ref<Poker>>& missed);
  bool IsListeningFor(std::string_view type) const;
  // Lights up that part of the streak bar.
  void ExplainStreakBar(std::string_view part, const std::string& message, Vec3 dialog_position,
                        Vec3 arrow_offset, Action done);

  Ref<SolitaireBoard> solitaire_board;
  Ref<BaseScene> base_scene;
  TutorialScript script;
  TutorialCues cues;
  std::optional<TutorialConfig> next_tutorial;  // the step that is listening for its event
  Tween soft_tip_timer;
  bool soft_tiping = false;
  bool disable_hand = false;
  bool waiting = false;

  bool left = false;  // the level was quit or given up
  int steps_due = 0;  // taken once the board is at rest
  int dialogs_to_come = 0;
  int dialogs_opened = 0;                // which tells the waiting ones apart
  std::shared_ptr<const void> standing;  // a pause of the board's errands, while a dialog stands
  struct KeptTap {
    std::int64_t tapped;
    Action replay;
  };
  std::deque<KeptTap> kept_taps;
  std::vector<TutorialSubject> dialog_subjects;  // of the dialog that stands
  Ref<Node> placed_dialog;
  Vec3 wanted_place{0};            // where its step put it
  Vec2 placed_in{0};               // the size of the window's canvas then
  Vec3 placed_over{0};             // where the board was then
  float guide_scale = 1;           // of the dialogs of the lesson so far, and of its messages
  std::vector<Ref<Poker>> lifted;  // over the dark, in their order
  std::vector<Ref<Poker>> named;   // by the step of the dialog that stands
};

}  // namespace Quindle
