#pragma once

#include "framework/tasks/base_task.h"

namespace Lumbrix {

template <class T>
using TaskChanged = Event<BaseTask&, const T&>;

// A task that produces one result. `T` is a handle or an optional: empty means no result.
template <class T>
class NormalTask : public BaseTask {
 public:
  using Listener = typename TaskChanged<T>::Callback;

  // Tells the listeners. A result completes the task and lets the next of its group start.
  void Invoke(const T& asset) {
    if (asset) MarkCompleted();
    changed.Invoke(*this, asset);
    TryRun();
  }

  // On a completed task the listener is also called at once, without a result.
  ListenerToken AddListener(const Listener& listener) {
    const ListenerToken token = changed.Add(listener);
    if (State() == TaskState::kCompleted) Call(listener, *this, T());
    return token;
  }
  void RemoveListener(ListenerToken token) { changed.Remove(token); }
  void RemoveAllListeners() { changed.Clear(); }

 protected:
  // Completes the task even without a result, for when none can come any more.
  void Finish(const T& asset) {
    MarkCompleted();
    Invoke(asset);
  }

  TaskChanged<T> changed;
};

}  // namespace Lumbrix
