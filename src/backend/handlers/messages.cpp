#include "backend/handlers/messages.h"

#include <algorithm>
#include <charconv>

#include "backend/handler.h"
#include "proto/base.pb.h"
#include "proto/message.pb.h"

namespace Backend {
namespace {

using Quindle::ProtoData::BaseResponse;
using namespace Quindle::ProtoData::Message;

// A message's id is the time at which it was sent, and its partition key its receiver.
BACKEND_TABLE(kMessages,
              "CREATE TABLE IF NOT EXISTS messages (ticks INTEGER PRIMARY KEY, sender_id TEXT,"
              " sender_name TEXT, receiver_id TEXT, receiver_name TEXT, content TEXT, tag TEXT,"
              " read_ticks INTEGER)");
enum Column { kTicks, kSenderId, kSenderName, kReceiverId, kReceiverName, kContent, kTag, kRead };

// A message is a few short texts: a title, a description and what it grants. The game shows no
// more than these bounds, and a reply holds at most so many messages, so that neither what is
// stored nor what one reply holds can grow without a bound. The rest of an inbox follows in the
// next reply, since a reply's last ticks are those of the last message that it holds.
constexpr size_t kMostContentBytes = size_t{16} << 10;
constexpr size_t kMostNameBytes = 256;  // of an id, a name or a tag
constexpr int kMostListed = 100;

std::int64_t ParseTicks(const std::string& text) {
  std::int64_t ticks = 0;
  std::from_chars(text.data(), text.data() + text.size(), ticks);
  return ticks;
}

Message ToMessage(const Row& row) {
  Message message;
  message.set_partition_key(row.Text(kReceiverId));
  message.set_message_id(std::to_string(row.Int(kTicks)));
  message.set_sender_id(row.Text(kSenderId));
  message.set_sender_name(row.Text(kSenderName));
  message.set_send_time(row.Int(kTicks));
  message.set_receiver_id(row.Text(kReceiverId));
  message.set_receiver_name(row.Text(kReceiverName));
  message.set_content(row.Text(kContent));
  message.set_tag(row.Text(kTag));
  message.set_read(row.Int(kRead) != 0);
  message.set_read_time(row.Int(kRead));
  return message;
}

// The response always has a list, if only an empty one.
ListMessageResponse List(Context& context, Sql query, const ListMessageRequest& request) {
  Require(!request.player_id().empty());
  ListMessageResponse response;
  response.set_last_ticks(ParseTicks(request.last_ticks()));
  MessageList& list = *response.mutable_messages();
  for (const Row& row :
       context.db.Run(query, {request.player_id(), response.last_ticks(), kMostListed})) {
    response.set_last_ticks(row.Int(kTicks));
    if (!request.tag().empty() && request.tag() != row.Text(kTag)) continue;
    *list.add_internal_data() = ToMessage(row);
    list.add_internal_null(false);
  }
  return response;
}

BaseResponse Send(Context& context, const SendRequest& request) {
  Require(!request.player_id().empty() && !request.receiver_id().empty());
  Post(context, {request.player_id(), request.player_name(), request.receiver_id(),
                 request.receiver_name(), request.content(), request.tag()});
  return {};
}
BACKEND_COMMAND(Send, "message", 501);

ListMessageResponse ListSent(Context& context, const ListMessageRequest& request) {
  return List(context,
              "SELECT * FROM messages WHERE sender_id = ? AND ticks > ? ORDER BY ticks LIMIT ?",
              request);
}
BACKEND_COMMAND(ListSent, "message", 502);

ListMessageResponse ListReceived(Context& context, const ListMessageRequest& request) {
  return List(context,
              "SELECT * FROM messages WHERE receiver_id = ? AND ticks > ? ORDER BY ticks LIMIT ?",
              request);
}
BACKEND_COMMAND(ListReceived, "message", 503);

BaseResponse MarkRead(Context& context, const ReadRequest& request) {
  Require(!request.player_id().empty());
  context.db.Run("UPDATE messages SET read_ticks = ? WHERE receiver_id = ? AND ticks = ?",
                 {context.now.Ticks(), request.player_id(), ParseTicks(request.message_id())});
  return {};
}
BACKEND_COMMAND(MarkRead, "message", 504);

}  // namespace

void Post(Context& context, const Letter& letter) {
  RequireAtMost(letter.content, kMostContentBytes, "a message's content");
  for (const std::string* text : {&letter.sender_id, &letter.sender_name, &letter.receiver_id,
                                  &letter.receiver_name, &letter.tag}) {
    RequireAtMost(*text, kMostNameBytes, "a message's id, name or tag");
  }
  // Inboxes ask for what is newer than their last message, so time must never seem to stand still.
  const std::int64_t latest = context.db.Run("SELECT MAX(ticks) FROM messages").front().Int(0);
  context.db.Run("INSERT INTO messages VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                 {std::max(context.now.Ticks(), latest + 1), letter.sender_id, letter.sender_name,
                  letter.receiver_id, letter.receiver_name, letter.content, letter.tag});
}

}  // namespace Backend
