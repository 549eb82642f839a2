/*
 * Measures how long frames take, and switches the driver's own drawing of frames on or off.
 * Beginning a profile adds a component to a new node; at each update it draws a frame and stores
 * two durations, one for that drawing and one for the time since the drawing before. Ending a
 * profile finds the component by its node's name, prints its figures and destroys the node. That
 * node is all the two commands share, so the beginning must come first.
 */
#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>

#include <fmt/format.h>

#include "engine/core/scene_tree.h"
#include "tools/drive/command.h"
#include "tools/drive/frame_drawing.h"

namespace Drive {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsBetween(Stopwatch::time_point from, Stopwatch::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Takes a copy to sort, so the caller's samples keep their order. They must not be empty, or
// size() - 1 wraps round. The index rounds down: 200 samples at 99 percent give 199 * 99 / 100 =
// 197.
double Percentile(std::vector<double> samples, int percent) {
  std::sort(samples.begin(), samples.end());
  return samples[(samples.size() - 1) * percent / 100];
}

// Draws every frame for as long as it exists, and times that apart from all that happens between
// two drawings: the rest of the frame, and the driver's own work.
class FrameProfile final : public Component {
 public:
  void Print(const std::string& title) const {
    // Vouches for drawing_ms too, since an update adds one sample to both lists.
    if (running_ms.empty()) throw Failure("no frame has run");
    // The sum of both parts gives the mean rate in the last column: 100 frames in 2000 ms are 50 a
    // second.
    const double total_ms = std::reduce(running_ms.begin(), running_ms.end()) +
                            std::reduce(drawing_ms.begin(), drawing_ms.end());
    fmt::print("| {} | {} | {:.2f} | {:.2f} | {:.1f} | {:.1f} | {:.0f} |\n", title,
               running_ms.size(), Percentile(running_ms, 50), Percentile(running_ms, 99),
               Percentile(drawing_ms, 50), Percentile(drawing_ms, 99),
               1000 * running_ms.size() / total_ms);
  }

 private:
  void OnStart() override {
    drawing.emplace();
    // Read last, so that setting up the drawing does not count towards the first sample.
    last_drawn = Stopwatch::now();
  }

  void OnUpdate() override {
    const auto start = Stopwatch::now();
    running_ms.push_back(MillisecondsBetween(last_drawn, start));
    drawing->Draw();
    // One reading ends this drawing and starts the next interval, so no time falls between the two
    // lists.
    last_drawn = Stopwatch::now();
    drawing_ms.push_back(MillisecondsBetween(start, last_drawn));
  }

  std::optional<FrameDrawing> drawing;
  Stopwatch::time_point last_drawn;
  std::vector<double> running_ms, drawing_ms;
};

void ProfileBegin(Driver&, Arguments&) { Node::Create("profile")->Add<FrameProfile>(); }
DRIVE_COMMAND(ProfileBegin, "profile-begin", ": draws and times every frame from here on");

void ProfileEnd(Driver&, Arguments& arguments) {
  const auto profile = RootNode().TryFind<FrameProfile>("profile");
  if (!profile) throw Failure("no profile has begun");
  // Throws when no frame has run, and the profile then stays in place and goes on measuring.
  profile->Print(arguments.Word());
  profile->node().Destroy();
}
DRIVE_COMMAND(ProfileEnd, "profile-end", "TITLE: prints a table row of those times");

void Draw(Driver& driver, Arguments& arguments) {
  if (arguments.Take("on")) return driver.DrawEveryFrame(true);
  if (arguments.Take("off")) return driver.DrawEveryFrame(false);
  throw Failure("draw on or draw off?");
}
DRIVE_COMMAND(Draw, "draw", "on | off: draws every frame from now on, as a window would, or not");

}  // namespace
}  // namespace Drive
