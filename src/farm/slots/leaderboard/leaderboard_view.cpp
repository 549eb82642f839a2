/*
 * Builds the rows of a ranking and animates the player's row from one rank to another. Rank r has
 * index r - 1 in both `normal_players` and `player_shadows`, and a `main_rank` of 0 means that the
 * player has no row. Initialize either rebuilds the list or refreshes it and goes on to
 * StartMainPlayerRank, whose routine swaps two rows, restyles them if needed and slides them.
 * Builds and moves both end in Finish, which settles the rows and runs the waiting callbacks.
 */
#include "farm/slots/leaderboard/leaderboard_view.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "framework/extensions/transform_extension.h"

namespace Quindle {
namespace {

constexpr float kTimePerRank = 0.25f;
constexpr float kLongestMove = 2;
constexpr float kMakeWayTime = 0.25f;
constexpr float kFoldTime = 0.5f;
constexpr float kStepOfMove = -1;

void Hang(Node& row, const Ref<Node>& holder) {
  if (row.Parent() != holder) row.SetParent(holder);
  row.SetLocalPosition(Vec3(0));
}

}  // namespace

REGISTER_COMPONENT(LeaderboardView);

void LeaderboardView::Bind(Fields& fields) {
  fields("default_rank_config", default_rank_config)("custom_rank_configs", custom_rank_configs);
}

void LeaderboardView::OnCreated() {
  scroll_rect = node().Get<ScrollRect>();
  // The axes are remembered because a move switches both off, and RestRows has to bring back the
  // original setting.
  scroll_rect_horizontal = scroll_rect->horizontal;
  scroll_rect_vertical = scroll_rect->vertical;
  scroll_rect->on_value_changed.Add(this, [this](Vec2) { StickMainPlayer(); });
}

void LeaderboardView::OnEnable() { Call(std::exchange(enable_listener, {})); }

void LeaderboardView::CustomizeUpdateLeaderboardAnimation(UpdateLeaderboardAnimation animation) {
  if (animation) update_leaderboard_animation = std::move(animation);
}

Ref<Node> LeaderboardView::MainPlayer() const {
  return main_rank > 0 ? normal_players[main_rank - 1].player_transform : nullptr;
}

void LeaderboardView::Initialize(int total_players, int player_rank) {
  if (!IsActiveAndEnabled()) {
    // A later call replaces this one, so only the last request made while inactive is carried out.
    enable_listener = [=, this] { Initialize(total_players, player_rank); };
    return;
  }
  if (total_players != std::ssize(normal_players)) return Rebuild(total_players, player_rank);
  for (int rank = 1; rank <= total_players; ++rank) Report(rank, rank);
  StartMainPlayerRank(player_rank);
}

void LeaderboardView::Rebuild(int total_players, int player_rank) {
  StopAnimations();
  scroll_rect->Content()->DestroyChildren();
  // The player's row may hang from an anchor or the viewport, where clearing the content need not
  // reach it. This needs the old `main_rank` and list, so it comes before both are reset.
  if (const Ref<Node> stuck = MainPlayer(); stuck && !stuck->IsDoomed()) stuck->Destroy();
  normal_players.clear();
  player_shadows.clear();
  // In a list of 10, rank 12 gives 0, as does a negative rank: no row is built as the player's.
  main_rank = player_rank <= total_players ? std::max(player_rank, 0) : 0;
  for (int rank = 1; rank <= total_players; ++rank) {
    player_shadows.push_back(Node::Create("", scroll_rect->Content()));
    normal_players.push_back({CreateRow(rank, player_shadows.back()), rank});
    FitShadow(rank);
  }
  for (int rank = 1; rank <= total_players; ++rank) Report(rank, rank);
  Layout::RebuildNow(*scroll_rect->Content());
  StartRoutine(CenterAfterLayout());
}

Routine LeaderboardView::CenterAfterLayout() {
  co_await EndOfFrame();
  StartCenterToSelected(0);
  Finish();
}

void LeaderboardView::StartCenterToSelected(float duration) {
  if (main_rank == 0) return;
  // The id lets StopAnimations end this scroll through KillTweens.
  TransformExtension::CenterToSelected(*player_shadows[main_rank - 1], scroll_rect_horizontal,
                                       scroll_rect_vertical, duration)
      .SetId(this);
}

const LeaderboardRankConfig& LeaderboardView::StyleOf(int rank) const {
  // Where ranges overlap, the first style in the list wins.
  for (const LeaderboardRankConfig& style : custom_rank_configs) {
    if (style.Available(rank)) return style;
  }
  return default_rank_config;
}

Ref<Node> LeaderboardView::CreateRow(int rank, const Ref<Node>& parent) const {
  const LeaderboardRankConfig& style = StyleOf(rank);
  return Instantiate(rank == main_rank ? style.current_player_object : style.normal_player_object,
                     parent);
}

void LeaderboardView::FitShadow(int rank) {
  const Node& row = *normal_players[rank - 1].player_transform;
  Node& shadow = *player_shadows[rank - 1];
  shadow.SetSize(row.Size());
  shadow.SetName(rank == main_rank ? "current_player_shadow"
                                   : row.Name() + "_shadow_" + std::to_string(rank));
}

void LeaderboardView::Report(int rank, int shown_rank, float duration) const {
  Call(update_listener, *normal_players[rank - 1].player_transform, rank, shown_rank, duration);
}

void LeaderboardView::StartMainPlayerRank(int next_rank, Action done) {
  // Queued callbacks survive a move that is cut short, since StopAnimations leaves `waiting`
  // alone. The Finish of whichever move or build completes runs them.
  if (done) waiting.push_back(std::move(done));
  // Read first, because StopAnimations clears the flag through RestRows.
  const bool cut_short = player_running;
  StopAnimations();
  if (cut_short) StartCenterToSelected(0);
  const int last_rank = static_cast<int>(player_shadows.size());
  // In a list of 10, rank 0 becomes 1 and rank 15 becomes 10. An empty list gives 0, and the
  // routine then merely finishes.
  StartRoutine(MoveMainPlayer(std::min(std::max(next_rank, 1), last_rank)));
}

Routine LeaderboardView::MoveMainPlayer(int next_rank) {
  const int from = main_rank;
  if (from == 0 || from == next_rank) {
    co_await EndOfFrame();
    Finish();
    co_return;
  }
  player_running = true;
  scroll_rect->horizontal = scroll_rect->vertical = false;
  scroll_rect->StopMovement();
  // Only the rows change places; `player_rank` stays with its index. In a move from 5 to 2, the
  // row that stood at 2 goes to 5, while those at 3 and 4 stay and are merely filled anew.
  std::swap(normal_players[from - 1].player_transform,
            normal_players[next_rank - 1].player_transform);
  // Set before restyling, because CreateRow picks the player's template by it.
  main_rank = next_rank;

  float restyle_time = 0;
  // The addresses are compared, so two entries that look alike still count as different styles.
  if (&StyleOf(from) != &StyleOf(next_rank)) {
    Restyle(from);
    restyle_time = Restyle(next_rank);
    Report(from, from);
    Report(next_rank, from);
  }
  // The shadows take the sizes of the rows they will now hold, including any that Restyle has just
  // made.
  FitShadow(from);
  FitShadow(next_rank);
  if (restyle_time > 0) co_await Seconds(restyle_time);

  const int ranks = std::abs(next_rank - from);
  const int step = next_rank > from ? 1 : -1;
  // Three ranks take 0.75 seconds; from eight ranks on, a move takes 2.
  const float duration = std::min(kLongestMove, kTimePerRank * static_cast<float>(ranks));
  Report(next_rank, from, duration);
  for (int rank = from; rank != next_rank; rank += step) Report(rank, rank);
  Slide(from, duration);
  const Sequence count = Sequence();
  // From 5 to 2, the player's row is asked to show 4, 3 and 2 after 0.25, 0.5 and 0.75 seconds.
  for (int k = 1; k <= ranks; ++k) {
    count.InsertCallback(duration * static_cast<float>(k) / static_cast<float>(ranks),
                         Guard([=, this] { Report(next_rank, from + k * step, kStepOfMove); }));
  }
  co_await count.SetId(this);
  Finish();
}

// Exchanges the row of that rank, where it stands, for one in the rank's style.
float LeaderboardView::Restyle(int rank) {
  Ref<Node>& row = normal_players[rank - 1].player_transform;
  const Ref<Node> old_row = std::exchange(row, CreateRow(rank, row->Parent()));
  // The animation still needs the old row, so it is kept until RestRows destroys it.
  replaced_rows.push_back(old_row);
  return update_leaderboard_animation ? update_leaderboard_animation(*old_row, *row)
                                      : FoldOver(*old_row, *row);
}

float LeaderboardView::FoldOver(Node& old_row, Node& new_row) const {
  // A vertical list folds its rows to zero width, a horizontal one to zero height. The new row
  // starts folded and opens once the old one has closed, one second in all.
  const Vec3 folded = scroll_rect_horizontal ? Vec3(1, 0, 1) : Vec3(0, 1, 1);
  new_row.SetLocalScale(folded);
  return Sequence()
      .Append(old_row.ScaleTo(folded, kFoldTime))
      .Append(new_row.ScaleTo(1, kFoldTime))
      .Duration();
}

// The row that makes way goes to the rank that the player left, and the player's to its new place.
void LeaderboardView::Slide(int from, float duration) {
  Node& other = *normal_players[from - 1].player_transform;
  // Keeping the world position avoids a jump when the parent changes; the row then travels to the
  // shadow's origin.
  other.SetParent(player_shadows[from - 1], Keep::kWorld);
  other.MoveTo(Vec3(0), kMakeWayTime);

  // In the viewport it is drawn over the other rows. It keeps in sight while the list scrolls.
  const Ref<Node> row = MainPlayer();
  row->SetParent(scroll_rect->Viewport(), Keep::kWorld);
  StartCenterToSelected(duration);
  TweenProgress(*row, duration, [=, this](float t) {
    // Both places are read afresh at each step, because the shadows move with the content while it
    // scrolls.
    const Vec3 place = Mix(player_shadows[from - 1]->WorldPosition(),
                           player_shadows[main_rank - 1]->WorldPosition(), t);
    const Ref<Node> anchor = AnchorPassedBy(place);
    row->SetWorldPosition(anchor ? anchor->WorldPosition() : place);
  });
}

void LeaderboardView::StopAnimations() {
  // The routine goes first, so that it cannot carry on with a move whose rows are being put back.
  StopAllRoutines();
  KillTweens(this);
  RestRows();
}

void LeaderboardView::RestRows() {
  if (!std::exchange(player_running, false)) return;
  for (const Ref<Node>& row : std::exchange(replaced_rows, {})) row->Destroy();
  for (const auto& [row, rank] : normal_players) {
    // A tween still at work on the row could overwrite the scale and place set next.
    ReleaseTweens(*row);
    row->SetLocalScale(1);
    Hang(*row, player_shadows[rank - 1]);
  }
  scroll_rect->horizontal = scroll_rect_horizontal;
  scroll_rect->vertical = scroll_rect_vertical;
}

void LeaderboardView::Finish() {
  // Has to come before StickMainPlayer, which does nothing while `player_running` is set.
  RestRows();
  StickMainPlayer();
  if (main_rank > 0) Report(main_rank, main_rank);
  // The list is emptied before the calls, so a callback that starts another move queues its `done`
  // for that move and does not disturb this loop.
  for (const Action& done : std::exchange(waiting, {})) done();
}

void LeaderboardView::StickMainPlayer() {
  if (main_rank == 0 || player_running) return;
  const Ref<Node>& shadow = player_shadows[main_rank - 1];
  const Ref<Node> anchor = AnchorPassedBy(shadow->WorldPosition());
  // The row leaves its shadow for an anchor, but the shadow stays in the layout and keeps the gap
  // open for its return.
  Hang(*MainPlayer(), anchor ? anchor : shadow);
}

// Null for a place between the two anchors.
Ref<Node> LeaderboardView::AnchorPassedBy(Vec3 place) const {
  const LeaderboardRankConfig& own = StyleOf(main_rank);
  const LeaderboardRankConfig& style = own.current_player_tracing_upper ? own : default_rank_config;
  const auto beyond = [&](const Ref<Node>& anchor) {  // towards the last rank
    const Vec3 way = place - anchor->WorldPosition();
    // World y grows upwards while ranks run down, hence the minus. A place at y 900 with the upper
    // anchor at 800 gives -100, so the row sticks to that anchor.
    return scroll_rect_vertical ? -way.y : way.x;
  };
  if (beyond(style.current_player_tracing_upper) < 0) return style.current_player_tracing_upper;
  if (beyond(style.current_player_tracing_lower) > 0) return style.current_player_tracing_lower;
  return nullptr;
}

}  // namespace Quindle
