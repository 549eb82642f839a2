#pragma once

#include <string>
#include <string_view>

namespace Quindle {

// The lessons that a player has heard, kept in the save among the statistics flags. A lesson can
// come from a level's script or from a tip that the play screen gives when the moment is right, and
// a player who has heard it from one is not told it again by the other: whichever comes first gives
// it, and the other keeps quiet or says something else.
class HeardLessons {
 public:
  // The names of the flags; the first four are those that the tips have always kept.
  static constexpr std::string_view kUndo = "undo_tutorial";
  static constexpr std::string_view kMoreCards = "hand_tutorial";
  static constexpr std::string_view kWildCard = "wild_tutorial";
  static constexpr std::string_view kJackpot = "jackpot_tutorial";
  static constexpr std::string_view kStreakBar = "streak_bar_tutorial";

  // That a streak of one colour doubles its reward, or of one suit triples it.
  static std::string StreakMultiple(int multiple);

  static bool Heard(std::string_view lesson);
  static void Hear(std::string_view lesson);
};

}  // namespace Quindle
