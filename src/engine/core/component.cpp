/*
 * Takes a component through creation, enabling, routines and destruction. SetEnabled and Destroy
 * change a flag and leave the rest to Refresh, which compares what should run with `running` and
 * calls a hook only when the two differ.
 */
#include "engine/core/component.h"

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/world.h"
#include "engine/routines/routine_runner.h"

namespace Engine {

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (doomed || !owner->IsActiveInHierarchy()) return {};
  auto& runner = PerWorld<RoutineRunner>();
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  // Listed before it runs, since its first statement may already deactivate the node.
  const RoutineHandle handle = routines.emplace_back(runner.Add(std::move(routine)));
  runner.Begin(handle);
  return handle;
}

void Component::StopAllRoutines() {
  // Empties the member before stopping, so that a call back into this component cannot change the
  // list being walked.
  for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void Component::Destroy() {
  // A second call does nothing, so the component is queued for destruction once.
  if (std::exchange(doomed, true)) return;
  PerWorld<SceneTree>().QueueDestruction(*this);
  Refresh();
}

void Component::Create() {
  if (!std::exchange(created, true)) Protect("OnCreated", [&] { OnCreated(); });
}

void Component::Refresh() {
  const bool present = !doomed && owner->IsActiveInHierarchy();
  // Comes before the early return because a disabled component may still have routines while
  // `running` is already false.
  if (!present) StopAllRoutines();
  const bool should_run = created && enabled && present;
  // `running` is set before the hook is called, so a hook that leads back here finds the new state
  // and is not called twice.
  if (std::exchange(running, should_run) == should_run) return;
  if (should_run) {
    PerWorld<SceneTree>().QueueStart(*this);
    Protect("OnEnable", [&] { OnEnable(); });
  } else {
    Protect("OnDisable", [&] { OnDisable(); });
  }
}

}  // namespace Engine
