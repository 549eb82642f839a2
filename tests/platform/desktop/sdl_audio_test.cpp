#include "platform/desktop/sdl_audio.h"

#include <thread>

#include <gtest/gtest.h>

#include "tools/pack/render.h"

namespace Platform {
namespace {

TEST(SdlAudioTest, VoicesPlayApartFromOneAnotherUntilTheirEnd) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  const std::unique_ptr<AudioOutput> audio = SdlAudio::Open();
  ASSERT_TRUE(audio);
  const auto beep = audio->Load("beep", Pack::Render({"beep.sox", "synth 0.1 sine 440"}));

  // More than the mixer has channels to begin with.
  std::vector<std::unique_ptr<Voice>> loops(20);
  for (auto& voice : loops) voice = audio->Play(beep, 1, /*loop=*/true);
  // Only the first of these is streamed.
  const auto tune = audio->Load("tune", Pack::Render({"tune.sox", "synth 9 sine 440"}));
  for (int i = 0; i < 2; ++i) loops.push_back(audio->Play(tune, 1, /*loop=*/true));
  loops.pop_back();
  loops.erase(loops.begin());
  const auto once = audio->Play(beep, 1, /*loop=*/false);
  while (!once->IsFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (const auto& voice : loops) EXPECT_FALSE(voice->IsFinished());

  EXPECT_TRUE(audio->Play(audio->Load("junk", "not a sound"), 1, /*loop=*/true)->IsFinished());
}

}  // namespace
}  // namespace Platform
