/*
 * Fills a popup with texts and reward rows and binds its collect button; the shorter StartBoosters
 * supplies localized texts to the longer one.
 */
#include "farm/rewards/booster_get_scene.h"

#include "framework/localization/localization_helper.h"

namespace Quindle {
namespace {

constexpr const char* kRows = "normal_canvas/bg/boosters";

}  // namespace

REGISTER_COMPONENT(BoosterGetScene);

void BoosterGetScene::StartBoosters(Reward boosters, Action callback) {
  StartBoosters(Localize("title_get_booster"), Localize("message_get_booster"), std::move(boosters),
                std::move(callback));
}

void BoosterGetScene::StartBoosters(const std::string& title, const std::string& message,
                                    Reward boosters, Action callback) {
  SetText("normal_canvas/bg/popup_title_big/title", title);
  SetText("normal_canvas/bg/message", message);
  ShowReward(kRows, std::move(boosters));
  // Follows ShowReward, because only rows that already exist can be measured and scaled.
  FitRows(kRows);
  BindCollect("normal_canvas/bg/btn_green_long", SceneEffects::ScaleFadeOutEffect,
              std::move(callback));
}

}  // namespace Quindle
