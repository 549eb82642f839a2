#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/http_message.h"
#include "platform/http_transport.h"

namespace Platform {

// Sends http and https requests without blocking. Every callback is called from Poll(), so on the
// main thread and never from inside the call that sent the request. No cookies are kept.
class HttpClient {
 public:
  // Names a request; never 0.
  using Id = uint64_t;
  using OnDone = std::function<void(const HttpResponse&)>;
  using OnProgress = std::function<void(float)>;
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  explicit HttpClient(HttpTransport& transport) : transport(transport) {}

  Id Send(HttpRequest request, OnDone on_done, OnProgress on_progress = {});
  Id Get(std::string url, HttpFields headers, OnDone on_done, OnProgress on_progress = {});
  Id PostForm(std::string url, const HttpFields& form, OnDone on_done);

  // No callback of a cancelled request is called.
  void Cancel(Id id) { pending.erase(id); }
  void CancelAll() { pending.clear(); }
  size_t PendingCount() const { return pending.size(); }

  // Has `handler` answer all requests for `host`, without a socket. An empty one ends that.
  void Route(const std::string& host, Handler handler);
  // While offline every request fails, routed ones too.
  void SetOffline(bool value) { offline = value; }
  bool IsOffline() const { return offline; }

  // Call once a frame. If a callback throws, the other requests wait for the next call.
  void Poll();

 private:
  struct Pending {
    HttpRequest request;
    OnDone on_done;
    OnProgress on_progress;
    std::unique_ptr<HttpTransfer> transfer;
    float reported_progress = 0;
  };

  std::optional<HttpResponse> Advance(Pending& entry);
  void Poll(Id id);

  HttpTransport& transport;
  std::map<Id, Pending> pending;
  std::map<std::string, Handler> routes;
  Id last_id = 0;
  bool offline = false;
};

}  // namespace Platform
