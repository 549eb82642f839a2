#pragma once

#include "platform/http_transport.h"

namespace Platform {

// The real network, through libcurl. Certificates are checked, and redirects are followed only to
// http and https. A peer that stays silent for a minute counts as gone.
class CurlTransport final : public HttpTransport {
 public:
  CurlTransport() = default;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;
  ~CurlTransport() override;

  std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;

 private:
  // Made by the first request, which most runs never send.
  void* multi = nullptr;
};

}  // namespace Platform
