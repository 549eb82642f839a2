/*
 * Gives a cow node a one-second sound and checks how long its source counts as playing, and what
 * volume, pause and stop reach the host's latest sound.
 */
#include "engine/audio/audio_source.h"

#include "support/engine_test.h"
#include "support/zip_bytes.h"

namespace Engine {
namespace {

// On the headless host, bytes that are no sound last one second.
class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() {
    PerWorld<Assets>().Load(Bundle::FromBytes("sounds", ZipBytes({{"sounds/moo.mp3", "moo"}})));
    // Member initialisers run before this body, so the source already exists.
    source->SetClip(PerWorld<Assets>().Get<AudioClip>("moo"));
  }

  const auto& LastPlayed() { return host.audio().played().back(); }

  Ref<AudioSource> source = Node::Create("cow")->Add<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthNotCountingPausesOrTheBackground) {
  source->Play();
  RunFor(0.6);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  RunFor(2);
  source->Resume();
  host.window().Minimise();
  RunFor(2);
  EXPECT_TRUE(LastPlayed().paused);
  host.window().Restore();
  // Only 0.6 s have counted so far. This makes 0.9 s, and the 0.2 s below pass the clip's end at 1
  // s.
  RunFor(0.3);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopsAndFadesUntilItsNodeGoes) {
  source->SetLoop(true);
  source->SetVolume(1.1f);
  source->Play();
  EXPECT_EQ(LastPlayed().name, "moo");
  // The 1.1 asked for is held to full volume.
  EXPECT_EQ(LastPlayed().volume, 1);
  source->FadeTo(0.25f, 1);
  RunFor(3);
  EXPECT_FLOAT_EQ(LastPlayed().volume, 0.25f);
  EXPECT_TRUE(source->IsPlaying());
  source->node().Destroy();
  EXPECT_TRUE(LastPlayed().stopped);
}

}  // namespace
}  // namespace Engine
