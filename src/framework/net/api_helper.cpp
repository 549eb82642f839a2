#include "framework/net/api_helper.h"

#include <algorithm>

#include "framework/extensions/string_extension.h"
#include "framework/helpers/log_helper.h"
#include "framework/json/json_value.h"
#include "platform/http_message.h"

namespace Lumbrix {
namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;

// The largest reply holds a save, which is never longer than the game reads, and a few fields
// around it. A longer one is refused before it is read, rather than take gigabytes to be refused.
constexpr size_t kLongestReply = JsonValue::kMostTextBytes + (size_t{1} << 20);

}  // namespace

void ApiHelper::HttpPost(std::string_view api_url, std::optional<int> cmd, ProtoBytes proto_bytes,
                         Callback<std::string> callback) {
  Get().Post(api_url, cmd, std::move(proto_bytes), Form::kRaw, std::move(callback));
}

void ApiHelper::Post(std::string_view api_url, std::optional<int> cmd, ProtoBytes proto_bytes,
                     Form form, Callback<std::string> callback) {
  const std::string command = cmd ? std::to_string(*cmd) : "";
  const Identity identity{"Post_" + std::string(api_url) + (cmd ? "_" : "") + command,
                          form == Form::kMessage ? proto_bytes : nullptr};
  if (!running_api_call.insert(identity).second) {
    if (form == Form::kMessage) LogHelper::LogWarning("HttpPost " + identity.first + " 重复发起");
    return;
  }

  const int request_id = RequestId();
  Platform::HttpFields fields;
  if (proto_bytes) {
    const std::string args = StringExtension::TOBase64(*proto_bytes);
    fields = {{"requestId", std::to_string(request_id)},
              {"args", form == Form::kRaw ? Platform::UrlEncode(args) : args}};
  }

  // An address that cannot be used comes back as a failed transfer, like any other failure.
  const auto on_done = [this, identity, callback](const HttpResponse& response) {
    running_api_call.erase(identity);
    const bool received = response.status != 0 && !response.body.empty();
    Call(callback, received, received ? std::optional(response.body) : std::nullopt);
  };
  HttpRequest request = HttpRequest::PostForm(PathCombine({api_url, command}), fields);
  request.longest_reply = kLongestReply;
  StartRoutine(StartOrvelWeb(std::move(request), on_done));
}

std::string ApiHelper::PathCombine(std::initializer_list<std::string_view> paths) {
  std::string joined;
  for (const std::string_view path : paths) {
    std::string piece(path);
    std::replace(piece.begin(), piece.end(), '\\', '/');
    piece.erase(0, piece.find_first_not_of('/'));
    piece.erase(piece.find_last_not_of('/') + 1);
    if (!joined.empty() && !piece.empty()) joined += '/';
    joined += piece;
  }
  return joined;
}

}  // namespace Lumbrix
