/*
 * Works the game frame by frame for a script. RunScript hands each line to Execute, which runs a
 * registered command, and input and waits come down to StepBy, which advances the clock, runs one
 * frame, draws if asked and checks for errors. Errors gather in a list through a log handler that
 * NewWorld attaches to each world, and misses stay with the world until FailOnMisses compares them
 * with the allowed patterns. NewWorld or StartGame must run before anything that steps, since the
 * constructor makes no frame loop.
 */
#include "tools/drive/driver.h"

#include <fnmatch.h>

#include <thread>

#include "backend/server.h"
#include "engine/core/misses.h"
#include "engine/core/scene_tree.h"
#include "engine/core/view.h"
#include "engine/ui/text_fit.h"
#include "flow/launch.h"
#include "tools/drive/board_looks.h"
#include "tools/drive/command.h"
#include "tools/drive/language_check.h"
#include "tools/drive/said_lessons.h"

namespace Drive {
namespace {

using enum Platform::InputEvent::Type;

// A drag takes 22 frames in all: one to press, 20 to move and one to release.
constexpr int kDragFrames = 20;
constexpr int kFramesBetweenTextChecks = 10;

void LookAtScreen() {
  RecordUnfitTexts(RootNode());
  RecordHiddenSubjects();
  RecordHiddenFromSight();
  RecordCardsOverTheGuide();
  RecordCardsLeftAskew();
  RecordCardsUnderCounters();
  RecordCurtainOverDeal();
  RecordUntranslatedTexts();
  RecordLessonsSaid();
}

}  // namespace

Driver::Driver(const Platform::Options& options, double frame_seconds)
    : platform(options), frame_times(frame_seconds) {
  Backend::Server::RunInside(platform);
}

void Driver::NewWorld() {
  // Misses belong to the world, so they are judged before it goes. The first call has no world to
  // ask.
  if (frame_loop) FailOnMisses();
  platform.http().CancelAll();
  // The old loop is destroyed before the platform restarts, and the new one is built on the
  // restarted platform.
  frame_loop.reset();
  platform.Reboot();
  frame_loop.emplace(platform);
  PerWorld<Log>().on_entry.Add([this](const LogEntry& entry) {
    // Errors are only collected here; FailOnErrors throws them later, outside the engine's logging
    // call.
    if (entry.level == LogLevel::kError) errors.push_back(entry.message);
    if (entry.level == LogLevel::kWarning) fmt::print(stderr, "warning: {}\n", entry.message);
    if (entry.level == LogLevel::kHandledError) {
      fmt::print(stderr, "handled error: {}\n", entry.message);
    }
  });
  // A new world draws into pictures of its own.
  if (drawing) drawing.emplace();
}

void Driver::StartGame() {
  NewWorld();
  Quindle::Launch();
  Step();
}

void Driver::StepBy(double seconds) {
  // A real server answers in real time, which simulated time would leave far behind.
  if (!platform.options().server.empty() && platform.http().PendingCount() > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  // The clock moves first, so the frame already sees the time at which it ends.
  platform.clock().Advance(seconds);
  frame_loop->Step(seconds);
  if (drawing) drawing->Draw();
  // Looks on frames 10, 20 and so on. The count runs on through new worlds.
  if (++frames_run % kFramesBetweenTextChecks == 0) LookAtScreen();
  FailOnErrors();
}

void Driver::DrawEveryFrame(bool on) {
  if (!on) return drawing.reset();
  // Turning it on twice keeps the pictures. Making them reads the window size from the world and
  // draws at once, so a world must exist.
  if (!drawing) drawing.emplace();
}

void Driver::RunFor(double seconds) {
  // The tolerance is half a steady frame. With frames of 0.02 s, a wait of 0.1 s takes five, and
  // rounding in the sum cannot add a sixth. A wait of zero runs none.
  for (double run = 0; run + frame_times.Tolerance() < seconds;) {
    const double frame = frame_times.Next();
    StepBy(frame);
    run += frame;
  }
}

void Driver::RunWhile(const std::function<std::string()>& obstacle, double seconds) {
  const double deadline = platform.clock().RealSeconds() + seconds;
  // The obstacle is asked before the first frame and before the time limit, so a game that is
  // already free runs no frame, and one that gets free on the last frame still passes.
  for (std::string reason; !(reason = obstacle()).empty(); Step()) {
    if (platform.clock().RealSeconds() < deadline) continue;
    throw Failure(fmt::format("after {} s, {}", seconds, reason));
  }
}

void Driver::Settle() {
  // One thing often leads to the next only a frame or two later.
  constexpr int kQuietFrames = 3;
  int quiet = 0;
  std::string last_reason = "the game is busy";
  // Ends after four free looks in a row, with a frame between each, and one busy look starts the
  // count again. Until then the text must not be empty, or RunWhile would stop early; on a timeout
  // it names the latest reason.
  RunWhile([&] {
    const std::string reason = BusyReason();
    quiet = reason.empty() ? quiet + 1 : 0;
    if (!reason.empty()) last_reason = reason;
    return quiet > kQuietFrames ? "" : last_reason;
  });
}

std::string Driver::BusyReason() {
  if (frame_loop->HasQuit()) return "the game has quit";
  if (frame_loop->IsPaused()) return "the game is in the background";
  for (const auto& [reason, holds] : Registry::Get().busy_tests) {
    if (holds(*this)) return reason;
  }
  return "";
}

void Driver::Point(Platform::InputEvent::Type type, Vec2 point) {
  const View& view = PerWorld<View>();
  const Vec2 pixel = view.WorldToScreen(point);
  // Checked before the event is pushed, so a point outside the window never reaches the game.
  if (!Rect{Vec2(0), view.ScreenSize()}.Contains(pixel)) {
    throw Failure(fmt::format("the point {:.0f} {:.0f} is outside the window",
                              point.x * kPixelsPerUnit, point.y * kPixelsPerUnit));
  }
  platform.window().Push({type, pixel.x, pixel.y});
  Step();
}

void Driver::Tap(Vec2 point) {
  // Whatever the player taps at, they have seen what is on the screen.
  LookAtScreen();
  Point(kPointerDown, point);
  Point(kPointerUp, point);
  // The next tap may take away what this one brought.
  LookAtScreen();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Point(kPointerDown, from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Frame 5 of 20 puts the pointer a quarter of the way along, and frame 20 exactly on `to`.
    Point(kPointerMove, Mix(from, to, static_cast<float>(frame) / kDragFrames));
  }
  Point(kPointerUp, to);
}

void Driver::Press(Platform::Key key) {
  // Down and up each get a frame of their own, so the game sees the key held for one frame.
  for (const auto type : {kKeyDown, kKeyUp}) {
    platform.window().Push({.type = type, .key = key});
    Step();
  }
}

void Driver::Execute(std::string_view line) {
  Arguments arguments(line);
  if (arguments.AtEnd()) return;
  const std::string name = arguments.Word();
  if (name.starts_with('#')) return;

  const auto& commands = Registry::Get().commands;
  const auto command = commands.find(name);
  if (command == commands.end()) throw Failure("unknown command; try help");
  command->second.run(*this, arguments);
  // The command takes its own words first, so this is known only after it has run. A trailing "#
  // note" is allowed.
  if (!arguments.AtEnd() && !arguments.Word().starts_with('#')) throw Failure("too many arguments");
  FailOnErrors();
  FailOnMisses();
}

void Driver::RunScript(std::istream& script, const std::filesystem::path& path) {
  // While this script runs, FindFile looks beside it. The former folder comes back at the end, for
  // a script that runs another.
  const std::filesystem::path outer_folder = std::exchange(script_folder, path.parent_path());
  int number = 1;
  for (std::string line; std::getline(script, line); ++number) {
    try {
      Execute(line);
    } catch (const std::exception& error) {
      // Nested scripts each add their own place in front, so the message leads from the outer
      // script to the inner one.
      throw Failure(fmt::format("{}:{}: {}: {}", path.string(), number, line, error.what()));
    }
    std::fflush(stdout);
  }
  script_folder = outer_folder;
}

std::filesystem::path Driver::FindFile(const std::filesystem::path& name) const {
  // An absolute name replaces the script's folder when joined to it, so it is found as it stands.
  for (const std::filesystem::path& candidate : {script_folder / name, name}) {
    if (std::filesystem::exists(candidate)) return candidate;
  }
  throw Failure("there is no file " + name.string());
}

void Driver::FailOnErrors() {
  if (errors.empty()) return;
  // Empties the list as it throws, so the same errors are not reported again.
  throw Failure(fmt::format("engine error: {}", fmt::join(std::exchange(errors, {}), "\n")));
}

void Driver::FailOnMisses() const {
  if (!optional_misses) return;
  std::vector<std::string> unexpected;
  for (const std::string& miss : PerWorld<Misses>().entries) {
    const auto fits = [&](const std::string& pattern) {
      // The pattern must fit the whole text. With no flags set, '*' also runs across slashes:
      // "card*" fits "cards/red".
      return fnmatch(pattern.c_str(), miss.c_str(), 0) == 0;
    };
    if (std::ranges::none_of(*optional_misses, fits)) unexpected.push_back(miss);
  }
  if (!unexpected.empty()) throw Failure(fmt::format("missing: {}", fmt::join(unexpected, ", ")));
}

}  // namespace Drive
