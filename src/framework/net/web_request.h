#pragma once

#include <optional>

#include "framework/lumbrix.h"
#include "platform/http_client.h"

namespace Lumbrix {

// A request that a routine can wait for. It is sent when it is made and abandoned when it goes, so
// a routine that is ended leaves no transfer behind:
//
//   const WebRequest web(Platform::HttpRequest::Get(url));
//   co_await web.Done();
//   if (web.Response().Ok()) ...
class WebRequest {
 public:
  explicit WebRequest(Platform::HttpRequest request);
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest() { client.Cancel(id); }

  bool IsDone() const { return state->response.has_value(); }
  Wait Done() const;
  float Progress() const { return state->progress; }
  const Platform::HttpResponse& Response() const { return state->response.value(); }

 private:
  struct State {
    float progress = 0;
    std::optional<Platform::HttpResponse> response;
  };

  Platform::HttpClient& client;
  std::shared_ptr<State> state = std::make_shared<State>();
  Platform::HttpClient::Id id = 0;
};

}  // namespace Lumbrix
