#pragma once

#include <functional>

#include "framework/lumbrix.h"

namespace Platform {
struct HttpRequest;
struct HttpResponse;
}  // namespace Platform

namespace Lumbrix {

// The base of most long-lived components. Its delayed calls belong to the component: they are
// dropped when its node is inactive, or is deactivated or destroyed before they are due, so they
// may use `this` freely.
class DelayBehaviour : public Component {
 public:
  // At the end of this frame.
  void DelayDo(Action action);
  // After a wait such as Seconds(1) or RealSeconds(1).
  void DelayDo(Wait wait, Action action);
  // Every second of game time, starting in one.
  void LoopDelayDo(Action action);

  // A routine for the caller to start. It calls back when the transfer ends, well or badly.
  static Routine StartOrvelWeb(Platform::HttpRequest request,
                               std::function<void(const Platform::HttpResponse&)> callback);
};

}  // namespace Lumbrix
