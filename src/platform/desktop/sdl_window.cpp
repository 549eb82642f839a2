/*
 * Owns the SDL window and SDL's video side, from the hints set before start-up to the shutdown in
 * the destructor. Each turn of the main loop takes its input from PollEvents(), which sends audio
 * device events to a callback, handles F11 itself, and passes the rest through the two
 * translators. WaitForNextFrame() then paces the loop at 60 frames a second, or lets it doze while
 * minimised.
 */
#include "platform/desktop/sdl_window.h"

#include <stdexcept>
#include <thread>

#include <SDL.h>

namespace Platform {
namespace {

using Type = InputEvent::Type;

constexpr std::chrono::nanoseconds kFrameTime(1'000'000'000 / 60);
// A signal to quit does not always end a wait for events.
constexpr int kMinimisedWaitMilliseconds = 500;
constexpr PixelSize kFullSize{1920, 1080};
constexpr PixelSize kSmallestSize{480, 270};
constexpr float kShareOfDesktop = 0.85f;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL would settle for a driver that shows nothing.
void ChooseVideoDriver(bool headless) {
  if (headless) {
    // The override priority wins even over an SDL_VIDEODRIVER in the environment, which the plain
    // hints below give way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (IsSet("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
}

PixelSize SizeThatFitsDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFullSize;
  // The smaller ratio keeps the shape and fits both ways: a usable area of 1920 by 1080 gives 1632
  // by 918, and one of 1280 by 1024 is bound by its width.
  const float scale = kShareOfDesktop * std::min(static_cast<float>(desktop.w) / kFullSize.width,
                                                 static_cast<float>(desktop.h) / kFullSize.height);
  return {static_cast<int>(kFullSize.width * scale), static_cast<int>(kFullSize.height * scale)};
}

[[noreturn]] void FailToOpen(const std::string& what) {
  // The error text is taken before SDL_Quit(), which clears it. The shutdown is done here because
  // a constructor that throws gets no destructor call.
  const std::string message = what + " (" + SDL_GetError() + ")";
  SDL_Quit();
  throw std::runtime_error(message);
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, const Options& options) {
  // The driver is chosen when video starts, so this has to come before SDL_InitSubSystem().
  ChooseVideoDriver(options.headless);
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  // Otherwise SDL would also report each touch as a mouse event, and one tap would arrive as two
  // presses.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front counts as a click in it too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen("there is no display to open a window on");

  const PixelSize size =
      options.size.value_or(options.headless ? kFullSize : SizeThatFitsDesktop());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const auto create = [&](Uint32 more_flags) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            size.width, size.height, flags | more_flags);
  };
  // Asking for OpenGL now saves the renderer from closing the window and opening another.
  if (!options.headless) window = create(SDL_WINDOW_OPENGL);
  // Without OpenGL a plain window will do; this is also the path when headless.
  if (!window) window = create(0);
  if (!window) FailToOpen("cannot open a window");
  // The minimum never exceeds the size asked for: a window of 400 by 300 gets a minimum of 400 by
  // 270.
  SDL_SetWindowMinimumSize(window, std::min(size.width, kSmallestSize.width),
                           std::min(size.height, kSmallestSize.height));
  // SDL can start with text input on; here it stays off until SetTextInput(true).
  SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window);
  // This shuts down all of SDL, not just video, so whatever else uses it must be gone by now.
  SDL_Quit();
}

void SdlWindow::Hide() { SDL_HideWindow(window); }

PixelSize SdlWindow::Size() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
  return size;
}

float SdlWindow::Density() const {
  int width = 0;
  SDL_GetWindowSize(window, &width, nullptr);
  // A window 800 units wide with 1600 pixels gives 2. The lower bound of 1 avoids dividing by
  // zero.
  return static_cast<float>(Size().width) / static_cast<float>(std::max(width, 1));
}

std::vector<InputEvent> SdlWindow::PollEvents() {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_AUDIODEVICEADDED || event.type == SDL_AUDIODEVICEREMOVED) {
      if (on_audio_device) on_audio_device(event.adevice);
      continue;
    }
    // Repeats are skipped, or holding the key would flip the mode back and forth.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
      ToggleFullScreen();
    }
    std::optional<InputEvent> translated = event.type == SDL_WINDOWEVENT
                                               ? Translate(event.window)
                                               : input.Translate(event, Size(), Density());
    if (translated) events.push_back(std::move(*translated));
  }
  return minimised.Follow(std::move(events));
}

std::optional<InputEvent> SdlWindow::Translate(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return InputEvent{Type::kFocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return InputEvent{Type::kFocusLost};
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return InputEvent{Type::kResized};
    case SDL_WINDOWEVENT_MINIMIZED:
      return InputEvent{Type::kMinimised};
    case SDL_WINDOWEVENT_EXPOSED:
      return InputEvent{Type::kExposed};
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return InputEvent{Type::kRestored};
    default:
      return std::nullopt;
  }
}

void SdlWindow::ToggleFullScreen() {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test holds for either kind of full
  // screen.
  const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SetIcon(Pixels icon) {
  // The surface borrows the icon's pixels, which must stay alive until it is freed; SDL keeps its
  // own copy for the window.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.data.data(), icon.width, icon.height, 0,
                                         icon.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void SdlWindow::Minimise() { SDL_MinimizeWindow(window); }

void SdlWindow::SetTextInput(bool enabled) { enabled ? SDL_StartTextInput() : SDL_StopTextInput(); }

void SdlWindow::WaitForNextFrame() {
  if (minimised.IsMinimised()) {
    // With a null event, SDL leaves what woke it in the queue for PollEvents() to find.
    SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
    return;
  }
  // A late frame is not made up for by hurrying the next ones.
  frame_due = std::max(frame_due + kFrameTime, std::chrono::steady_clock::now());
  // If the last frame was due at 100 ms and it is now 105, this sleeps until about 116.7. If it is
  // already 130, it returns at once and the next frame is due at about 146.7.
  std::this_thread::sleep_until(frame_due);
}

}  // namespace Platform
