#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/protect.h"

namespace Engine {

// Names one listener of one event. The default value names none.
enum class ListenerToken : int {};

// A list of listeners, called in the order they were added.
//
// Dispatch runs over a snapshot: listeners added or removed meanwhile take effect from the next
// dispatch, and a listener may even destroy the event.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  // For a callback that does not use `this`. An empty one is ignored.
  ListenerToken Add(Callback callback) { return Insert({}, std::move(callback)); }

  // The listener goes when its owner does.
  ListenerToken Add(const Object* owner, Callback callback) {
    return Insert(owner->GetLifeline(), std::move(callback));
  }

  void Remove(ListenerToken token) {
    std::erase_if(listeners, [&](const auto& listener) { return listener->token == token; });
  }
  void Clear() { listeners.clear(); }
  bool Empty() const { return listeners.empty(); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
      if (!listener->owner.IsCut()) Protect("a listener", [&] { listener->callback(args...); });
    }
  }

 private:
  struct Listener {
    ListenerToken token;
    Lifeline owner;
    Callback callback;
  };

  ListenerToken Insert(Lifeline owner, Callback callback) {
    if (!callback) return {};
    std::erase_if(listeners, [](const auto& listener) { return listener->owner.IsCut(); });
    const ListenerToken token{++last_token};
    listeners.push_back(
        std::make_shared<Listener>(Listener{token, std::move(owner), std::move(callback)}));
    return token;
  }

  std::vector<std::shared_ptr<Listener>> listeners;
  int last_token = 0;
};

}  // namespace Engine
