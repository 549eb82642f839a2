#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/math.h"
#include "platform/headless/persistent_host.h"
#include "tools/drive/frame_drawing.h"
#include "tools/drive/frame_times.h"

namespace Drive {

// The real game on simulated time, and a player's hands to work it with. Whatever runs frames
// throws Failure as soon as the engine logs an error.
class Driver {
 public:
  // How long the game may keep a player waiting.
  static constexpr double kPatienceSeconds = 60;

  // Longer frames cover the same time with less work.
  explicit Driver(const Platform::Options& options,
                  double frame_seconds = Platform::HeadlessWindow::kFrameSeconds);

  Platform::PersistentHost& host() { return platform; }
  Engine::FrameLoop& loop() { return *frame_loop; }

  // Drops the world, with all that it has not stored, and makes an empty one.
  void NewWorld();
  // Launches the game in a new world and runs its first frame.
  void StartGame();

  void Step() { StepBy(frame_times.Next()); }
  void RunFor(double seconds);
  FrameTimes& frames() { return frame_times; }
  // Otherwise nothing is drawn but what a screenshot asks for.
  void DrawEveryFrame(bool on);
  // Runs until `obstacle` gives an empty text. After `seconds` it fails with that text.
  void RunWhile(const std::function<std::string()>& obstacle, double seconds = kPatienceSeconds);
  // Runs until the game takes input.
  void Settle();
  // Why the game does not take input now; empty when it does.
  std::string BusyReason();

  // Points are in world units.
  void Tap(Engine::Vec2 point);
  void Drag(Engine::Vec2 from, Engine::Vec2 to);
  void Press(Platform::Key key);

  // Runs one line of a script.
  void Execute(std::string_view line);
  void RunScript(std::istream& script, const std::filesystem::path& path);
  // A file that a script names: beside that script if it is there, else from the working folder.
  std::filesystem::path FindFile(const std::filesystem::path& name) const;

  // From now on it is a failure when the game misses anything that fits none of these patterns.
  void AllowOnlyMisses(std::vector<std::string> patterns) { optional_misses = std::move(patterns); }
  void FailOnErrors();

  // Set when the game speaks another language than the script was written for.
  bool ignores_wording = false;

 private:
  void StepBy(double seconds);
  void Point(Platform::InputEvent::Type type, Engine::Vec2 point);
  void FailOnMisses() const;

  Platform::PersistentHost platform;
  FrameTimes frame_times;
  std::vector<std::string> errors;
  std::optional<Engine::FrameLoop> frame_loop;
  std::optional<FrameDrawing> drawing;
  std::optional<std::vector<std::string>> optional_misses;
  std::filesystem::path script_folder;
  long long frames_run = 0;
};

}  // namespace Drive
