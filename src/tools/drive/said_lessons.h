#pragma once

#include <string>
#include <vector>

namespace Drive {

// Notes the words of each guided step that comes into sight, on any screen: a lesson's dialog, a
// highlight or a tip. A step that stays in sight from one look to the next is said once.
void RecordLessonsSaid();

// What the guide has said in her dialogs and tips since the driver began, in order, without break
// hints.
const std::vector<std::string>& LessonsSaid();

struct SaidAtSize {
  std::string words;
  float size = 0;
};
// Each text of hers that came into sight since the last call, her messages too, and the size its
// label fitted it at.
std::vector<SaidAtSize> TakeLessonSizes();

}  // namespace Drive
