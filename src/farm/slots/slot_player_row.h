#pragma once

#include <memory>
#include <string>

#include "framework/lumbrix.h"

namespace Engine {
class InputField;
}

namespace Quindle {

class PlayerAvatarUI;
struct ServerActivityPlayer;
struct SlotsRewardConfig;

// A row of the slot screen's leaderboard. A tap shows what its rank wins. On the player's own row
// the name can be edited, and the picture opens the choice of avatars.
class SlotPlayerRow final : public Component {
 public:
  void Bind(Fields& fields) override;

  void Show(const ServerActivityPlayer& member, int shown_rank, int members);

  // Null on the rows of others.
  Ref<Engine::InputField> NameField() const;

 private:
  void OnCreated() override;
  void ShowPrize();
  void Rename(const std::string& typed);
  void ShowOwnName();
  void ChooseAvatar();

  Ref<Node> player_name;
  Ref<PlayerAvatarUI> player_avatar;
  int rank = 0;
  int room_size = 0;
};

}  // namespace Quindle
