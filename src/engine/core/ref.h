#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/object.h"

namespace Engine {

// Thrown by following a null `Ref`.
class NullRefError : public std::logic_error {
 public:
  explicit NullRefError(const std::type_info& pointer_type);
};

// A checked handle to an object that someone else owns. It reads as null once the object is gone,
// and following a null handle throws. `T` may be incomplete where the handle is only held.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Ref(U* object) : target(object), lifeline(object ? object->GetLifeline() : Lifeline()) {}

  template <std::derived_from<T> U>
  Ref(U& object) : Ref(&object) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : target(other.Get()), lifeline(other.GetLifeline()) {}

  // A handle to an interface that `owner` implements.
  Ref(T* interface, Lifeline owner) : target(interface), lifeline(std::move(owner)) {}

  T* Get() const { return lifeline.IsAlive() ? target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* object = Get()) return object;
    throw NullRefError(typeid(T*));
  }
  explicit operator bool() const { return Get() != nullptr; }

  // The same object as a `U`, or null when it is none.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), lifeline};
  }

  const Lifeline& GetLifeline() const { return lifeline; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  Lifeline lifeline;
};

template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace Engine
