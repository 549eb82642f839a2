#pragma once

#include <memory>
#include <optional>

#include "platform/http_message.h"

namespace Platform {

// One request on its way. Destroying it abandons the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  // Does what can be done without waiting, and gives the response once it is complete.
  virtual std::optional<HttpResponse> Advance() = 0;
  // How much of the reply has come, from 0 to 1.
  virtual float Progress() const = 0;
};

// What carries the HTTP client's requests to the network. It outlives its transfers.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
};

}  // namespace Platform
