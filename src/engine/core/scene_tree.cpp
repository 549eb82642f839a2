/*
 * Runs the component side of a frame through lists of handles: a component waits in `starting`,
 * moves to `updating` when it starts, and leaves that list once it is gone or no longer updates.
 * Destruction has two phases: the last hooks run first, then handles are cut and memory is freed.
 * Hooks run under Protect, so a standard exception from one does not keep the others from running.
 */
#include "engine/core/scene_tree.h"

#include "engine/core/world.h"

namespace Engine {

SceneTree::SceneTree() { root.active_in_hierarchy = true; }

void SceneTree::QueueStart(Component& component) {
  // The pending flag keeps a component from being queued twice before its start.
  if (component.started || std::exchange(component.start_pending, true)) return;
  starting.emplace_back(component);
}

void SceneTree::RunStarts() {
  // By index: what a start creates is started in the same pass.
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].Get();
    if (!component) continue;
    // Cleared even when the component is not running now, so that it can be queued again later.
    component->start_pending = false;
    if (!component->running) continue;
    // Set before the hook, so a start that throws is not repeated.
    component->started = true;
    updating.emplace_back(component);
    Protect("OnStart", [&] { component->OnStart(); });
  }
  starting.clear();
}

void SceneTree::RunUpdates() {
  // This loop needs a list that does not grow, so RunStarts must not be called from within an
  // update.
  for (const Ref<Component>& handle : updating) {
    Component* component = handle.Get();
    if (component && component->running) Protect("OnUpdate", [&] { component->OnUpdate(); });
  }
  std::erase_if(updating, [](const Ref<Component>& each) { return !each || !each->updates; });
}

void SceneTree::RunDestruction() {
  // Nothing is freed until every last hook has run, including those of what the hooks destroy.
  size_t next_node = 0, next_component = 0;
  // Indices, because hooks may add to either list while it is being worked through.
  while (next_node < doomed_nodes.size() || next_component < doomed_components.size()) {
    if (next_node < doomed_nodes.size()) {
      SayFarewell(*doomed_nodes[next_node++]);
    } else if (Component* component = doomed_components[next_component++].Get()) {
      SayFarewell(*component);
    }
  }
  // Emptied before anything is freed, so what a destructor queues waits for the next call.
  const auto nodes = std::exchange(doomed_nodes, {});
  const auto components = std::exchange(doomed_components, {});
  // Must precede the loop below: components of doomed nodes then read as null there and are freed
  // with their node instead.
  for (const auto& node : nodes) Expire(*node);
  for (const Ref<Component>& handle : components) {
    Component* component = handle.Get();
    if (!component) continue;
    component->Expire();
    auto& siblings = component->owner->components;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& each) { return each.get() == component; });
    // Held until the end of the scope, so the destructor runs after the list has closed the gap.
    const std::unique_ptr<Component> leaving = std::move(*place);
    siblings.erase(place);
  }
}

void SceneTree::SayFarewell(Component& component) {
  // Clearing the flag first gives one farewell at most, even to a component queued both alone and
  // with its node.
  if (std::exchange(component.created, false)) Protect("OnDestroy", [&] { component.OnDestroy(); });
}

void SceneTree::SayFarewell(Node& node) {
  for (size_t i = 0; i < node.components.size(); ++i) SayFarewell(*node.components[i]);
  for (const Ref<Node>& child : node.Children()) {
    if (child->parent == &node) SayFarewell(*child);  // unless a hook rescued it
  }
}

void SceneTree::Expire(Node& node) {
  node.Expire();
  for (const auto& component : node.components) component->Expire();
  for (const auto& child : node.children) Expire(*child);
}

void SceneTree::ExpireAll() {
  for (const auto& child : root.children) Expire(*child);
  for (const auto& node : doomed_nodes) Expire(*node);
}

template <class Hook>
void SceneTree::NotifyRunning(const char* name, Hook hook) {
  for (const Ref<Component>& component : root.AllInChildren<Component>()) {
    if (component->running) Protect(name, [&] { hook(*component); });
  }
}

void SceneTree::NotifyPause(bool paused) {
  NotifyRunning("OnPause", [&](Component& component) { component.OnPause(paused); });
}

void SceneTree::NotifyFocus(bool focused) {
  NotifyRunning("OnFocus", [&](Component& component) { component.OnFocus(focused); });
}

void SceneTree::NotifyQuit() {
  NotifyRunning("OnQuit", [](Component& component) { component.OnQuit(); });
}

Node& RootNode() { return PerWorld<SceneTree>().Root(); }

}  // namespace Engine
