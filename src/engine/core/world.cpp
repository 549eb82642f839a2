#include "engine/core/world.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/routines/routine_runner.h"
#include "engine/tweens/tween_runner.h"

namespace Engine {

World::World(Platform::Host& host) : platform_host(host) {
  if (current) throw std::logic_error("a world already exists");
  current = this;
  Instance<Log>();  // first, so that it goes last
}

World::~World() {
  // Handles go null first: what routines and callbacks release as they unwind then finds nothing
  // half destroyed.
  Instance<SceneTree>().ExpireAll();
  Instance<RoutineRunner>().StopAll();
  Forget<TweenRunner>();
  Forget<SceneTree>();
  while (!creation_order.empty()) Drop(creation_order.back());
  current = nullptr;
}

size_t World::NewSlot() {
  static size_t count = 0;
  return count++;
}

void World::ThrowNoWorld() { throw std::logic_error("no world exists"); }

void World::Keep(size_t slot, std::shared_ptr<void> instance) {
  if (slot >= instances.size()) instances.resize(slot + 1);
  instances[slot] = std::move(instance);
  creation_order.push_back(slot);
}

void World::Drop(size_t slot) {
  if (slot >= instances.size()) return;
  std::erase(creation_order, slot);
  // Its destructor may use the world, so it runs once the slot is empty.
  const std::shared_ptr<void> leaving = std::move(instances[slot]);
}

}  // namespace Engine
