#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/lumbrix.h"

namespace Quindle {

class Poker;

// How the emulator is getting on, for the program that runs it. Reached through `PerWorld`.
struct EmulatorReport {
  // Tells of a file that cannot be read, understood or written.
  void Fail(const std::string& problem) {
    failed = true;
    on_problem.Invoke(problem);
  }

  Event<const std::string&> on_progress;  // a line for each level of a batch
  Event<const std::string&> on_problem;
  bool failed = false;
  bool finished = false;  // nothing is being played any more
};

// The level designer's tool: it opens one level file for a person to play, or has the automatic
// player play many, and works out how large their draw piles should be. See docs/emulator.md.
class MyEmulatorHelper {
 public:
  // Without a window a frame may be this long. No move depends on it.
  static constexpr double kHeadlessFrameSeconds = 0.1;

  // --- emulator/ ---

  // Does what the command line asks, in a world that is new; false when it asks for neither mode.
  static bool StartEmulator();
  // Plays each file `total` times and writes its tables and its balance file. A problem stops the
  // batch, and `callback` is not called then.
  static void StartPlay(std::vector<std::filesystem::path> files, int total, Action callback);
  // The value that this share of the ascending, non-empty `results` lies below.
  static int FindRate(const std::vector<int>& results, float rate);

  // --- players/ ---

  // Of the candidates that match `poker`, the one that starts the longest chain, then the one with
  // the best `FindBack`, then the first. Null when none matches.
  static Ref<Poker> FindBestPoker(const std::vector<Ref<Poker>>& desk_pokers,
                                  std::vector<Ref<Poker>> top_desks, const Ref<Poker>& poker);
  // How many board cards it overlaps, itself included; the most there is when one of them is a wild
  // card or a step card.
  static int FindBack(const std::vector<Ref<Poker>>& desk_pokers, Poker& poker);
};

}  // namespace Quindle
