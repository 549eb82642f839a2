#pragma once

#include <string>
#include <vector>

namespace Drive {

// Notes the words of each guided step that comes into sight, on any screen: a lesson's dialog, a
// highlight or a tip. A step that stays in sight from one look to the next is said once.
void RecordLessonsSaid();

// What the guide has said since the driver began, in order, without break hints.
const std::vector<std::string>& LessonsSaid();

}  // namespace Drive
