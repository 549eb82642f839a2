#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace Engine {

// Owns every node, and runs the parts of a frame that concern components: starts, updates and
// destruction.
class SceneTree {
 public:
  SceneTree();

  // The nameless node that all others hang from.
  Node& Root() { return root; }

  void RunStarts();
  void RunUpdates();
  void RunDestruction();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

 private:
  friend class Component;
  friend class Node;
  friend class World;

  void QueueStart(Component& component);
  void QueueDestruction(Component& component) { doomed_components.emplace_back(component); }
  void QueueDestruction(std::unique_ptr<Node> node) { doomed_nodes.push_back(std::move(node)); }
  void ExpireAll();

  static void SayFarewell(Component& component);
  static void SayFarewell(Node& node);
  static void Expire(Node& node);
  template <class Hook>
  void NotifyRunning(const char* name, Hook hook);

  Node root{""};
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> updating;
  std::vector<Ref<Component>> doomed_components;
  std::vector<std::unique_ptr<Node>> doomed_nodes;
};

// The current world's root node.
Node& RootNode();

}  // namespace Engine
