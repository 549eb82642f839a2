#pragma once

#include "engine/draw/renderer.h"
#include "engine/particles/particle_settings.h"

namespace Engine {

// Emits small sprites that fly, spin and fade, on game time. It has chance of its own, so an effect
// never changes what the game's random source deals next.
class ParticleSystem final : public Renderer {
 public:
  void Bind(Fields& fields) override;
  void Draw(DrawList& list) override;

  // Starts emitting from the beginning; particles in flight go on.
  void Play();
  // Stops emitting; particles in flight live out their lives.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }

  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  bool Loops() const { return settings.loop; }
  // From Play until the last particle of one round is gone.
  float Duration() const;

  ParticleSettings settings;
  bool autoplay = true;  // plays whenever it becomes active

 private:
  struct Particle {
    Vec2 origin{0};  // the node's place in the world at its birth
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float tumble = 0;
    Color color;
    size_t sprite = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Advance(float seconds);
  int CountBirths(float from, float to) const;
  Particle MakeParticle();
  void Move(Particle& particle, float seconds) const;
  void DrawParticle(DrawList& list, const Particle& particle, const SpriteRef& sprite) const;

  float Chance();
  float Pick(ValueRange range) { return Mix(range.least, range.most, Chance()); }

  std::vector<Particle> particles;
  bool emitting = false;
  float clock = 0;  // within the round; negative during the delay
  std::optional<Vec2> last_origin;
  uint64_t chance_state = 0;
};

}  // namespace Engine
