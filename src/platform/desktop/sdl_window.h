#pragma once

#include <chrono>
#include <functional>

#include "platform/desktop/sdl_input.h"
#include "platform/minimised_state.h"
#include "platform/options.h"
#include "platform/pixels.h"
#include "platform/window.h"

struct SDL_Window;
struct SDL_WindowEvent;
struct SDL_AudioDeviceEvent;

namespace Platform {

// A resizable window on the desktop, which F11 switches to full screen and back. A request to end
// the process (Ctrl+C, logging out) arrives as its closing.
class SdlWindow final : public Window {
 public:
  // Throws when there is no display.
  SdlWindow(const std::string& title, const Options& options);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() override;

  PixelSize Size() const override;
  std::vector<InputEvent> PollEvents() override;
  bool IsMinimised() const override { return minimised.IsMinimised(); }
  void Minimise() override;
  void SetTextInput(bool enabled) override;
  void WaitForNextFrame() override;
  void Hide() override;

  void SetIcon(Pixels icon);
  // Hears of audio devices that come and go, which arrive with the window's events.
  std::function<void(const SDL_AudioDeviceEvent&)> on_audio_device;
  SDL_Window* handle() const { return window; }

 private:
  std::optional<InputEvent> Translate(const SDL_WindowEvent& event);
  void ToggleFullScreen();
  float Density() const;

  SDL_Window* window = nullptr;
  SdlInput input;
  MinimisedState minimised;
  std::chrono::steady_clock::time_point frame_due;
};

}  // namespace Platform
