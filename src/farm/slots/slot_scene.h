#pragma once

#include <memory>
#include <optional>
#include <string>

#include "farm/rewards/reward.h"
#include "farm/slots/slot_bet.h"
#include "framework/scenes/base_scene.h"
#include "framework/scenes/input_lock.h"

namespace Engine {
class Button;
class ClipPlayer;
class Text;
}  // namespace Engine
namespace Tumbrelle {
class SlotGame;
}

namespace Quindle {

class LeaderboardView;
struct ServerActivityMatchInfo;
struct SlotsConfig;

// The slot machine beside the leaderboard of the player's room. It stays with the match that was
// current when it opened. Each group below has its own file.
class SlotScene final : public BaseScene {
 public:
  static void Open();

  void Bind(Fields& fields) override;

  // A spin has been paid, shown and sent, and the screen takes input again.
  Event<> spin_completed;

 private:
  // A spin is settled in the save document the moment it starts: its price, its points, and its
  // boosters as a debt. All that follows is show, so nothing can be lost by cutting it short.
  struct RunningSpin {
    int play_score = 0;
    Reward boosters;
    bool refresh_hightscore = true;
    bool on_leaderboard = false;  // its points have been added to the room
    InputLock lock;
  };

  // --- slot_scene.cpp ---
  void OnCreated() override;
  void OnDestroy() override;
  void SetUpMachine();
  void SetUpLeaderboard();
  void OnMatchChanged();
  void ShowRow(Node& row, int player_rank, int current_player_rank) const;
  void OnBetClick();
  void ShowBet();
  void InstantiateToastMessage(const std::string& message);
  void ShowHelp();
  void SayExpired();
  void Leave();

  // --- slot_scene_spin.cpp ---
  void OnSpinClick();
  void Settle(const SlotsConfig& row);
  void OnSpinStart();
  void OnSpinEnd();
  // Flies the points to the player's row as chips, then moves the row.
  Routine UpdateLevelStar(Vec3 start, Vec3 target);
  void AddPointsToRoom();
  void CompleteSpin();

  // --- slot_scene_tutorial.cpp ---
  void StartTutorial();
  void TeachSpin();
  void TeachLeaderboard();
  void TeachName();

  Ref<Tumbrelle::SlotGame> slot_machine;
  Ref<Engine::ClipPlayer> cabinet;
  Ref<LeaderboardView> slots_players;
  Ref<Engine::Button> btn_spin;
  Ref<Node> btn_bet;
  Ref<Engine::Text> win_label;
  Ref<Node> booster_slots;
  Ref<Node> toast_message_play_bet_ui;

  std::shared_ptr<ServerActivityMatchInfo> room;
  int room_size = 0;  // its members when the screen opened
  SlotBet bet;
  bool spin_tutorial = false;
  std::optional<RunningSpin> spin;
};

}  // namespace Quindle
