/*
 * Marks number and flag fields as set, so that zeros and falses reach the wire, and reads the
 * platform name and app version from the host's device. Serialize runs the matching overload on
 * its own copy of a message just before encoding, so the caller's message stays as it was. The
 * overload for an outer message hands the messages inside it to their own overloads, down through
 * lists. A number added to one of these messages needs its own line here, or a 0 that nobody set
 * is left out.
 */
#include "server/proto_data_utility.h"

#include "platform/device.h"
#include "proto/dice.pb.h"
#include "proto/message.pb.h"
#include "proto/player_base.pb.h"
#include "proto/storage.pb.h"

namespace Quindle {

std::string ProtoDataUtility::PlatformName() { return GetHost().device().platform_name; }

std::string ProtoDataUtility::AppVersion() { return GetHost().device().app_version; }

// A field that was never set reads as 0; setting it to what it reads puts it on the wire.

void ProtoDataUtility::SetNumbers(ProtoData::Dice::GetMatchResponse& response) {
  response.set_start_time(response.start_time());
  response.set_end_time(response.end_time());
  response.set_next_time(response.next_time());
  response.set_server_time(response.server_time());
  // The exception: a room size of 0 is taken off the wire, even when it was set explicitly. A size
  // of 5 is left as it is.
  if (response.room_size() == 0) response.clear_room_size();
  if (!response.has_top_players()) return;
  // The check above must come first, because mutable_top_players() would create the nested message
  // and so send one that was never set.
  for (auto& record : *response.mutable_top_players()->mutable_internal_data()) SetNumbers(record);
}

void ProtoDataUtility::SetNumbers(ProtoData::Dice::Record& record) {
  record.set_rank(record.rank());
  record.set_social_platform(record.social_platform());
  record.set_avatar_ticks(record.avatar_ticks());
  record.set_score(record.score());
  record.set_max_level(record.max_level());
  record.set_crop_number(record.crop_number());
  record.set_total_star(record.total_star());
}

void ProtoDataUtility::SetNumbers(ProtoData::Dice::UpdateMatchRequest& request) {
  // A request without a record stays without one; asking for the mutable record would add it.
  if (request.has_record()) SetNumbers(*request.mutable_record());
}

void ProtoDataUtility::SetNumbers(ProtoData::Message::ListMessageResponse& response) {
  response.set_last_ticks(response.last_ticks());
  if (!response.has_messages()) return;
  for (auto& message : *response.mutable_messages()->mutable_internal_data()) SetNumbers(message);
}

void ProtoDataUtility::SetNumbers(ProtoData::Message::Message& message) {
  message.set_send_time(message.send_time());
  message.set_read(message.read());
  message.set_read_time(message.read_time());
  message.set_expired_time(message.expired_time());
}

void ProtoDataUtility::SetNumbers(ProtoData::PlayerBase::DownloadGameDataResponse& response) {
  if (response.has_data()) SetNumbers(*response.mutable_data());
}

void ProtoDataUtility::SetNumbers(ProtoData::PlayerBase::GameData& data) {
  data.set_ticks(data.ticks());
}

void ProtoDataUtility::SetNumbers(ProtoData::PlayerBase::UpdateGameDataRequest& request) {
  request.set_social_platform(request.social_platform());
  request.set_level(request.level());
  request.set_game_time(request.game_time());
  request.set_coins(request.coins());
  request.set_money(request.money());
}

void ProtoDataUtility::SetNumbers(ProtoData::Storage::TableQueryRequest& request) {
  request.set_limit(request.limit());
}

}  // namespace Quindle
