#pragma once

#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/tweens/ease.h"

namespace Engine {

// What a clip can change about a part.
enum class Channel {
  kX,
  kY,
  kRotation,
  kTurn,
  kScale,
  kScaleX,
  kScaleY,
  kAlpha,
  kColor,
  kSprite,
  kActive
};

// How one part differs from the way its template built it.
struct Pose {
  Vec2 offset{0};
  Vec3 rotation{0};
  Vec2 scale{1};
  Color tint;
  SpriteRef sprite;
  std::optional<bool> active;
};

Pose Mix(const Pose& from, const Pose& to, float t);

// The keys of one channel of one part, in order of time.
struct Track {
  struct Key {
    float time = 0;
    Ease ease = Ease::kLinear;  // on the way to this key
    float number = 0;
    Color color;
    SpriteRef sprite;
  };

  void Apply(float time, Pose& pose) const;

  size_t part = 0;
  Channel channel = Channel::kX;
  std::vector<Key> keys;
};

}  // namespace Engine
