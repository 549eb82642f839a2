/*
 * Offers two ways to take a harvest, both ending in Collect: the plain button and the back key pay
 * the amount shown, and a completed video pays 1000 more, so 1120 for 120.
 */
#include "farm/harvest/harvst_scene.h"

#include "engine/engine.h"
#include "farm/harvest/my_booster_harvst_helper.h"
#include "framework/extensions/string_extension.h"
#include "framework/extensions/ui_extensions.h"
#include "services/adverts/my_video_helper.h"

namespace Quindle {
namespace {

constexpr const char* kCollectButton = "normal_canvas/bg/layouts/btn_green_normal";
constexpr const char* kWatchButton = "normal_canvas/bg/layouts/btn_blue_normal";
constexpr int kVideoBonus = 1000;

}  // namespace

REGISTER_COMPONENT(HarvstScene);

void HarvstScene::StartHarvst(int coins) {
  SetText("normal_canvas/bg/icon/coin_bg/label", StringExtension::ToLongString(coins));
  on_esc_click = [this, coins] { Collect(coins); };
  OnClick(kCollectButton, on_esc_click);

  UIExtensions::SetShown(node(), kWatchButton, MyVideoHelper::HarvstAvailable());
  OnClick(kWatchButton, [this, coins] {
    MyVideoHelper::ShowHarvstVideo(Guard([this, coins](bool completed) {
      if (completed) Collect(coins + kVideoBonus);
    }));
  });
}

void HarvstScene::Collect(int coins) {
  // The harvest is paid only if CloseSelf returns true, which ties each payment to a closing of
  // the popup.
  if (CloseSelf()) MyBoosterHarvstHelper::HarvstCoins(coins);
}

}  // namespace Quindle
