#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace Engine {

class Fields;
class Node;

// A piece of behaviour or appearance, owned by a node.
//
// The engine calls the hooks; an error in one is logged and the frame goes on. Constructors must
// not use the node or the world: that is what `OnCreated` is for.
class Component : public Object {
 public:
  // Names the members that templates set and that cloning copies.
  virtual void Bind(Fields& /*fields*/) {}

  Node& node() const { return *owner; }

  // A disabled component gets no start or update and is not drawn. Its routines go on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return running; }

  // Runs the routine up to its first wait. It ends when this component's node is deactivated or
  // destroyed; on an inactive node it is dropped.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Disables the component now, and removes it from its node at the end of the frame.
  void Destroy();

 protected:
  // At once, also on an inactive node, when the whole template and its values exist.
  virtual void OnCreated() {}
  virtual void OnEnable() {}
  // Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // At the end of the frame, while this and everything destroyed with it can still be read.
  virtual void OnDestroy() {}

  // The node's size changed; it got another parent; a child came, went, moved or was switched.
  virtual void OnResized() {}
  virtual void OnParentChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnChildResized() {}

  // The app went to the background or came back, gained or lost the focus, or is about to end.
  // Only active, enabled components hear these.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class SceneTree;

  // Every frame. Private so that overrides cannot call this body, which takes the component off
  // the update list.
  virtual void OnUpdate() { updates = false; }

  void Create();
  // Brings `running` in line with the node and the switch, through OnEnable or OnDisable.
  void Refresh();

  Node* owner = nullptr;
  std::vector<RoutineHandle> routines;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool start_pending = false;
  bool started = false;
  bool updates = true;
  bool doomed = false;
};

}  // namespace Engine
