/*
 * Plays sounds and music by their keys and checks the host's record of what was played, stopped
 * and at which volume. The sounds come from a small table, and since each clip lasts one second,
 * the loop and reuse checks can count in whole seconds.
 */
#include "framework/audio/audio_helper.h"

#include "engine/audio/audio_source.h"
#include "framework/audio/my_audio_helper.h"
#include "support/content_test.h"

namespace Lumbrix {
namespace {

class AudioHelperTest : public ContentTest {
 protected:
  // Bytes that are no MP3 last one second.
  AudioHelperTest() {
    // The spaces around "moo", the mixed line ends and the row without a file are deliberate: the
    // keys must be found all the same.
    UseFiles({{"sounds.csv", "1, moo ,cow.mp3\r\n2,silent\n3,baa,sheep.mp3"},
              {"cow.mp3", "-"},
              {"sheep.mp3", "-"}});
  }
  const auto& Played() { return host.audio().played(); }
};

TEST_F(AudioHelperTest, PlaysAKeyOnceAFrameAndReusesIdleSources) {
  for (const char* key : {"moo", "moo", "silent", "unknown"}) MyAudioHelper::PlaySound(key);
  // The second "moo" falls in the same frame and is dropped, "silent" has no file, and "unknown"
  // is only noted as missing.
  EXPECT_EQ(Played().size(), 1);
  EXPECT_EQ(Missing(), std::set<std::string>{"sound:unknown"});
  Step();
  MyAudioHelper::PlaySound("moo");
  MyAudioHelper::PlaySound("baa");
  MyAudioHelper::StopSound("moo");
  ASSERT_EQ(Played().size(), 3);
  EXPECT_TRUE(Played()[0].stopped && Played()[1].stopped);
  EXPECT_FALSE(Played()[2].stopped);

  Step();
  MyAudioHelper::PlaySound("moo");
  // Three sounds overlapped and needed three sources. The fourth takes one that StopSound freed,
  // so no new child appears.
  EXPECT_EQ(AudioHelper::GetSound().node().ChildCount(), 3);
}

TEST_F(AudioHelperTest, ALoopStopsAfterItsCount) {
  const Ref<AudioSource> source = MyAudioHelper::PlayLoop("moo", 3);
  RunFor(2.9);
  EXPECT_TRUE(source->IsPlaying());
  // Three rounds of one second end at 3.0, between the checks at 2.9 and 3.1.
  RunFor(0.2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source, &AudioHelper::GetSound().GetSoundEffect());
}

TEST_F(AudioHelperTest, AStoppedLoopGivesItsSourceToTheNextSound) {
  const Ref<AudioSource> source = MyAudioHelper::PlayLoop("moo", 1);
  RunFor(0.5);
  MyAudioHelper::StopSound("moo");
  EXPECT_EQ(MyAudioHelper::PlayLoop("baa", -1), source);
  RunFor(1);
  // The "moo" loop would have ended half a second into "baa". Its end must not stop the sound that
  // took over the source.
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioHelperTest, MusicPausesAndFadesOutUnderItsSuccessor) {
  AudioHelper& music = AudioHelper::GetMusic();
  MyAudioHelper::PlayBackground("moo");
  const Ref<AudioSource> first = music.node().InChildren<AudioSource>();
  music.PauseBackground();
  EXPECT_FALSE(first->IsPlaying());
  music.ResumeBackground();
  RunFor(1.1);
  music.StopBackground();
  MyAudioHelper::PlayBackground("baa");
  EXPECT_TRUE(first->IsPlaying());
  RunFor(1.1);
  // The old music sounded on under the new one while it faded; now its source has been destroyed.
  EXPECT_FALSE(first);
  EXPECT_TRUE(music.node().InChildren<AudioSource>()->IsPlaying());
}

TEST_F(AudioHelperTest, MutingHoldsThroughAFadeInAndARestart) {
  MyAudioHelper::PlayBackground("baa");
  RunFor(0.3);
  EXPECT_GT(Played().back().volume, 0);
  // Muted in the middle of the fade-in, whose remaining steps must not raise the volume again.
  AudioHelper::GetMusic().SetMuteVolume(true);
  RunFor(1);
  EXPECT_EQ(Played().back().volume, 0);

  Restart();
  EXPECT_TRUE(AudioHelper::GetMusic().IsMuteVolume());
  EXPECT_FALSE(AudioHelper::GetSound().IsMuteVolume());
  // Muted is stored as 0. The fallback here is 1, so a 0 proves that the setting was written.
  EXPECT_EQ(host.preferences().GetInt("______setting_mute_music", 1), 0);
}

}  // namespace
}  // namespace Lumbrix
