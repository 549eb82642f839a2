#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/inbox/inbox_message_data.h"

namespace Quindle {

namespace ProtoData::Message {
class Message;
}

// The player's copy of the messages from the server, kept in the save document: at most a hundred,
// those of the latest fetch first, and of each only what the inbox reads. What is viewed, expired
// or meant for another device is only left out of the rows.
class InboxHelper {
 public:
  using Message = ProtoData::Message::Message;

  // --- inbox_helper.cpp ---
  // Where the next fetch starts. Setting it does not save.
  static std::string LastTicks();
  static void SetLastTicks(const std::string& ticks);
  // Merges what a fetch has brought into the stored messages, and saves.
  static void UpdateServerMessage(std::vector<Message> server_messages);
  // Notes that the player has acted on the message, and saves.
  static void UpdateServerMessage(const Message& server_message);
  // The rows to show. A message that cannot be understood has none.
  static std::vector<InboxMessageData> ServerMessages();

  // What a message must be to get a row: not viewed, for this device and version, not expired.
  static bool IsServerMessage(const Message& message);
  static bool IsSupportPlatform(std::string_view platform);
  // From the minimum up to, but without, the maximum. Without a maximum, any version.
  static bool IsSupportVersion(std::string_view min_version, std::string_view max_version);
  static bool IsRunning(std::int64_t expired_time);

  // --- inbox_boxes.cpp ---
  // Opens the box that the message's content and tag call for.
  static void OpenMessage(const Message& message, const Ref<InboxMessageUI>& row);

  // --- support_reward.cpp ---
  // Gives what a code from support holds: boosters, a chapter to move to, another player id. All of
  // it is stored in one save before the popup opens. A code that makes no sense gives nothing.
  static void ShowReportBonus(std::string_view content);

 private:
  // Without saving.
  static void MarkViewed(const Message& message);
  static void CollectReward(const Message& message, const std::string& code);
};

}  // namespace Quindle
