/*
 * Hands SDL events built in memory to SdlInput and checks the positions and pointer numbers it
 * gives back, with no window open.
 */
#include "platform/desktop/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Platform {
namespace {

constexpr PixelSize kSize{2000, 1000};
constexpr float kDensity = 2;

TEST(SdlInputTest, TheMouseIsReportedInPixelsOnADenseScreen) {
  const SDL_Event click{
      .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 40}};
  const InputEvent event = SdlInput().Translate(click, kSize, kDensity).value();
  EXPECT_EQ(std::pair(event.x, event.y), std::pair(60.f, 80.f));
}

TEST(SdlInputTest, AFingerKeepsItsNumberWhileItIsDown) {
  SdlInput input;
  // Captures the one input by reference, because a finger's number depends on the events before
  // it.
  const auto pointer = [&](Uint32 type, SDL_FingerID finger) {
    const SDL_Event touch{.tfinger = {.type = type, .fingerId = finger}};
    return input.Translate(touch, kSize, kDensity).value().pointer;
  };
  EXPECT_EQ(pointer(SDL_FINGERDOWN, 70), 0);
  EXPECT_EQ(pointer(SDL_FINGERDOWN, 31), 1);
  EXPECT_EQ(pointer(SDL_FINGERUP, 70), 0);
  EXPECT_EQ(pointer(SDL_FINGERMOTION, 31), 1);
  // Finger 70 has lifted and freed 0, so 99 takes it, while 31 still holds 1.
  EXPECT_EQ(pointer(SDL_FINGERDOWN, 99), 0);
}

}  // namespace
}  // namespace Platform
