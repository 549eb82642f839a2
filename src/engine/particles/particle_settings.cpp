/*
 * Maps the names used in data to the settings of a particle system, its bursts and its ranges. A
 * setting added to the struct is read only once it is listed here too.
 */
#include "engine/particles/particle_settings.h"

#include "engine/assets/fields.h"

namespace Engine {

// Borrows the reader for two-part vectors: `[2, 5]` gives least 2 and most 5.
void ReadField(const FieldValue& value, ValueRange& out) {
  Vec2 ends;
  ReadField(value, ends);
  out = {ends.x, ends.y};
}

void ParticleSettings::Burst::Bind(Fields& fields) { fields("time", time)("count", count); }

void ParticleSettings::Bind(Fields& fields) {
  fields("delay", delay)("duration", duration)("loop", loop)("prewarm", prewarm);
  fields("rate", rate)("burst", burst)("bursts", bursts)("max_particles", max_particles);
  fields("box", box)("radius", radius)("world_space", world_space);
  fields("lifetime", lifetime)("speed", speed)("direction", direction)("spread", spread);
  fields("gravity", gravity)("drag", drag);
  fields("rotation", rotation)("spin", spin)("tumble", tumble)("align", align);
  fields("sprite", sprite)("sprites", sprites)("colors", colors)("size", size);
  fields("size_over_life", size_over_life)("alpha_over_life", alpha_over_life);
  fields("color_over_life", color_over_life);
}

}  // namespace Engine
