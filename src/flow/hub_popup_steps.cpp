/*
 * Builds the list of steps for the hub's popup queue, pairing a StackOrder value with a function
 * that takes the chapter and returns a bool. Steps such as ShowSlotEffect return false when they
 * are not due. One that starts a show holds the queue with a token until the show is over.
 */
#include "flow/hub_popup_steps.h"

#include "data/my_statistics_helper.h"
#include "farm/dice/dice_helper.h"
#include "farm/slots/my_slots_helper.h"
#include "farm/wheel/my_wheel_helper.h"
#include "flow/hub/my_fly_effect_helper.h"
#include "liveops/daily_bonus/my_daily_bonus_helper.h"
#include "liveops/rate/my_rate_app_helper.h"
#include "liveops/sales/my_sale_helper.h"
#include "services/social/my_facebook_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {

std::vector<MyStackHelper::StackMethodClass> HubPopupSteps() {
  // Built anew on each call and handed over by value, so a caller may change its list freely.
  std::vector<MyStackHelper::StackMethodClass> steps;
  steps.push_back({StackOrder::kPlayTutorial, &MySolitaireHelper::StartTutorialPlay});
  steps.push_back({StackOrder::kLevelStars, &MyFlyEffectHelper::ShowLevelStarEffect});
  steps.push_back({StackOrder::kSlotTickets, &MyFlyEffectHelper::ShowSlotEffect});
  steps.push_back({StackOrder::kNewChapter, &MySolitaireHelper::NewChapter});
  steps.push_back({StackOrder::kWheel, &MyWheelHelper::StartWheel});
  steps.push_back({StackOrder::kReturnPackage, &MyStatisticsHelper::ShowReturePackage});
  // Wrapped so that it is called with the chapter alone; the other functions are given by address.
  steps.push_back({StackOrder::kSale,
                   [](const ChapterConfig& chapter) { return MySaleHelper::StartSale(chapter); }});
  steps.push_back({StackOrder::kDailyBonus, &MyDailyBonusHelper::StartDailyBonus});
  steps.push_back({StackOrder::kSocialLogin, &MyFacebookHelper::StartFacebookLogin});
  steps.push_back({StackOrder::kRateApp, &MyRateAppHelper::StartRateApp});
  steps.push_back({StackOrder::kBetTutorial, &MySolitaireHelper::BetTutorial});
  steps.push_back({StackOrder::kSlotsTutorial, &MySlotsHelper::StartTutorial});
  steps.push_back({StackOrder::kDiceTutorial, &DiceHelper::StartTutorial});
  return steps;
}

}  // namespace Quindle
