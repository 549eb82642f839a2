#pragma once

#include <vector>

#include "engine/draw/sprite.h"

namespace Engine {

class FieldValue;
class Fields;

// Each particle draws its own value. Written as `[least, most]`, or as one number.
struct ValueRange {
  float least = 0;
  float most = 0;
};

void ReadField(const FieldValue& value, ValueRange& out);

// What a particle system emits. Lengths are in the node's own units, angles in degrees
// anticlockwise from the right, times in seconds.
struct ParticleSettings {
  struct Burst {
    void Bind(Fields& fields);

    float time = 0;
    int count = 0;
  };

  void Bind(Fields& fields);

  // When.
  float delay = 0;
  float duration = 1;  // of one round of emitting
  bool loop = false;
  bool prewarm = false;  // starts as if it had been running for a while
  float rate = 0;        // a second
  int burst = 0;         // at the start of each round
  std::vector<Burst> bursts;
  int max_particles = 500;

  // Where: anywhere in a box plus anywhere in a disc, both around the node.
  Vec2 box{0};
  float radius = 0;
  bool world_space = false;  // particles stay behind when the node moves

  // How they move.
  ValueRange lifetime{1, 1};
  ValueRange speed{1, 1};
  float direction = 90;
  float spread = 360;  // the whole width of the fan
  float gravity = 0;   // downwards
  float drag = 0;      // how fast speed dies away, a second
  ValueRange rotation;
  ValueRange spin;
  ValueRange tumble;   // turns over like a falling leaf, in degrees a second
  bool align = false;  // points its right side along its path

  // How they look. Each takes one of the sprites and one of the colours; no sprite is a square.
  SpriteRef sprite;
  std::vector<SpriteRef> sprites;
  std::vector<Color> colors;
  ValueRange size{0.3f, 0.3f};  // the width; the height follows the sprite
  // Factors, spread evenly from birth to death.
  std::vector<float> size_over_life;
  std::vector<float> alpha_over_life{1, 1, 1, 0};
  std::vector<Color> color_over_life;
};

}  // namespace Engine
