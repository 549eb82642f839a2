/*
 * Runs and draws particles. Play resets the clock and the chance, and each update then calls
 * Advance, which moves the living, removes the expired and adds those due. A particle's place is
 * kept relative to its origin or to the node, and becomes a world place only in Draw. All chance
 * comes from one state, so the order of the draws decides how an effect looks.
 */
#include "engine/particles/particle_system.h"

#include "engine/assets/fields.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_time.h"
#include "engine/draw/draw_list.h"

namespace Engine {
namespace {

// Advance takes whole rounds off the clock in a loop, which with a duration of 0 and looping would
// not end.
constexpr float kShortestRound = 0.01f;
constexpr float kPrewarmStep = 0.1f;
constexpr float kFullTurn = 360;

// Gives every run of every system another sequence, and the same ones in each run of the game.
struct ParticleSeeds {
  uint64_t next = 0;
};

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// The values stand evenly spaced over the life. With {1, 1, 1, 0} and life 0.75 the place is 2.25,
// a quarter of the way from the third value to the fourth, giving 0.75. At life 1 the second index
// is held at the last value.
template <class T>
T OverLife(const std::vector<T>& values, float life, T unchanged) {
  if (values.empty()) return unchanged;
  const float place = life * (values.size() - 1);
  const size_t index = static_cast<size_t>(place);
  return Mix(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Bind(Fields& fields) {
  Renderer::Bind(fields);
  settings.Bind(fields);
  fields("autoplay", autoplay);
}

void ParticleSystem::Play() {
  emitting = true;
  clock = -settings.delay;
  // Forgetting the origin keeps the new run from drawing a trail from where the last one ended,
  // and lets prewarming happen again.
  last_origin.reset();
  // The run's number fills the upper half, so each run starts from another state.
  chance_state = ++PerWorld<ParticleSeeds>().next << 32;
}

float ParticleSystem::Duration() const {
  // A stream may still give birth at the very end of the round. With delay 0.5, duration 1, a rate
  // and lifetimes up to 2, the whole takes 3.5 seconds.
  float last_birth = settings.rate > 0 ? settings.duration : 0;
  for (const auto& burst : settings.bursts) last_birth = std::max(last_birth, burst.time);
  return settings.delay + std::max(settings.duration, last_birth + settings.lifetime.most);
}

void ParticleSystem::OnEnable() {
  if (autoplay) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnUpdate() {
  if (!IsPlaying()) return;
  // Not in Play, because an effect is usually put in its place only after it has been made.
  if (settings.prewarm && !last_origin) {
    for (float time = 0; time < settings.lifetime.most; time += kPrewarmStep) Advance(kPrewarmStep);
  }
  Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
  // The living move before any births, so a new particle is first drawn at age 0, at its starting
  // place.
  for (Particle& particle : particles) Move(particle, seconds);
  std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
  if (!emitting) return;

  const float round = std::max(settings.duration, kShortestRound);
  int births = CountBirths(clock, clock + seconds);
  // With a round of 1, a step from 0.9 to 1.2 first counts the rest of the old round, then, if
  // looping, what is due from 0 to 0.2 in the new one. Without looping the emitting ends here.
  for (clock += seconds; clock > round && emitting;) {
    clock -= round;
    emitting = settings.loop;
    if (emitting) births += CountBirths(0, clock);
  }
  // This turns negative if the limit was lowered below the present count, and then nothing is
  // born.
  births = std::min(births, settings.max_particles - ParticleCount());

  // Spread along the way the node came, so that a fast trail has no gaps.
  const Vec2 origin = node().WorldPosition();
  const Vec2 from = std::exchange(last_origin, origin).value_or(origin);
  // Counting from 1 puts the last one at the node: four births lie at 1/4, 2/4, 3/4 and 4/4 of the
  // way.
  for (int i = 1; i <= births; ++i) {
    particles.push_back(MakeParticle());
    particles.back().origin = Mix(from, origin, static_cast<float>(i) / births);
  }
}

// Those due from `from` up to, but not at, `to` in one round.
int ParticleSystem::CountBirths(float from, float to) const {
  const auto streamed_by = [&](float time) {
    const float within = std::max(std::min(time, settings.duration), 0.f);
    // Rounding the running total, not each step, loses no fractions. At a rate of 10, the step
    // from 0 to 0.05 gives one birth and the step from 0.05 to 0.1 none.
    return static_cast<int>(std::ceil(settings.rate * within));
  };
  // Leaving out the end means that a burst falling between two steps fires in one of them only.
  const auto due = [&](float time) { return from <= time && time < to; };
  int count = streamed_by(to) - streamed_by(from) + (due(0) ? settings.burst : 0);
  for (const auto& burst : settings.bursts) count += due(burst.time) ? burst.count : 0;
  return count;
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
  // Chance stays below 1, so the index stays in range. For a count of 0 it gives 0, the index Draw
  // uses when there is no list of sprites.
  const auto one_of = [this](size_t count) { return static_cast<size_t>(Chance() * count); };
  const auto around_zero = [this] { return Chance() - 0.5f; };
  Particle particle;
  particle.position = settings.box * Vec2{around_zero(), around_zero()};
  // The root spreads them evenly over the disc: a quarter of its area lies within half the radius,
  // and a chance of 0.25 gives just that half.
  const float from_center = settings.radius * std::sqrt(Chance());
  particle.position += Heading(Chance() * kFullTurn) * from_center;
  // A direction of 90 with a spread of 60 gives headings from 60 to 120.
  const Vec2 heading = Heading(settings.direction + settings.spread * around_zero());
  particle.velocity = heading * Pick(settings.speed);
  particle.lifetime = Pick(settings.lifetime);
  particle.size = Pick(settings.size);
  particle.rotation = Pick(settings.rotation);
  particle.spin = Pick(settings.spin);
  particle.tumble = Pick(settings.tumble);
  if (!settings.colors.empty()) particle.color = settings.colors[one_of(settings.colors.size())];
  particle.sprite = one_of(settings.sprites.size());
  return particle;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.velocity.y -= settings.gravity * seconds;
  // The exponential makes drag slow a particle equally over one long step or several short ones.
  particle.velocity *= std::exp(-settings.drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
}

// 0 up to 1, by the SplitMix64 generator.
float ParticleSystem::Chance() {
  uint64_t bits = chance_state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  // The top 24 bits fit a float exactly, so the result cannot round up to 1.
  return static_cast<float>(bits >> 40) / (1 << 24);
}

void ParticleSystem::Draw(DrawList& list) {
  // Sprite by sprite, so that each makes one batch.
  for (size_t index = 0; index < std::max<size_t>(settings.sprites.size(), 1); ++index) {
    const SpriteRef& sprite = settings.sprites.empty() ? settings.sprite : settings.sprites[index];
    for (const Particle& particle : particles) {
      if (particle.sprite == index) DrawParticle(list, particle, sprite);
    }
  }
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle,
                                  const SpriteRef& sprite) const {
  const float life = particle.lifetime > 0 ? Clamp01(particle.age / particle.lifetime) : 1;
  const float width = particle.size * OverLife(settings.size_over_life, life, 1.f);
  // The cosine narrows the height and then turns it over: at 90 degrees a second the particle is
  // edge-on after one second and upside down after two.
  const float height = width * (sprite ? sprite->size().y / sprite->size().x : 1) *
                       std::cos(glm::radians(particle.tumble * particle.age));
  const float path = glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
  const Vec2 right = Heading(particle.rotation + (settings.align ? path : 0));
  const Affine to_node{right * width, Vec2(-right.y, right.x) * height, particle.position};
  Affine to_world = node().WorldMatrix();
  // Only the place is that of its birth; the node's present turn and scale still apply.
  if (settings.world_space) to_world.origin = particle.origin;

  Paint paint = PaintWith(sprite);
  paint.color = color * particle.color * OverLife(settings.color_over_life, life, kWhite);
  paint.color.a *= OverLife(settings.alpha_over_life, life, 1.f);
  const Vec2 pivot = sprite ? sprite->pivot() : Vec2(0.5f);
  Mesh& mesh = list.Scratch();
  // A unit square with the pivot at its origin, which to_node then scales, turns and places.
  mesh.AddQuad({-pivot, 1.f - pivot});
  list.Add(mesh, to_world * to_node, paint);
}

}  // namespace Engine
