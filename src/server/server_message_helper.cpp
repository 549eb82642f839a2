/*
 * Builds the requests to the message server and hands on their replies. Each request starts in the
 * local NewRequest, which puts the current player's id on top of the common header, and leaves
 * through CallServer, which gives null for any failure. Received messages go to InboxHelper
 * together with the time mark that the next fetch sends back, and on_changed then tells the
 * listeners. The other calls keep no state here and report at most to their own callback.
 */
#include "server/server_message_helper.h"

#include "data/quindle_player_helper.h"
#include "framework/json/json_value.h"
#include "liveops/inbox/inbox_helper.h"
#include "proto/base.pb.h"
#include "proto/message.pb.h"
#include "server/proto_list.h"
#include "server/server_call.h"

namespace Quindle {
namespace {

using ProtoData::BaseResponse;
using namespace ProtoData::Message;

// A pointer to a member, not an address: CallServer reads the address from the default config at
// each call.
constexpr auto kServer = &ServerConfig::message_server;
constexpr int kSend = 501;
constexpr int kListSent = 502;
constexpr int kListReceived = 503;
constexpr int kRead = 504;

// Looked up anew each time, so it gives the player of the present save. The reply check in
// ListReceiveMessage relies on that.
const SolitairePlayer& LocalPlayer() { return *QuindlePlayerHelper::Get().device_farm_player(); }

template <class Request>
Request NewRequest() {
  auto request = ProtoDataUtility::NewRequest<Request>();
  request.set_player_id(LocalPlayer().player_id);
  return request;
}

}  // namespace

void ServerMessageHelper::ListReceiveMessage() {
  auto request = NewRequest<ListMessageRequest>();
  request.set_last_ticks(InboxHelper::LastTicks());
  // The id is copied out of the request, so that the reply is compared with the player who asked.
  const auto on_reply = [this, player_id = request.player_id()](const ListResponse* reply) {
    // The save may have been replaced by another player's meanwhile.
    if (!reply || player_id != LocalPlayer().player_id) return;
    // The mark comes from the reply, not from this device's clock. Listeners run last, so they
    // find both the mark and the messages updated.
    InboxHelper::SetLastTicks(std::to_string(reply->last_ticks()));
    InboxHelper::UpdateServerMessage(MessagesOf(*reply));
    on_changed.Invoke();
  };
  CallServer<ListResponse>(kServer, kListReceived, request, Guard(on_reply));
}

void ServerMessageHelper::ListSendMessage(const std::string& tag, const std::string& last_ticks,
                                          std::function<void(const ListResponse&)> callback) {
  auto request = NewRequest<ListMessageRequest>();
  request.set_last_ticks(last_ticks);
  request.set_tag(tag);
  // On failure the callback is not run at all, so a caller must not wait for it to end a loading
  // state.
  CallServer<ListResponse>(kServer, kListSent, request, [callback](const ListResponse* reply) {
    if (reply) Call(callback, *reply);
  });
}

std::vector<Message> ServerMessageHelper::MessagesOf(const ListResponse& reply) {
  std::vector<Message> messages;
  // ToList gives one slot for each flag, in order: three entries flagged false, true, false yield
  // two messages, the first and the third. The slots are copies, so moving out of them leaves the
  // reply intact.
  for (std::optional<Message>& message : ProtoList(reply.messages()).ToList()) {
    if (message) messages.push_back(std::move(*message));
  }
  return messages;
}

void ServerMessageHelper::Send(const std::string& receiver_id, const std::string& receiver_name,
                               const std::string& content, const std::string& tag,
                               OnSent callback) {
  auto request = NewRequest<SendRequest>();
  request.set_player_name(LocalPlayer().play_name);
  request.set_receiver_id(receiver_id);
  request.set_receiver_name(receiver_name);
  request.set_content(content);
  request.set_tag(tag);
  // Unlike the listing calls, this one reports failure too, as false.
  CallServer<BaseResponse>(kServer, kSend, request, [callback](const BaseResponse* reply) {
    Call(callback, reply != nullptr);
  });
}

void ServerMessageHelper::Send(const std::string& title, const std::string& description,
                               OnSent callback) {
  // Both texts travel in the single content field, as a JSON object with the keys title and
  // description.
  const std::string content =
      JsonValue().Set("title", title).Set("description", description).Serialize();
  Send("Admin", "Support", content, "", std::move(callback));
}

void ServerMessageHelper::Read(const std::string& partition_key, const std::string& message_id) {
  auto request = NewRequest<ReadRequest>();
  request.set_partition_key(partition_key);
  request.set_message_id(message_id);
  // No callback is passed, so a failure goes unreported to the caller.
  CallServer<BaseResponse>(kServer, kRead, request);
}

}  // namespace Quindle
