#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/helpers/singleton_behaviour.h"
#include "framework/net/proto_bytes.h"
#include "framework/net/server_error.h"

namespace Lumbrix {

// Carries requests to the game's servers: a form of "requestId" and "args" (the message in Base64),
// posted to the server's address joined with the command's number. It never retries.
//
// A request that is the very same as one in flight is dropped without a callback. Every other
// request calls back exactly once, in a later frame.
class ApiHelper final : public SingletonBehaviour<ApiHelper> {
 public:
  // The reply is absent when none came or it could not be read.
  template <class Reply>
  using Callback = std::function<void(bool success, const std::optional<Reply>& reply)>;

  // Success is what the reply's error code says, whatever the HTTP status.
  template <class Reply>
  static void HttpPost(std::string_view api_url, std::optional<int> cmd, ProtoBytes proto_bytes,
                       Callback<Reply> callback) {
    Get().Post(api_url, cmd, std::move(proto_bytes), Form::kMessage,
               [callback = std::move(callback)](bool received, const auto& body) {
                 const auto reply = received ? ParseProto<Reply>(*body) : std::nullopt;
                 Call(callback, reply && reply->error_code() == ServerError::kNone, reply);
               });
  }

  // The raw form: any reply with a body is a success. Requests to the same address and command
  // count as the same, and "args" is escaped twice.
  static void HttpPost(std::string_view api_url, std::optional<int> cmd, ProtoBytes proto_bytes,
                       Callback<std::string> callback);

  // Counts up from 1 with every call.
  static int RequestId() { return ++PerWorld<Counter>().request_id; }

  // Joins with single slashes, leaving out empty pieces.
  static std::string PathCombine(std::initializer_list<std::string_view> paths);

 private:
  enum class Form { kMessage, kRaw };
  struct Counter {
    int request_id = 0;
  };
  // The address, and the buffer. Holding the buffer keeps a later one from taking its place in
  // memory and passing for it.
  using Identity = std::pair<std::string, ProtoBytes>;

  void Post(std::string_view api_url, std::optional<int> cmd, ProtoBytes proto_bytes, Form form,
            Callback<std::string> callback);

  std::set<Identity> running_api_call;
};

}  // namespace Lumbrix
