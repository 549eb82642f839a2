#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/draw/sprite.h"
#include "framework/lumbrix.h"

namespace Engine {
class Image;
}

namespace Quindle {

struct SolitairePlayer;
enum class SocialPlatform;

// Shows a player's avatar: a built-in picture, or their profile picture from the social network,
// which is downloaded, for as long as that takes, and cached. Every update stops the download of
// the one before. Nest the template "player_avatar_ui" to use it.
class PlayerAvatarUI final : public Component {
 public:
  static constexpr const char* kDefaultAvatar = "default_avatar.png";
  static constexpr const char* kDefaultFacebookAvatar = "default_facebook_avatar.jpg";

  void Bind(Fields& fields) override;

  // The picture of that name, or else the default one.
  void UpdatePlayer(const std::string& player_avatar);
  // A downloaded picture is kept on the record.
  void UpdatePlayer(const std::shared_ptr<SolitairePlayer>& player);
  void UpdateFacebookPlayer(const std::string& social_id);
  void UpdateAvatarSprite(SpriteRef sprite);

  // Never calls back for a platform that has no pictures.
  Routine DownloadSocialAvatar(SocialPlatform platform, std::string social_id,
                               std::function<void(SpriteRef)> callback);

 private:
  Ref<Engine::Image> avatar_image;
};

}  // namespace Quindle
