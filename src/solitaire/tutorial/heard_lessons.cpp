#include "solitaire/tutorial/heard_lessons.h"

#include "data/game_data_helper.h"
#include "data/my_statistics_helper.h"

namespace Quindle {

std::string HeardLessons::StreakMultiple(int multiple) {
  return "streak_tutorial_" + std::to_string(multiple);
}

bool HeardLessons::Heard(std::string_view lesson) { return MyStatisticsHelper::GetBool(lesson); }

void HeardLessons::Hear(std::string_view lesson) {
  MyStatisticsHelper::SetBool(lesson, true);
  // A player who quits right after a lesson has heard it all the same.
  GameDataHelper::SaveAtEndOfFrame();
}

}  // namespace Quindle
