/*
 * Queues pushed events and hands them out in one batch at the next poll, with no real window
 * behind it. Minimising, restoring and resizing go through that same queue. Waiting for a frame
 * returns at once and advances the clock it was given, which must outlive the window.
 */
#pragma once

#include <utility>

#include "platform/headless/simulated_clock.h"
#include "platform/minimised_state.h"
#include "platform/window.h"

namespace Platform {

// A window that nobody sees. Its input is whatever was pushed, and waiting for a frame only moves
// the simulated clock on.
class HeadlessWindow final : public Window {
 public:
  static constexpr PixelSize kDefaultSize{1920, 1080};
  static constexpr double kFrameSeconds = 1.0 / 60;

  HeadlessWindow(SimulatedClock& clock, PixelSize size) : clock(clock), size(size) {}

  PixelSize Size() const override { return size; }
  // The exchange empties the queue, so no event is handed out twice. `minimised` is fed only here,
  // so IsMinimised() cannot change between Minimise() and the next poll.
  std::vector<InputEvent> PollEvents() override {
    return minimised.Follow(std::exchange(events, {}));
  }
  bool IsMinimised() const override { return minimised.IsMinimised(); }
  void Minimise() override { Push({InputEvent::Type::kMinimised}); }
  void SetTextInput(bool enabled) override { text_input = enabled; }
  void WaitForNextFrame() override { clock.Advance(kFrameSeconds); }

  void Push(InputEvent event) { events.push_back(std::move(event)); }
  void Restore() { Push({InputEvent::Type::kRestored}); }
  // Size() gives the new size at once, before the event is polled.
  void Resize(PixelSize new_size) {
    size = new_size;
    Push({InputEvent::Type::kResized});
  }
  bool TakesTextInput() const { return text_input; }

 private:
  SimulatedClock& clock;
  PixelSize size;
  std::vector<InputEvent> events;
  MinimisedState minimised;
  bool text_input = false;
};

}  // namespace Platform
