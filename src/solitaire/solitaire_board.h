#pragma once

#include <string>
#include <vector>

#include "solitaire/configs/solitaire_result.h"
#include "solitaire/configs/solitaire_start.h"
#include "solitaire/pokers/poker.h"
#include "solitaire/steps/step_buffer_system.h"
#include "solitaire/systems/assist_system.h"
#include "solitaire/systems/debug_label_system.h"
#include "solitaire/systems/play_coins_system.h"

namespace Lumbrix {
class BaseScene;
}

namespace Quindle {

class BaseLock;
class BoardRest;
class BoardLock;
class DisableSystem;
class HorizontalMovingBoard;
class LeftHandSystem;
class PokerCollider;
class PokerSelectSystem;
class RewardSystem;
class RightHandSystem;
class StreakSystem;
class TutorialSystem;
class VerticalMovingBoard;

enum class GameState { kStart, kRunning, kOver };

// Something that keeps some of the board's cards and locks out of play for a while.
class ICardLock {
 public:
  virtual bool Locks(const Poker& poker) const = 0;
  virtual bool Locks(const BoardLock& lock) const = 0;

 protected:
  ~ICardLock() = default;
};

// Runs one level: the cards on the board (the desk), the draw pile (the left hand), the foundation
// pile (the right hand) and the systems around them. It lives on a node directly under its screen,
// of which it needs the main canvas, the button "normal_canvas/left_hand" and the rectangle
// "normal_canvas/right_hand".
//
// Every move changes the state at once and lets the animation follow, and all geometry comes from
// the level's positions, so moves can be made faster than cards fly. Each section below is defined
// in its own file in board/.
class SolitaireBoard final : public Component {
 public:
  // --- Setting up ---

  // Builds the level and starts the deal. Called once.
  void StartPlay(BaseScene& scene, SolitaireStart start);
  // Gives a new card its hit box and adds it to the board, where it keeps its place in the world.
  void AddDeskPoker(Poker& poker);
  // The node of the screen's main canvas.
  Node& UINode() const;

  // --- Moves ---

  // A tap on these hit boxes, the uppermost first.
  void OnSelect(const std::vector<Ref<PokerCollider>>& colliders);
  // Plays the card or lets it act, if it can, and lets the attachments react.
  Routine FindPoker(Ref<Poker> poker);
  // The player's draw, with all that reacts to it.
  Routine PlayerNextHandPoker();
  // Only moves the next card onto the foundation pile; null when there is none.
  Ref<Poker> NextHandPoker();
  // A wild card on the foundation pile has to be played on before anything else may cover it. When
  // there is one, tells the player so and answers true.
  bool RefuseOverWild();
  // Lets the attachments of those that are not locked react to a move, one after the other.
  Routine React(std::vector<Ref<Poker>> pokers, Routine (Poker::*reaction)());

  void AppendBooster(std::string booster) { play_boosters.push_back(std::move(booster)); }
  void RemoveBooster(std::string_view booster);

  // --- Cards leaving the board and coming back ---

  // For a card that the foundation pile has just taken: flies it there and records that for undo.
  void DestoryDeskToHandPoker(Poker& poker);
  void DestoryDeskToHandPokerByRope(Poker& poker);
  // For a card that goes to no pile. The caller animates it and records it.
  void DestoryDeskToCachePoker(Poker& poker);
  // Only takes it off the lists; follow with `UpdateDeskPokers`. False when it was not on them.
  bool DestoryDeskLogicPoker(Poker& poker);
  // Recolours, uncovers, and ends the level when the board is empty.
  void UpdateDeskPokers();
  // Puts a card back on the list and under the board; the caller flies it to its place.
  void AppendPoker(Poker& poker);
  // That flight is over.
  void PokerReturned(Poker& poker);

  // Turns up the face-down cards that have become playable, and records that for undo.
  Routine OpenAllTopPokersBuffer();
  void StartOpenAllTopPokersBuffer() { StartRoutine(OpenAllTopPokersBuffer()); }
  // Whether cards that were just uncovered are still acting.
  bool IsRevealing() const { return revealing_pokers > 0; }

  // --- Geometry ---

  bool IsOnDesk(const Poker& poker) const { return poker.on_desk && poker.solitaire_board == this; }
  bool IsTopPoker(const Poker& poker) const;   // no board card lies over it
  bool IsDownPoker(const Poker& poker) const;  // no board card lies under it
  // The board cards that lie on it.
  std::vector<Ref<Poker>> PokersOver(const Poker& poker) const;
  bool IsPokerLocking(const Poker& poker) const;
  bool IsBoardLocking(const BoardLock& board_lock) const;
  // Whether a wide or tall board is on its way to another of its parts.
  bool IsScrolling() const;
  // The board cards that overlap it, itself included.
  std::vector<Ref<Poker>> GetPokers(Poker& poker) const;
  void RefreshTopPokers();

  // Dims what is locked.
  void UpdatePokersColor();
  float PokerFrontColor(const Poker& poker) const;
  float PokerBackgroundColor(const Poker& poker) const;
  float LockColor(const BoardLock& desk_lock) const;

  // --- The end. A level has one result: once it is over, all these do nothing. ---

  void StartLevelCompleted();
  void StartLevelGiveup();
  void LevelQuit();
  // Closing the game in a level gives it up at once: the player keeps what giving up keeps.
  void OnQuit() override;
  // Wins at once, with that many stars for each unit of bet. Defined in debug/panel/.
  void DebugLevelCompleted(int level_star);

  Event<> start_playing;  // the deal is over
  SolitaireResultEvent solitaire_result_event;

  GameState game_state = GameState::kStart;
  SolitaireStart solitaire_start;
  int level_tickets = 0;
  Ref<BaseScene> play_scene;

  std::vector<Ref<Poker>> desk_pokers;      // changed only through the functions above
  std::vector<Ref<Poker>> top_desk_pokers;  // those that are uncovered and not locked
  std::vector<Ref<BoardLock>> desk_locks;
  std::vector<Ref<ICardLock>> card_locks;              // those, and the moving boards
  Ref<HorizontalMovingBoard> horizontal_moving_board;  // null unless the level needs it
  Ref<VerticalMovingBoard> vertical_moving_board;      // likewise
  std::vector<int> streak_numbers;                     // the streak grade at each draw
  std::vector<std::string> play_boosters;

  Ref<LeftHandSystem> left_hand_system;
  Ref<RightHandSystem> right_hand_system;
  Ref<PokerSelectSystem> poker_select_system;
  Ref<StreakSystem> streak_system;
  Ref<RewardSystem> reward_system;
  Ref<DisableSystem> disable_system;
  Ref<BoardRest> rest;
  Ref<TutorialSystem> tutorial_system;
  StepBufferSystem step_buffer_system;
  PlayCoinsSystem play_coins_system{*this};
  AssistSystem assist_system{*this};
  DebugLabelSystem debug_label_system;

 private:
  void OnUpdate() override;

  // Setting up
  void CreateSystems();
  void AddCoinExtras();
  void CreateDeskPokers();
  void CreatePiles();
  void PlacePiles();

  // The deal
  Routine StartShuffleLogic();
  Routine NormalShuffleLogic();
  Routine HorizontalShuffleLogic();
  void StartExtras();
  Routine UncoverDealtPokers();
  void StartBoosterLogic();

  // Moves
  void OnDrawClicked();
  void TapPoker(const Ref<Poker>& poker);
  void Draw();
  void PlayPoker(Poker& poker);
  std::vector<Ref<Poker>> PlayablePokers() const;
  void UpdateTopExtras();
  void ExplainRefusalOverWild();

  // Obstacles
  void CreateLocks();
  void CreateRopes();
  void CreateMovingBoards();
  // The lock item that the card opens, if any.
  Ref<BaseLock> DestoryLock(const Poker& poker);
  Tween FlyThroughLock(Poker& poker, BaseLock& item);

  // Clearing
  void SendToFoundation(Poker& poker, Tween (*plain_flight)(Poker&));

  // Uncovering
  std::vector<Ref<Poker>> MarkUncovered();
  Routine Reveal(Ref<Poker> poker);
  Routine OpenAllTopPokers(std::vector<Ref<Poker>> pokers);

  // Geometry
  void LinkOverlaps(Poker& poker);

  // The end
  Routine LevelCompleted();
  Routine PayRemainingPokers();
  Routine LevelGiveup();
  SolitaireResult MakeResult() const;
  void RaiseResult(const SolitaireResult& result);

  std::vector<Ref<Poker>> placed_pokers;  // every card that has a place on the board
  Ref<Node> left_hand_place;
  Ref<Node> right_hand_place;
  int revealing_pokers = 0;  // how many uncovered cards are still acting
};

// For tools that look at the game from outside. Reached through `PerWorld<LatestLevel>()`.
struct LatestLevel {
  Ref<SolitaireBoard> board;              // null outside a level
  std::optional<SolitaireResult> result;  // of the last level that ended
};

}  // namespace Quindle
