#pragma once

#include <memory>
#include <vector>

namespace Platform {
class Host;
}

namespace Engine {

// One run of the game: the scene tree and every single instance and lazily read table.
//
// At most one world exists at a time. Destroying it forgets everything that was not stored, so a
// test or a restart needs no new process. No component hook runs at that point.
class World {
 public:
  explicit World(Platform::Host& host);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static bool Exists() { return current != nullptr; }
  static World& Current() {
    if (!current) ThrowNoWorld();
    return *current;
  }

  Platform::Host& host() const { return platform_host; }

  template <class T>
  T& Instance() {
    const size_t slot = SlotOf<T>();
    if (slot >= instances.size() || !instances[slot]) Keep(slot, std::make_shared<T>());
    return *static_cast<T*>(instances[slot].get());
  }

  // Drops the instance of `T`; the next use makes a new one.
  template <class T>
  void Forget() {
    Drop(SlotOf<T>());
  }

 private:
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }
  static size_t NewSlot();
  [[noreturn]] static void ThrowNoWorld();
  void Keep(size_t slot, std::shared_ptr<void> instance);
  void Drop(size_t slot);

  static inline World* current = nullptr;

  Platform::Host& platform_host;
  std::vector<std::shared_ptr<void>> instances;
  std::vector<size_t> creation_order;
};

// The current world's one `T`, default-constructed on first use. This is where state that would
// otherwise be a global or a static lives.
template <class T>
T& PerWorld() {
  return World::Current().Instance<T>();
}

// The device's services: clock, random source, storage and the rest.
inline Platform::Host& GetHost() { return World::Current().host(); }

}  // namespace Engine
