/*
 * Shows a picture at once and, for a player with a social id, replaces it when the download ends.
 * The public updates go through UpdateAvatarSprite, which stops running routines, so a late
 * download cannot overwrite a newer picture. DownloadSocialAvatar tries the cache file first, then
 * the network, and hands the picture to a callback.
 */
#include "farm/avatars/player_avatar_ui.h"

#include <algorithm>

#include "data/quindle_player_helper.h"
#include "engine/ui/image.h"
#include "framework/extensions/sprite_extension.h"
#include "framework/extensions/string_extension.h"
#include "framework/helpers/file_helper.h"
#include "framework/helpers/loader_helper.h"
#include "framework/net/web_request.h"
#include "platform/graphics.h"
#include "services/social/my_social_helper.h"

namespace Quindle {
namespace {

constexpr float kRetryTime = 2;
constexpr int kJpegQuality = 75;

// Ids and avatar names come from other players, so none may shape an address, a path or a lookup of
// anything but a picture.
std::string PictureAddress(SocialPlatform platform, const std::string& social_id) {
  // Percent-encoding leaves "." and ".." as they are.
  const bool only_dots = social_id.find_first_not_of('.') == std::string::npos;
  // An empty id also counts as only dots, so it gets no address and DownloadSocialAvatar ends
  // without calling back.
  return only_dots ? "" : MySocialHelper::PictureUrl(platform, social_id);
}

std::string CacheFile(const std::string& address) {
  std::string name = StringExtension::TOBase64(address);
  // Base64 can contain '/', which would split the file name into folders.
  std::ranges::replace(name, '/', '_');
  return "Caches/Images/Image_" + name + ".jpg";
}

SpriteRef BuiltInPicture(const std::string& name) {
  const bool is_picture = name.ends_with(".png") || name.ends_with(".jpg");
  // A name such as "star" has no picture ending, so it is not looked up and shows the default
  // avatar.
  const SpriteRef picture = is_picture ? LoaderHelper::TryGetAsset<Sprite>(name) : nullptr;
  return picture ? picture : LoaderHelper::GetAsset<Sprite>(PlayerAvatarUI::kDefaultAvatar);
}

}  // namespace

REGISTER_COMPONENT(PlayerAvatarUI);

void PlayerAvatarUI::Bind(Fields& fields) { fields("avatar_image", avatar_image); }

void PlayerAvatarUI::UpdateAvatarSprite(SpriteRef sprite) {
  StopAllRoutines();
  avatar_image->SetSprite(std::move(sprite));
}

void PlayerAvatarUI::UpdatePlayer(const std::string& player_avatar) {
  UpdateAvatarSprite(BuiltInPicture(player_avatar));
}

void PlayerAvatarUI::UpdatePlayer(const std::shared_ptr<SolitairePlayer>& player) {
  if (const std::string name = player->player_avatar.value_or(""); !name.empty()) {
    return UpdatePlayer(name);
  }
  if (player->social_avatar_sprite) return UpdateAvatarSprite(player->social_avatar_sprite);
  if (player->social_id.empty()) return UpdatePlayer(kDefaultAvatar);
  // The placeholder comes first: showing it stops all routines, so in the other order it would end
  // the download just started.
  UpdatePlayer(kDefaultFacebookAvatar);
  StartRoutine(DownloadSocialAvatar(static_cast<SocialPlatform>(player->social_platform),
                                    player->social_id, [this, player](SpriteRef picture) {
                                      // Kept on the record so that later updates show it without a
                                      // download; the captured shared pointer keeps the record
                                      // alive until then.
                                      player->social_avatar_sprite = picture;
                                      // Set directly, since UpdateAvatarSprite would stop the
                                      // routine that is calling back.
                                      avatar_image->SetSprite(std::move(picture));
                                    }));
}

void PlayerAvatarUI::UpdateFacebookPlayer(const std::string& social_id) {
  UpdatePlayer(kDefaultFacebookAvatar);
  StartRoutine(
      DownloadSocialAvatar(SocialPlatform::kFacebook, social_id,
                           [this](SpriteRef picture) { avatar_image->SetSprite(picture); }));
}

// The id is taken by value because the coroutine outlives the call that starts it.
Routine PlayerAvatarUI::DownloadSocialAvatar(SocialPlatform platform, std::string social_id,
                                             std::function<void(SpriteRef)> callback) {
  const std::string address = PictureAddress(platform, social_id);
  if (address.empty()) co_return;
  const std::string cache_file = CacheFile(address);
  if (FileHelper::Exists(cache_file)) {
    co_await EndOfFrame();
    if (const SpriteRef picture = SpriteExtension::ToSprite(FileHelper::ReadText(cache_file))) {
      callback(picture);
      co_return;
    }
    // A cached file that does not decode is deleted, and the picture is downloaded afresh.
    FileHelper::DeleteFile(cache_file);
  }
  // Tries again until a response decodes; short of that, the loop ends when the routine is
  // stopped.
  for (;;) {
    const WebRequest web(Platform::HttpRequest::Get(address));
    co_await web.Done();
    Platform::Graphics& graphics = GetHost().graphics();
    const auto pixels = web.Response().Ok() ? graphics.Decode(web.Response().body) : std::nullopt;
    if (pixels) {
      callback(SpriteExtension::ToSprite(*pixels));
      FileHelper::SaveBytes(cache_file, graphics.EncodeJpeg(*pixels, kJpegQuality));
      co_return;
    }
    co_await Seconds(kRetryTime);
  }
}

}  // namespace Quindle
