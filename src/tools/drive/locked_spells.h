#pragma once

#include <map>
#include <string>
#include <vector>

namespace Drive {

class Driver;

// The spells in which the top screen takes no input at all, and what was under way through each:
// a soak reports the long ones, so that each can be traced to a sequence that a player only
// watches, or mended.
class LockedSpells {
 public:
  // A win's payout with a full draw pile lasts about this long.
  static constexpr double kLongSeconds = 10;

  static bool IsLocked(Driver& driver);
  // `seconds` more frames through which the screen stayed locked.
  void Locked(double seconds);
  // The screen takes input again, or never stopped.
  void Over();
  // One line for each long spell that is over: how long it lasted, and the screens and what was
  // under way on them, each from when to when.
  const std::vector<std::string>& LongOnes() const { return long_ones; }

 private:
  double seconds = 0;
  struct Span {
    double from = 0;
    double to = 0;
  };
  std::map<std::string, Span> causes;
  std::vector<std::string> long_ones;
};

}  // namespace Drive
