/*
 * Emits particles with known settings and checks how many there are after a given time, where they
 * are drawn, and that the host's random source is left untouched.
 */
#include "engine/particles/particle_system.h"

#include "support/draw_test.h"

namespace Engine {
namespace {

class ParticleTest : public DrawTest {
 protected:
  static Ref<ParticleSystem> Emit(ParticleSettings settings) {
    const auto system = Node::Create("effect")->Add<ParticleSystem>();
    system->settings = std::move(settings);
    system->Play();
    return system;
  }
};

TEST_F(ParticleTest, EmitsBurstsAndStreamsOnTimeWhateverTheFrameRate) {
  for (const float time_scale : {1.f, 30.f}) {
    Time::SetScale(time_scale);
    const auto once =
        Emit({.delay = 0.5f, .rate = 10, .burst = 5, .bursts = {{0.7f, 3}}, .lifetime = {9, 9}});
    const auto looping = Emit({.duration = 0.7f, .loop = true, .burst = 2, .lifetime = {9, 9}});
    // The first has its burst of 5, 3 more at 0.7 s and a second's stream of 10. The other bursts
    // at 0, 0.7, 1.4, 2.1 and 2.8 s, 2 each time.
    RunFor(3 / time_scale);
    EXPECT_EQ(once->ParticleCount(), 18);
    EXPECT_EQ(looping->ParticleCount(), 10);

    RunFor((once->Duration() - 2.4) / time_scale);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
  }
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehind) {
  for (const bool world_space : {false, true}) {
    const auto system =
        Emit({.burst = 1, .world_space = world_space, .speed = {6, 6}, .spread = 0});
    Step(11);
    // The particle is already out, and only one in the node's own space moves along.
    system->node().SetLocalPosition({3, 0});
    Shoot();
    EXPECT_EQ(At(world_space ? 0 : 3, 1), kBright);
    system->node().Destroy();
  }
}

TEST_F(ParticleTest, LeavesTheGamesRandomSourceAlone) {
  // A fresh host gives the same first number only if the particles took none.
  Platform::HeadlessHost undisturbed;
  Emit({.burst = 50});
  Step(5);
  EXPECT_EQ(host.random().Value(), undisturbed.random().Value());
}

}  // namespace
}  // namespace Engine
