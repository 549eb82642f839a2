/*
 * Answers requests from a script in place of a real network. Starting a request only records it;
 * the script is asked each time the transfer is advanced.
 */
#include "platform/headless/scripted_network.h"

namespace Platform {

class ScriptedNetwork::Transfer final : public HttpTransfer {
 public:
  Transfer(const ScriptedNetwork& network, HttpRequest request)
      : network(network), request(std::move(request)) {}

  // The script is read afresh on each call, so one set later also answers requests that are
  // already waiting.
  std::optional<HttpResponse> Advance() override {
    if (!network.script) return HttpResponse::Failure("Cannot resolve destination host");
    return network.script(request);
  }

  float Progress() const override { return network.progress; }

 private:
  const ScriptedNetwork& network;
  HttpRequest request;
};

std::unique_ptr<HttpTransfer> ScriptedNetwork::Start(const HttpRequest& request) {
  seen.push_back(request);
  return std::make_unique<Transfer>(*this, request);
}

}  // namespace Platform
