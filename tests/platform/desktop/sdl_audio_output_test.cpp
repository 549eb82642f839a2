// What leaves the mixer, written to a file by SDL's disk driver in real time.

#include <cmath>
#include <cstring>
#include <iostream>
#include <thread>

#include <fmt/format.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/bundle.h"
#include "platform/common/files.h"
#include "platform/common/temporary_folder.h"
#include "platform/desktop/sdl_audio.h"
#include "tools/pack/render.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

constexpr double kFullScale = 32767;

double Decibels(double sample) { return 20 * std::log10(std::max(sample, 1.0) / kFullScale); }

// Left and right, interleaved.
std::vector<int16_t> Samples(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file).value_or("");
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  return samples;
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (const int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
  return peak;
}

// Cycles a second of the left channel, counted by its zero crossings.
double Frequency(const std::vector<int16_t>& stereo) {
  int crossings = 0;
  for (size_t index = 2; index < stereo.size(); index += 2) {
    crossings += (stereo[index] < 0) != (stereo[index - 2] < 0);
  }
  return crossings / 2.0 / (static_cast<double>(stereo.size()) / 2 / SdlAudio::kSampleRate);
}

// What a headset pulled out leaves: the device is gone, under the mixer's feet.
void PullOutTheDevice() {
  for (SDL_AudioDeviceID device = 2; device < 32; ++device) {
    if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) SDL_CloseAudioDevice(device);
  }
}

class SdlAudioOutputTest : public testing::Test {
 protected:
  SdlAudioOutputTest() {
    setenv("SDL_AUDIODRIVER", "disk", /*overwrite=*/1);
    WriteTo("first.raw");
    audio = SdlAudio::Open();
  }

  void WriteTo(const std::string& name) {
    setenv("SDL_DISKAUDIOFILE", (folder.path() / name).c_str(), /*overwrite=*/1);
  }
  std::vector<int16_t> Written(const std::string& name) {
    audio.reset();  // which writes out the last buffer
    return Samples(folder.path() / name);
  }

  // A shipped sound, as it is packed.
  std::shared_ptr<Sound> Packed(const std::string& bundle, const std::string& path) {
    const auto packed = Engine::Bundle::Open(ShippedFolder() / "Vantry-GooglePlay" / bundle);
    return audio->Load(path, packed->Read(packed->Find(path).value()));
  }

  TemporaryFolder folder;
  std::unique_ptr<SdlAudio> audio;
};

// The loudest moment the game makes: the twelfth card of a streak, every card with coins, over the
// loudest chapter's music.
TEST_F(SdlAudioOutputTest, ALongStreakOverMusicNeverReachesFullScale) {
  constexpr int kCoinsACard = 5;
  constexpr auto kFrame = 16ms;
  ASSERT_TRUE(audio);
  const auto music = Packed("chapter_7_details.assetbundle", "game_background.mp3");
  const auto sound = [&](const std::string& key) {
    return Packed("local.assetbundle", "sounds/" + key + ".mp3");
  };
  std::vector<std::unique_ptr<Voice>> voices;
  voices.push_back(audio->Play(music, 1, /*loop=*/true));
  std::this_thread::sleep_for(500ms);
  for (int card = 1; card <= 12; ++card) {
    for (const std::string key :
         {"flip_poker", "streak_input_hand_card", "game_coin_card", "chips_fly_reach"}) {
      voices.push_back(audio->Play(sound(key), 1, false));
    }
    voices.push_back(audio->Play(sound(fmt::format("poker_clear_{}", card)), 1, false));
    if (card % 4 == 0) {
      voices.push_back(audio->Play(sound(fmt::format("get_streak_{}", card / 4)), 1, false));
    }
    // The card's coins arrive at the counter one a frame.
    for (int coin = 0; coin < kCoinsACard; ++coin) {
      voices.push_back(audio->Play(sound("booster_coins_reward"), 1, false));
      std::this_thread::sleep_for(kFrame);
    }
    std::this_thread::sleep_for(250ms - kCoinsACard * kFrame);
  }
  std::this_thread::sleep_for(1s);
  voices.clear();

  const int peak = Peak(Written("first.raw"));
  EXPECT_LT(peak, kFullScale) << Decibels(peak) << " dBFS";
  std::cout << "peak of the mix: " << Decibels(peak) << " dBFS\n";
}

// However many voices play: here each chime of the game three times over, at once.
TEST_F(SdlAudioOutputTest, AnyNumberOfVoicesStaysBelowFullScale) {
  ASSERT_TRUE(audio);
  std::vector<std::unique_ptr<Voice>> voices;
  voices.push_back(
      audio->Play(Packed("chapter_7_details.assetbundle", "game_background.mp3"), 1, true));
  std::this_thread::sleep_for(300ms);
  for (int round = 0; round < 3; ++round) {
    for (const std::string key :
         {"get_streak_1", "get_streak_2", "get_streak_3", "jackpot", "slots_win", "chapter_reward",
          "harvst_booster", "game_coin_card"}) {
      voices.push_back(
          audio->Play(Packed("local.assetbundle", "sounds/" + key + ".mp3"), 1, false));
    }
  }
  std::this_thread::sleep_for(1500ms);
  voices.clear();

  const int peak = Peak(Written("first.raw"));
  EXPECT_LT(peak, kFullScale) << Decibels(peak) << " dBFS";
  std::cout << "peak of the mix: " << Decibels(peak) << " dBFS\n";
}

// What a cut leaves against what the sound did just before: a cut leaves the wave where it was,
// a ramp brings it down first.
void ExpectNoClickAtTheEnd(const std::vector<int16_t>& samples) {
  const auto cut = std::ranges::find_if(samples.rbegin(), samples.rend(),
                                        [](int16_t sample) { return sample != 0; });
  ASSERT_NE(cut, samples.rend());
  const size_t end = samples.size() - (cut - samples.rbegin());  // after the last sound
  constexpr size_t kLastFrames = 2 * 3;
  constexpr size_t kBefore = 2 * 882;  // 20 ms
  ASSERT_GT(end, kBefore);
  const int before = Peak({samples.begin() + end - kBefore, samples.begin() + end});
  const int step = Peak({samples.begin() + end - kLastFrames, samples.begin() + end});
  std::cout << "before its end: " << Decibels(before)
            << " dBFS, the step into silence: " << Decibels(step) << " dBFS\n";
  EXPECT_LT(step, before / 20) << Decibels(step) << " dBFS";
}

TEST_F(SdlAudioOutputTest, ASoundThatIsCutOffEndsWithoutAClick) {
  ASSERT_TRUE(audio);
  auto voice = audio->Play(audio->Load("tone", Pack::Render({"tone.sox", "synth 3 sine 300"})), 1,
                           /*loop=*/false);
  std::this_thread::sleep_for(500ms);
  voice.reset();
  std::this_thread::sleep_for(400ms);  // for the mixer to pass the ramp, however busy the machine
  ExpectNoClickAtTheEnd(Written("first.raw"));
}

TEST_F(SdlAudioOutputTest, MusicThatIsCutOffEndsWithoutAClick) {
  ASSERT_TRUE(audio);
  const auto music = Packed("chapter_1_details.assetbundle", "game_background.mp3");
  // As the game starts music: from silence, over a second, a step each frame.
  auto voice = audio->Play(music, 0, /*loop=*/true);
  for (int frame = 1; frame <= 60; ++frame) {
    voice->SetVolume(frame / 60.f);
    std::this_thread::sleep_for(16ms);
  }
  std::this_thread::sleep_for(1s);
  voice.reset();
  std::this_thread::sleep_for(400ms);  // for the mixer to pass the ramp, however busy the machine

  ExpectNoClickAtTheEnd(Written("first.raw"));
}

TEST_F(SdlAudioOutputTest, ANewDeviceGoesOnWithTheMusicWhereItWasAndAtItsVolumes) {
  ASSERT_TRUE(audio);
  // A rising tone, which tells by its pitch how far it has played.
  const auto rising =
      audio->Load("rising", Pack::Render({"rising.sox", "synth 9.5 sine 200:2000"}));
  const auto beep = audio->Load("beep", Pack::Render({"beep.sox", "synth 0.1 sine 440"}));
  auto music = audio->Play(rising, 0.5f, /*loop=*/false);
  auto muted_loop = audio->Play(beep, 0, /*loop=*/true);
  auto once = audio->Play(beep, 1, /*loop=*/false);
  std::this_thread::sleep_for(1s);

  PullOutTheDevice();
  WriteTo("second.raw");
  audio->OnDeviceEvent({.type = SDL_AUDIODEVICEREMOVED, .which = 2, .iscapture = 0});
  EXPECT_TRUE(audio->HasDevice());
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(music->IsFinished());
  EXPECT_FALSE(muted_loop->IsFinished());
  EXPECT_TRUE(once->IsFinished());
  std::vector<std::unique_ptr<Voice>> voices;
  voices.push_back(std::move(music));
  voices.push_back(std::move(muted_loop));
  voices.push_back(std::move(once));
  voices.clear();
  constexpr size_t kTwentiethOfASecond = 2 * 2205;
  const std::vector<int16_t> first = Samples(folder.path() / "first.raw");
  const std::vector<int16_t> second = Written("second.raw");
  ASSERT_GT(first.size(), 2 * kTwentiethOfASecond);
  ASSERT_GT(second.size(), 2 * kTwentiethOfASecond);
  const std::vector<int16_t> last(first.end() - kTwentiethOfASecond, first.end());
  const std::vector<int16_t> next(second.begin() + kTwentiethOfASecond / 2,
                                  second.begin() + 3 * kTwentiethOfASecond / 2);
  std::cout << "before: " << Frequency(last) << " Hz at " << Decibels(Peak(last))
            << " dBFS, after: " << Frequency(next) << " Hz at " << Decibels(Peak(next))
            << " dBFS\n";
  EXPECT_NEAR(Frequency(next), Frequency(last), Frequency(last) * 0.1);
  EXPECT_NEAR(Decibels(Peak(next)), Decibels(Peak(last)), 1);
}

}  // namespace
}  // namespace Platform
