/*
 * Decides whether to open the login invitation, and records that it was opened.
 */
#include "services/social/my_facebook_helper.h"

#include "data/my_statistics_helper.h"
#include "framework/scenes/my_scene_manager.h"
#include "server/synchronize_helper.h"
#include "services/social/login_scenes.h"
#include "services/social/my_social_helper.h"
#include "solitaire/my_solitaire_helper.h"

namespace Quindle {
namespace {

constexpr int kInvitationLevel = 15;
constexpr const char* kInvitedFlag = "facebook_tutorial";

}  // namespace

bool MyFacebookHelper::StartFacebookLogin(const ChapterConfig&) {
  // One failed condition is enough to skip the invitation. A guest at level 14 is passed over with
  // the flag unset, so a later call at level 15 can still invite.
  if (!MySocialHelper::IsOffered(SocialPlatform::kFacebook) ||
      SynchronizeHelper::FacebookReward() || MySocialHelper::IsLogin() ||
      MySolitaireHelper::GetPlayLevel() < kInvitationLevel ||
      MyStatisticsHelper::GetBool(kInvitedFlag)) {
    return false;
  }
  MySceneManager::GetDefault().Popup(FacebookTipScene::kTemplate);
  // Set on opening, whatever the player then does, so a dismissed popup uses up the invitation
  // too.
  MyStatisticsHelper::SetBool(kInvitedFlag, true);
  return true;
}

}  // namespace Quindle
