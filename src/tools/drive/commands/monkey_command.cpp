// Random input, and what it leaves behind in memory.

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/scene_tree.h"
#include "engine/draw/scene_drawing.h"
#include "engine/draw/texture_cache.h"
#include "engine/routines/routine_runner.h"
#include "engine/tweens/tween_runner.h"
#include "tools/drive/command.h"
#include "tools/drive/mishaps.h"
#include "tools/drive/monkey.h"

namespace Drive {
namespace {

constexpr double kSecondsBetweenTripsHome = 4 * 60;
// Chances for each move: on average one mishap in 100 moves and one picture in 1000.
constexpr float kMishapsPerMove = 0.01f;
constexpr float kPicturesPerMove = 0.001f;

size_t CountNodes(const Node& node) {
  // The node itself counts, so a leaf gives 1 and the root's count covers the whole tree.
  size_t count = 1;
  for (const auto& child : node.ChildList()) count += CountNodes(*child);
  return count;
}

void PrintCensus(Driver&, Arguments&) {
  size_t all_pages = 0;
  size_t resident_pages = 0;
  // The first two numbers of statm are the total and the resident size in pages, hence the page
  // size below. With pages of 4096 bytes, 2560 pages are 10240 kB.
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  // Large blocks are mapped outside the heap and counted apart in hblkhd, so both numbers are
  // added.
  const auto heap = mallinfo2();
  fmt::print("census: nodes {} tweens {} routines {} heap_kb {} resident_kb {} textures_kb {}\n",
             CountNodes(RootNode()), PerWorld<TweenRunner>().Count(),
             PerWorld<RoutineRunner>().Count(), (heap.uordblks + heap.hblkhd) / 1024,
             resident_pages * sysconf(_SC_PAGESIZE) / 1024,
             PerWorld<TextureCache>().Bytes() / 1024);
}
DRIVE_COMMAND(PrintCensus, "census", ": prints the numbers of nodes, tweens, routines and bytes");

void Play(Driver& driver, Monkey& monkey, double seconds, bool rough, bool drawn) {
  // One draw from the host's generator seeds this one, so the rolls below take nothing more from
  // the host. They share one stream, though: with drawn on, each move uses up another number and
  // the mishaps fall differently.
  Platform::Random random(driver.host().random().Bits());
  for (double since_home = 0; seconds > 0;) {
    if (rough && random.Value() < kMishapsPerMove) CauseMishap(driver, random, monkey.may_quit);
    if (drawn && random.Value() < kPicturesPerMove) Screenshot();
    // Read after the mishap and the picture, so the time they take is not charged to the run.
    const double before = Time::UnscaledNow();
    if (since_home < kSecondsBetweenTripsHome) {
      monkey.Move();
    } else {
      monkey.GoHome();
      // The trip's own time is added again below, which brings the count back to about zero: after
      // a trip of 12 seconds, -12 + 12. The trip still uses up part of the run's seconds.
      since_home = -(Time::UnscaledNow() - before);
    }
    // A restart sets the time back.
    const double passed = std::max(0.0, Time::UnscaledNow() - before);
    since_home += passed;
    seconds -= passed;
  }
  // This last trip is outside the time asked for, and it is what makes the run end on the hub.
  monkey.GoHome();
}

void RunMonkey(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.Number();
  const bool rough = arguments.Take("rough");
  driver.host().audio().StopRecording();
  Monkey monkey(driver);
  monkey.may_quit = arguments.Take("restarts");
  Play(driver, monkey, seconds, rough, arguments.Take("drawn"));
  // Reached only when Play returns; a run that fails leaves by exception and prints neither the
  // visits nor the long spells.
  for (const auto& [screen, moves] : monkey.Visits()) {
    if (!screen.empty()) fmt::print("screen: {} {}\n", screen, moves);
  }
  for (const std::string& spell : monkey.Spells().LongOnes()) fmt::print("long-spell: {}\n", spell);
}
DRIVE_COMMAND(RunMonkey, "monkey",
              "SECONDS [rough] [restarts] [drawn]: seeded random input that ends on the hub; "
              "fails when nothing takes it for 30 s or the hub is out of reach");

}  // namespace
}  // namespace Drive
