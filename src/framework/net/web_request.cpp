/*
 * Sends a request and waits on its reply. The callbacks hold the shared state, not the object, so
 * the state can outlive a destroyed WebRequest.
 */
#include "framework/net/web_request.h"

namespace Lumbrix {

WebRequest::WebRequest(Platform::HttpRequest request) : client(GetHost().http()) {
  id = client.Send(
      std::move(request),
      [state = state](const Platform::HttpResponse& response) { state->response = response; },
      [state = state](float progress) { state->progress = progress; });
}

Wait WebRequest::Done() const {
  return Until([state = state] { return state->response.has_value(); });
}

}  // namespace Lumbrix
