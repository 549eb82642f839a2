#pragma once

#include <vector>

#include "flow/my_stack_helper.h"

namespace Quindle {

// When each of the hub's unasked shows gets its turn; the smallest goes first.
namespace StackOrder {
inline constexpr int kPlayTutorial = 1;
inline constexpr int kLevelStars = 5;
inline constexpr int kSlotTickets = 6;
inline constexpr int kNewChapter = 10;
inline constexpr int kWheel = 30;
inline constexpr int kReturnPackage = 50;
inline constexpr int kSale = 80;
inline constexpr int kDailyBonus = 90;
inline constexpr int kSocialLogin = 91;
inline constexpr int kRateApp = 450;
inline constexpr int kBetTutorial = 500;
inline constexpr int kSlotsTutorial = 510;
inline constexpr int kDiceTutorial = 550;
}  // namespace StackOrder

// The steps of the hub's popup queue.
std::vector<MyStackHelper::StackMethodClass> HubPopupSteps();

}  // namespace Quindle
