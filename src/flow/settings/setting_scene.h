#pragma once

#include <string>
#include <vector>

#include "framework/scenes/base_scene.h"

namespace Quindle {

struct InboxMessageData;

// The hub's settings: the switches, the ways to help, support and the social login, the maker's
// other games, and the inbox, which it keeps up to date. It builds itself when it is created.
class SettingScene final : public BaseScene {
 public:
  static void Open();

  void UpdateServerMessage();
  void UpdateLocalMessage();

 private:
  void OnCreated() override;
  void WirePages();
  void WireLogin();
  void ListMoreGames();
  void StartInbox();
  // Replaces the rows of one source, which are named after it.
  void UpdateMessageUI(const std::string& name, const std::vector<InboxMessageData>& messages);
  // The button closes this popup and then acts.
  void OnLeave(std::string_view path, Action action);
};

}  // namespace Quindle
