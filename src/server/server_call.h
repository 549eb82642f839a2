#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/configs/server_config.h"
#include "framework/net/api_helper.h"
#include "server/proto_data_utility.h"

namespace Quindle {

// Posts a request to one of the game's servers, such as `&ServerConfig::message_server`. The
// callback comes once, in a later frame, with the reply if it says success and otherwise with null.
template <class Reply, class Request>
void CallServer(std::string ServerConfig::*server, int command, Request request,
                std::function<void(const Reply*)> callback = {}) {
  ApiHelper::HttpPost<Reply>(
      ServerConfig::GetDefault().*server, command, ProtoDataUtility::Serialize(std::move(request)),
      [callback = std::move(callback)](bool success, const std::optional<Reply>& reply) {
        Call(callback, success ? &*reply : nullptr);
      });
}

}  // namespace Quindle
