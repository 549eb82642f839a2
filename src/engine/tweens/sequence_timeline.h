#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/timeline.h"

namespace Engine {

// A timeline made of other timelines, each at its start time. A null part is ignored.
class SequenceTimeline final : public Timeline {
 public:
  void Append(std::shared_ptr<Timeline> part);
  void Join(std::shared_ptr<Timeline> part) { Insert(last_appended, std::move(part)); }
  void Insert(double time, std::shared_ptr<Timeline> part);

  void Kill() override;
  void Rearm() override;
  void Release(const TweenId& target) override;
  bool HasTarget() const override;
  bool LostTarget() const override;

 private:
  struct Entry {
    double start, end;
    std::shared_ptr<Timeline> part;
  };

  double Length() const override { return length; }
  void Play(float progress, int loop) override;
  void Show(float progress, int loop) override;
  void BeginNextLoop() override;
  double NextBoundary() const;

  std::vector<Entry> entries;  // by start time
  double length = 0;
  double last_appended = 0;
  double position = -1;
};

}  // namespace Engine
