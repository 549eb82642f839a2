#pragma once

#include <vector>

#include "framework/helpers/singleton_behaviour.h"
#include "liveops/inbox/inbox_message_data.h"

namespace Quindle {

// The inbox rows that the device makes up itself: a request to allow reminders, the game's page on
// the social network, and whether there is a newer version.
class LocalMessageHelper final : public SingletonBehaviour<LocalMessageHelper> {
 public:
  static std::vector<InboxMessageData> GetMessage();

  Event<> on_changed;
};

}  // namespace Quindle
