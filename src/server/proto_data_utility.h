#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/lumbrix.h"
#include "framework/net/proto_bytes.h"

// The messages that hold numbers or flags.
namespace Quindle::ProtoData {
namespace Dice {
class GetMatchResponse;
class Record;
class UpdateMatchRequest;
}  // namespace Dice
namespace Message {
class ListMessageResponse;
class Message;
}  // namespace Message
namespace PlayerBase {
class DownloadGameDataResponse;
class GameData;
class UpdateGameDataRequest;
}  // namespace PlayerBase
namespace Storage {
class TableQueryRequest;
}  // namespace Storage
}  // namespace Quindle::ProtoData

namespace Quindle {

// Turns the messages of proto/ into bytes and back. The servers expect every number and flag on
// the wire, 0 and false included, so those that a caller left alone are written too; a text or a
// nested message is written only when it was set.
class ProtoDataUtility {
 public:
  // An empty request whose common header is filled in.
  template <class Request>
  static Request NewRequest() {
    Request request;
    request.set_platform(PlatformName());
    request.set_channel("Official");
    request.set_app_version(AppVersion());
    request.set_group("Normal");
    return request;
  }

  template <class Proto>
  static ProtoBytes Serialize(Proto message) {
    if constexpr (requires { message.error_code(); }) {
      message.set_error_code(message.error_code());
      message.set_request_id(message.request_id());
    }
    if constexpr (requires { SetNumbers(message); }) SetNumbers(message);
    return std::make_shared<const std::string>(message.SerializeAsString());
  }

  // Absent when the bytes are not such a message.
  template <class Proto>
  static std::optional<Proto> Deserialize(std::string_view bytes) {
    return ParseProto<Proto>(bytes);
  }

 private:
  static std::string PlatformName();
  static std::string AppVersion();

  static void SetNumbers(ProtoData::Dice::GetMatchResponse& response);
  static void SetNumbers(ProtoData::Dice::Record& record);
  static void SetNumbers(ProtoData::Dice::UpdateMatchRequest& request);
  static void SetNumbers(ProtoData::Message::ListMessageResponse& response);
  static void SetNumbers(ProtoData::Message::Message& message);
  static void SetNumbers(ProtoData::PlayerBase::DownloadGameDataResponse& response);
  static void SetNumbers(ProtoData::PlayerBase::GameData& data);
  static void SetNumbers(ProtoData::PlayerBase::UpdateGameDataRequest& request);
  static void SetNumbers(ProtoData::Storage::TableQueryRequest& request);
};

}  // namespace Quindle
