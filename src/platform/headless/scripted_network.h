#pragma once

#include <functional>
#include <vector>

#include "platform/http_transport.h"

namespace Platform {

// A network that a test plays the other end of. Until it is told otherwise, no host can be reached.
class ScriptedNetwork final : public HttpTransport {
 public:
  // Asked at every poll until it gives a response, so it can keep a request waiting.
  using Script = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

  void SetScript(Script value) { script = std::move(value); }
  // What waiting requests report as their progress.
  void SetProgress(float value) { progress = value; }
  // Every request that reached the network, oldest first.
  const std::vector<HttpRequest>& requests() const { return seen; }

  std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;

 private:
  class Transfer;

  Script script;
  float progress = 0;
  std::vector<HttpRequest> seen;
};

}  // namespace Platform
