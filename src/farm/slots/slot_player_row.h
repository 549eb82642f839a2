#pragma once

#include <memory>
#include <string>

#include "framework/lumbrix.h"

namespace Engine {
class InputField;
class Text;
}  // namespace Engine

namespace Quindle {

class PlayerAvatarUI;
struct ServerActivityPlayer;
struct SlotsRewardConfig;

// A row of the slot screen's leaderboard. A tap shows what its rank wins. On the player's own row
// the name can be edited, and the picture opens the choice of avatars. While the name is typed its
// field takes the room of the score, and a counter beside it tells how many letters are left.
class SlotPlayerRow final : public Component {
 public:
  void Bind(Fields& fields) override;

  void Show(const ServerActivityPlayer& member, int shown_rank, int members);

  // Null on the rows of others.
  Ref<Engine::InputField> NameField() const;

 private:
  void OnCreated() override;
  void ShowPrize();
  void BeginTyping();
  void CountLetters();
  void Rename(const std::string& typed);
  void ShowScore(bool shown);
  void ShowOwnName();
  void ChooseAvatar();

  Ref<Node> player_name;
  Ref<Text> name_counter;
  Ref<PlayerAvatarUI> player_avatar;
  int rank = 0;
  int room_size = 0;
  bool typing = false;
  float resting_width = 0;
};

}  // namespace Quindle
