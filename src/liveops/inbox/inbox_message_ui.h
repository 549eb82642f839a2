#pragma once

#include "framework/lumbrix.h"

namespace Quindle {

struct InboxMessageData;

// One row of the inbox: an icon, a text and its buttons.
class InboxMessageUI final : public Component {
 public:
  void StartInboxMessage(const InboxMessageData& data);
  // Folds the row away. Its buttons stop working at once.
  void DestoryUI();
};

}  // namespace Quindle
