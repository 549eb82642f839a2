#pragma once

#include <functional>
#include <vector>

#include "farm/slots/leaderboard/leaderboard_rank_config.h"

namespace Engine {
class ScrollRect;
}

namespace Quindle {

// A row, and the rank that it stands for.
struct LeaderboardData {
  Ref<Node> player_transform;
  int player_rank = 0;
};

// Animates one row giving way to another, and says how many seconds that takes.
using UpdateLeaderboardAnimation = std::function<float(Node& old_row, Node& new_row)>;

// A scrolling list with a row for each rank, on which the player's own row never leaves sight and
// climbs or falls when their rank changes. The content's layout places an empty shadow for each
// rank and the rows hang in those, so a row can move without disturbing the layout.
//
// A change of rank is made in the lists at once and only then animated. An animation can thus be
// cut short at any moment by putting every row into its shadow.
class LeaderboardView final : public Component {
 public:
  // Asks for a row to be filled. It belongs at `player_rank` and shows `current_player_rank`; these
  // differ while the player's row is on its way. `duration` is that of a move that begins, -1 for a
  // step of it, and otherwise 0.
  using UpdateListener =
      std::function<void(Node& row, int player_rank, int current_player_rank, float duration)>;

  void Bind(Fields& fields) override;

  void Initialize(UpdateListener listener) { update_listener = std::move(listener); }
  // Builds the list, or refreshes it and moves the player when it has that many rows already. An
  // inactive view does so when it is next enabled.
  void Initialize(int total_players, int player_rank);
  void CustomizeUpdateLeaderboardAnimation(UpdateLeaderboardAnimation animation);

  // Moves the player's row. `done` runs exactly once, when the row has come to rest, even if
  // another move or a rebuild took over meanwhile.
  void StartMainPlayerRank(int next_rank, Action done = {});
  void StartCenterToSelected(float duration);

  // Null before the first build.
  Ref<Node> MainPlayer() const;

 private:
  void OnCreated() override;
  void OnEnable() override;

  const LeaderboardRankConfig& StyleOf(int rank) const;
  Ref<Node> CreateRow(int rank, const Ref<Node>& parent) const;
  void FitShadow(int rank);
  void Report(int rank, int shown_rank, float duration = 0) const;
  void Rebuild(int total_players, int player_rank);
  Routine CenterAfterLayout();

  Routine MoveMainPlayer(int next_rank);
  float Restyle(int rank);
  float FoldOver(Node& old_row, Node& new_row) const;
  void Slide(int from, float duration);
  void StopAnimations();
  void RestRows();
  void Finish();
  void StickMainPlayer();
  Ref<Node> AnchorPassedBy(Vec3 place) const;

  LeaderboardRankConfig default_rank_config;
  std::vector<LeaderboardRankConfig> custom_rank_configs;
  UpdateLeaderboardAnimation update_leaderboard_animation;
  UpdateListener update_listener;

  Ref<Engine::ScrollRect> scroll_rect;
  bool scroll_rect_horizontal = false;
  bool scroll_rect_vertical = false;

  // Both by rank, the first place first.
  std::vector<LeaderboardData> normal_players;
  std::vector<Ref<Node>> player_shadows;
  int main_rank = 0;
  bool player_running = false;
  std::vector<Ref<Node>> replaced_rows;
  std::vector<Action> waiting;
  Action enable_listener;
};

}  // namespace Quindle
