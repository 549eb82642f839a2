/*
 * Runs actions after a wait, at intervals or after a web request, by means of coroutines.
 */
#include "framework/helpers/delay_behaviour.h"

#include "framework/net/web_request.h"

namespace Lumbrix {
namespace {

constexpr double kLoopSeconds = 1;

// Takes its parameters by value, since references could dangle once the coroutine is suspended.
Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  Call(action);
}

Routine CallForever(Action action) {
  for (;;) {
    // Waiting first puts the first call a second after the start.
    co_await Seconds(kLoopSeconds);
    Call(action);
  }
}

}  // namespace

void DelayBehaviour::DelayDo(Action action) { DelayDo(EndOfFrame(), std::move(action)); }

void DelayBehaviour::DelayDo(Wait wait, Action action) {
  StartRoutine(CallAfter(std::move(wait), std::move(action)));
}

void DelayBehaviour::LoopDelayDo(Action action) { StartRoutine(CallForever(std::move(action))); }

Routine DelayBehaviour::StartOrvelWeb(Platform::HttpRequest request,
                                      std::function<void(const Platform::HttpResponse&)> callback) {
  // Lives in the coroutine's frame, so the request outlasts the wait.
  const WebRequest web(std::move(request));
  co_await web.Done();
  Call(callback, web.Response());
}

}  // namespace Lumbrix
