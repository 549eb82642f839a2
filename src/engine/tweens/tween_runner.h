#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/tween.h"

namespace Engine {

// Owns the tweens that are not part of a sequence and advances them, oldest first.
class TweenRunner {
 public:
  Tween Add(std::shared_ptr<Timeline> timeline);
  void Update();

  std::vector<Tween> Find(const TweenId& id) const;
  void Release(const TweenId& target);
  size_t Count() const { return timelines.size(); }

 private:
  std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace Engine
