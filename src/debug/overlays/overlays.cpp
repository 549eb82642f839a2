// Small aids for testers, which act wherever a template places them.

#include <fmt/format.h>

#include "debug/overlays/moving_average.h"
#include "engine/ui/text.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/helpers/my_system_helper.h"

namespace Quindle {
namespace {

std::string FrameRate(float seconds) {
  // The game's time stands still at a time scale of 0.
  return fmt::format("{:.1f} ({:.1f}ms)", seconds > 0 ? 1 / seconds : 0, seconds * 1000);
}

}  // namespace

// A label that shows the frame rate in real time and in game time.
class UIForceRenderRate final : public Text {
 public:
  void Bind(Fields& fields) override {
    Text::Bind(fields);
    fields("rate", rate);
  }

 private:
  void OnUpdate() override {
    const double realtime = Time::RealNow();
    const double time = Time::Now();
    if (time > 0 && last_realtime > 0) {
      const float real = realtime_deltas.GetAverage(realtime - last_realtime, rate);
      const float game = time_deltas.GetAverage(time - last_time, rate);
      if (real >= 0 && game >= 0) {
        SetText("Render FPS: " + FrameRate(real) + "\nGame FPS: " + FrameRate(game));
      }
    }
    last_realtime = realtime;
    last_time = time;
  }

  int rate = 50;  // how many frames are averaged
  double last_realtime = 0;
  double last_time = 0;
  MovingAverage realtime_deltas;
  MovingAverage time_deltas;
};

REGISTER_COMPONENT(UIForceRenderRate);

// Shows the game clock, with whatever the cheats have added to it.
class SystemTimeUI final : public Component {
 public:
  void Bind(Fields& fields) override { fields("system_time_ui", system_time_ui); }

 private:
  void OnUpdate() override {
    const DateTime now = MySystemHelper::Now();
    UIExtensions::SetContent(system_time_ui,
                             fmt::format("{}-{}-{} {}:{}:{}", now.Year(), now.Month(), now.Day(),
                                         now.Hour(), now.Minute(), now.Second()));
  }

  Ref<Text> system_time_ui;
};

REGISTER_COMPONENT(SystemTimeUI);

// Marks a node that players are not to see.
class DebugVisableUI final : public Component {
 private:
  void OnCreated() override { node().SetActive(false); }
};

REGISTER_COMPONENT(DebugVisableUI);

}  // namespace Quindle
