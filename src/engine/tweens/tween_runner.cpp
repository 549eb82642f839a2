#include "engine/tweens/tween_runner.h"

#include "engine/core/game_time.h"
#include "engine/tweens/timeline.h"

namespace Engine {

Tween TweenRunner::Add(std::shared_ptr<Timeline> timeline) {
  return Tween(timelines.emplace_back(std::move(timeline)));
}

void TweenRunner::Update() {
  const double scaled = Time::Delta(), unscaled = Time::UnscaledDelta();
  // Tweens made by a callback start in the next frame.
  const size_t count = timelines.size();
  for (size_t i = 0; i < count; ++i) {
    Timeline& timeline = *timelines[i];
    if (timeline.IsEndless() && timeline.LostTarget()) timeline.Kill();
    const double delta = timeline.settings.unscaled ? unscaled : scaled;
    if (timeline.nested || timeline.settings.paused || delta == 0) continue;
    timeline.AdvanceTo(timeline.Elapsed() + delta);
  }

  // Freed only once the list is in order again: what their callbacks hold may start new tweens.
  std::vector<std::shared_ptr<Timeline>> leaving;
  for (auto& timeline : timelines) {
    if (timeline->nested || timeline->IsOver()) leaving.push_back(std::move(timeline));
  }
  std::erase(timelines, nullptr);
}

std::vector<Tween> TweenRunner::Find(const TweenId& id) const {
  std::vector<Tween> found;
  if (!id.IsSet()) return found;
  for (const auto& timeline : timelines) {
    const bool matches = timeline->settings.id == id || timeline->settings.target_id == id;
    if (matches && !timeline->nested && !timeline->IsOver()) found.emplace_back(timeline);
  }
  return found;
}

void TweenRunner::Release(const TweenId& target) {
  for (const auto& timeline : timelines) timeline->Release(target);
}

}  // namespace Engine
