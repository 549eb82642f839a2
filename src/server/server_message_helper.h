#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/helpers/singleton_behaviour.h"

namespace Quindle {

namespace ProtoData::Message {
class ListMessageResponse;
class Message;
}  // namespace ProtoData::Message

// The client of the message server. It only moves messages: what they mean is the inbox's affair.
// Nothing is tried again.
class ServerMessageHelper final : public SingletonBehaviour<ServerMessageHelper> {
 public:
  using ListResponse = ProtoData::Message::ListMessageResponse;
  using OnSent = std::function<void(bool success)>;

  void Initialize() { ListReceiveMessage(); }

  // Fetches what has come since the last time. A failure changes nothing.
  void ListReceiveMessage();
  // Calls back only on success.
  static void ListSendMessage(const std::string& tag, const std::string& last_ticks,
                              std::function<void(const ListResponse&)> callback);
  // A reply's messages, without the gaps that its list may have.
  static std::vector<ProtoData::Message::Message> MessagesOf(const ListResponse& reply);

  static void Send(const std::string& receiver_id, const std::string& receiver_name,
                   const std::string& content, const std::string& tag, OnSent callback);
  // To the support team.
  static void Send(const std::string& title, const std::string& description, OnSent callback);
  // Tells the server that the player has acted on a message.
  static void Read(const std::string& partition_key, const std::string& message_id);

  // The inbox has changed.
  Event<> on_changed;
};

}  // namespace Quindle
